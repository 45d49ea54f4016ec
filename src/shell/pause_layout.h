// The pictures of a paused game, of the help card and of a caption: their
// sizes and where they are drawn over the 640x480 picture. The game, the art program and the
// picture checks read them here.
#pragma once

#include "status/panel_layout.h"

// "PAUSED", over the status panel's brass name plate, which it just covers:
// it hides no sign, door or plate of any street, nor anything the panel
// tells. In classic mode it hangs high over the street, where it always did.
constexpr int PAUSED_PLATE_W = PANEL_NAME_PLATE.w, PAUSED_PLATE_H = PANEL_NAME_PLATE.h;
constexpr int PAUSED_PLATE_X = PANEL_X + PANEL_NAME_PLATE.x, PAUSED_PLATE_Y = PANEL_Y + PANEL_NAME_PLATE.y;
constexpr int PAUSED_PLATE_CLASSIC_X = (640 - PAUSED_PLATE_W) / 2, PAUSED_PLATE_CLASSIC_Y = 16;

// The help card, over nearly the whole picture.
constexpr int HELP_CARD_W = 608, HELP_CARD_H = 448;
constexpr int HELP_CARD_X = (640 - HELP_CARD_W) / 2, HELP_CARD_Y = (480 - HELP_CARD_H) / 2;

// The board with the keys on the title's pavement, and the street behind
// it: drawn over the title picture where it stands, so that the title with
// it is the title the art program would draw with the board in place.
constexpr int TITLE_KEYS_X = 272, TITLE_KEYS_Y = 314, TITLE_KEYS_W = 200, TITLE_KEYS_H = 72;

// A caption's plate, over the road: below the man and the street characters
// (who end at row 260) and above the status panel (from row 303). The game
// cuts it to the caption's width and closes it with its last CAPTION_CAP
// columns.
constexpr int CAPTION_PLATE_W = 600, CAPTION_PLATE_H = 28;
constexpr int CAPTION_Y = 268;
constexpr int CAPTION_CAP = 8;
constexpr int CAPTION_PAD = 14;  // room either side of the words
