// What draws each picture of the game. The pictures themselves, their files
// and sizes, are the rows of the picture table (tables/picture_table.h); here
// each row gets its drawing, one each.
#pragma once

#include "fonts.h"
#include "image.h"

#include "tables/picture_table.h"

#include <string>

namespace art {

// What some drawings need besides their own code.
struct Drawing {
    const Fonts &fonts;
    const Image &player_sheet;  // the title shows our man from his sheet
};

struct Drawer {
    PictureId picture;
    Image (*draw)(const Drawing &d);
};

extern const Drawer kDrawers[];
extern const int kDrawerCount;

// The drawing of a row of the picture table, or null.
const Drawer *drawer_of(PictureId id);

// Whether the picture holds words the player reads (the streets' plates and
// signs' boards, the status panel's captions, the pause plate): the
// art program draws these again for each language.
bool holds_words(PictureId id);

// Empty when every row of the picture table has exactly one drawing and every
// drawing a row; else what is wrong.
std::string drawers_fault();

}  // namespace art
