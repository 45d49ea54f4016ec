// The pictures of a paused game, of the help card and of the title's menu.
#pragma once

#include "image.h"

namespace art {

// PIC_PAUSED (its word only: the game letters the keys under it), and
// PIC_PAUSED_CLASSIC (with classic mode's line of keys, P and F1, in English)
Image make_paused_plate(bool classic_line);
// The help card's paper: its frame and the heading's dark band; the game
// writes the card's lines on it (shell/help_card.h).
Image make_help_card();     // PIC_HELP
Image make_caption_plate();  // PIC_CAPTION
Image make_title_menu();       // PIC_TITLE_MENU: the menu's board, without its words
Image make_title_menu_mark();  // PIC_TITLE_MENU_MARK: the highlighted line
// The kept games' list, without its words: the board (PIC_KEPT_BOARD), the
// chosen row's mark, a button (marked: the chosen one) and the question's plate.
Image make_kept_board();
Image make_kept_row_mark();
Image make_kept_button(bool marked);
Image make_kept_ask();

}  // namespace art
