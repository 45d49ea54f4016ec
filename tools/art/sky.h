// The two sky pairs. Each repeats after half its width, so the slow scroll
// can wrap without a seam.
#pragma once

#include "image.h"

namespace art {

enum SkyKind { SKY_DAY, SKY_NIGHT, SKY_DUSK, SKY_AURORA };
Image make_sky(SkyKind kind);

}  // namespace art
