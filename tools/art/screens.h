// The pictures of a paused game, of the help card and of the title's menu.
#pragma once

#include "image.h"

namespace art {

Image make_paused_plate();  // PIC_PAUSED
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
