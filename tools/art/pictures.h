// Every picture the art program draws: its file name under gfx/ and what
// draws it, in the order they are drawn. The one list of the game's
// pictures: the build reads the file names from pictures.cpp (one
// `{"name.png", ...` a line) to know what the art program makes.
#pragma once

#include "fonts.h"
#include "image.h"

namespace art {

// What some drawings need besides their own code.
struct Drawing {
    const Fonts &fonts;
    const Image &player_sheet;  // the title shows our man from his sheet
};

struct Picture {
    const char *file;
    Image (*draw)(const Drawing &d);
};

extern const Picture kPictures[];
extern const int kPictureCount;

}  // namespace art
