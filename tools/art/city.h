// The four city streets, by day and by night.
#pragma once

#include "fonts.h"
#include "image.h"

namespace art {

// The sign board under every sign text: the text's full extent as the game
// draws it, grown by a small margin.
struct Board {
    int x0, y0, x1, y1;
};

Image make_city(int city, bool night, const Fonts &fonts);

}  // namespace art
