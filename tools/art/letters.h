// A small 5 x 7 pixel alphabet for captions and engraved plates: crisp at
// any scale, unlike a scaled-down outline font.
#pragma once

#include "image.h"

namespace art {

constexpr int LETTER_W = 5, LETTER_H = 7;

// Width in pixels of text (UTF-8) set with one blank column between letters.
int letters_width(const char *text, int scale);
// Sets text with its top-left corner at (x, y); unknown characters are blank.
void draw_letters(Image &im, int x, int y, const char *text, int scale, Rgb c);

}  // namespace art
