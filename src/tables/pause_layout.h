// The pictures of a paused game, of the help card and of a caption: their
// sizes and where they are drawn over the 640x480 picture. The game, the art program and the
// picture checks read them here.
#pragma once

#include "tables/panel_layout.h"

// "PAUSED", over the status panel's brass name plate, which it just covers:
// it hides no sign, door or plate of any street, nor anything the panel
// tells. In classic mode it hangs high over the street, where it always did.
constexpr int PAUSED_PLATE_W = PANEL_NAME_PLATE.w, PAUSED_PLATE_H = PANEL_NAME_PLATE.h;
constexpr int PAUSED_PLATE_X = PANEL_X + PANEL_NAME_PLATE.x, PAUSED_PLATE_Y = PANEL_Y + PANEL_NAME_PLATE.y;
constexpr int PAUSED_PLATE_CLASSIC_X = (640 - PAUSED_PLATE_W) / 2, PAUSED_PLATE_CLASSIC_Y = 16;
// The plate's word, in the title's chunky lettering, from this row down; the
// line of keys under it (the keys that play on and show the help card, as
// the player bound them, lettered by the game) centred on this baseline, in
// DejaVu Sans at PAUSED_HINT_POINTS pixels, inside PAUSED_HINT_MARGIN of
// the plate's edges.
constexpr int PAUSED_WORD_Y = 7;
constexpr int PAUSED_HINT_BASELINE = 41, PAUSED_HINT_POINTS = 11, PAUSED_HINT_MARGIN = 6;

// The help card, over nearly the whole picture.
constexpr int HELP_CARD_W = 608, HELP_CARD_H = 448;
constexpr int HELP_CARD_X = (640 - HELP_CARD_W) / 2, HELP_CARD_Y = (480 - HELP_CARD_H) / 2;

// The title's menu: a board bolted to the lamp post, right of the title's
// texts, with a line for each thing the title can do. The picture is the
// board for TITLE_MENU_ROWS lines (its clamps on the post above and below it,
// the key colour round them); the game draws its top and as many rows as it
// has lines, then closes it with its last TITLE_MENU_FOOT rows, and writes
// the lines on it. The highlighted line lies on the mark.
constexpr int TITLE_MENU_X = 462, TITLE_MENU_Y = 246, TITLE_MENU_W = 170;
constexpr int TITLE_MENU_ROWS = 6, TITLE_MENU_ROW_H = 19;
constexpr int TITLE_MENU_HEAD = 11;  // the top clamp and the board's top edge, down to the first row
constexpr int TITLE_MENU_FOOT = 10;  // the board's bottom edge and the lower clamp
constexpr int TITLE_MENU_H = TITLE_MENU_HEAD + TITLE_MENU_ROWS * TITLE_MENU_ROW_H + TITLE_MENU_FOOT;
constexpr int TITLE_MENU_POST_X = 520, TITLE_MENU_POST_W = 6;  // the lamp post behind it
constexpr int TITLE_MENU_TEXT_X = 12;  // the lines' texts from the board's left edge
constexpr int TITLE_MENU_MARK_X = 6, TITLE_MENU_MARK_W = TITLE_MENU_W - 2 * TITLE_MENU_MARK_X;

// The kept games: a board over the whole picture with the heading band at
// its top, the columns' names, a row a game (KEPT_ROWS of them in view, the
// rest scrolled), a line for what the list has to say, the buttons and the
// keys at its foot; the question before a game is deleted on a plate of its
// own over it. The game writes every word at run time.
constexpr int KEPT_HEAD_Y = 10, KEPT_HEAD_H = 34;
constexpr int KEPT_COLUMNS_Y = 52;
constexpr int KEPT_ROWS_X = 6, KEPT_ROWS_Y = 74, KEPT_ROW_W = 628, KEPT_ROW_H = 20, KEPT_ROWS = 15;
constexpr int KEPT_NOTE_Y = KEPT_ROWS_Y + KEPT_ROWS * KEPT_ROW_H + 6;
constexpr int KEPT_BUTTONS_Y = 404, KEPT_BUTTON_W = 144, KEPT_BUTTON_H = 26, KEPT_BUTTON_GAP = 8;
constexpr int KEPT_KEYS_Y = 446;
constexpr int KEPT_ASK_W = 460, KEPT_ASK_H = 150;
constexpr int KEPT_ASK_X = (640 - KEPT_ASK_W) / 2, KEPT_ASK_Y = 150;

// A caption's plate, over the road: below the man and the street characters
// (who end at row 260) and above the status panel (from row 303). The game
// cuts it to the caption's width and closes it with its last CAPTION_CAP
// columns.
constexpr int CAPTION_PLATE_W = 600, CAPTION_PLATE_H = 28;
constexpr int CAPTION_Y = 268;
constexpr int CAPTION_CAP = 8;
constexpr int CAPTION_PAD = 14;  // room either side of the words

// The map (M): a card over the paused street, with the street of his city
// as a strip across it, every place's mark at its door's place, and the
// four cities on the metro line below.
constexpr int MAP_CARD_X = 12, MAP_CARD_Y = 12, MAP_CARD_W = 616, MAP_CARD_H = 456;
constexpr int MAP_STRIP_X0 = MAP_CARD_X + 20, MAP_STRIP_X1 = MAP_CARD_X + MAP_CARD_W - 20;
constexpr int MAP_STRIP_Y = MAP_CARD_Y + 190, MAP_STRIP_H = 26;  // the street, as a road
constexpr int MAP_MARK_W = 7, MAP_MARK_H = 10;                     // a door's mark, over the road's top edge
constexpr int MAP_MARK_Y = MAP_STRIP_Y - MAP_MARK_H + 3;

// Where a street x lies on the strip of a street so long.
constexpr int map_x(int street_x, int street_length) {
    return street_length <= 0 ? MAP_STRIP_X0
                              : MAP_STRIP_X0 + static_cast<int>(static_cast<long long>(street_x) *
                                                                (MAP_STRIP_X1 - MAP_STRIP_X0) / street_length);
}
