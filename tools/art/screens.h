// The pictures of a paused game and of the help card, and the key hints on
// the title picture.
#pragma once

#include "image.h"

namespace art {

Image make_paused_plate();  // PIC_PAUSED
Image make_help_card();     // PIC_HELP
Image make_help_card_page2();  // PIC_HELP2
Image make_caption_plate();  // PIC_CAPTION
// "ENTER: play" and "F1: help", on the title's pavement.
void draw_title_keys(Image &title);

}  // namespace art
