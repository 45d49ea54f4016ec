// The pictures of a paused game and of the help card, and the key hints on
// the title picture.
#pragma once

#include "image.h"

namespace art {

Image make_paused_plate();  // PIC_PAUSED
// The help card's paper: its frame and the heading's dark band; the game
// writes the card's lines on it (shell/help_card.h).
Image make_help_card();     // PIC_HELP
Image make_caption_plate();  // PIC_CAPTION
// "ENTER: play" and "F1: help", on the title's pavement.
void draw_title_keys(Image &title);

}  // namespace art
