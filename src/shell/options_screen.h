// The options screen: the player's settings on a paper card over the title,
// in two pages. The first: the window (its scale, fullscreen, and in the
// page whole pixels only), the pace, the extras; the second: every action's
// keys (two) and controller inputs (two), "press a key" to set one, and
// back to the defaults. Every change is put to use at once and written to
// the settings file (platform/settings.h).
//
// It answers the arrow keys, Enter (or Space) and Esc, a controller's d-pad
// and stick, A and B (or Start), and so the page's touch pad, whatever keys
// the player gave the game: Up and Down choose a row, Left and Right change
// it (or choose a key's cell), Enter sets the cell's key (the next key
// pressed; Esc keeps the old one), Delete or Backspace clears it; Esc (B)
// leaves the screen, always.
//
// It reads the window straight (plat_poll_raw): nothing it takes is play,
// nor goes into a recording.
#pragma once

#include "record/game_state.h"

#include <SDL.h>

#include <string>
#include <vector>

// Runs the screen over what the screen shows now, until the player leaves
// it or the game is to end; puts the picture back then (and presents it).
void run_options_screen(GameState &g);

// What the screen shows: its page (0 or 1), the chosen row on it and, on
// the keys' page, the chosen cell (0, 1 the keys, 2, 3 the controller's),
// whether a key is being waited for, the last change's word.
struct OptionsView {
    int page = 0;
    int row = 0;
    int cell = 0;
    bool capturing = false;
    std::string message;
};

// How many rows the page has (the chosen row is one of them).
int options_row_count(int page);

// Draws the screen's card as `v` says onto `s` (the settings in use, the
// file's keys), over what `s` shows. Returns every text that runs out of its
// place, each named with its words: a label into the column of its value (or
// of the keys), a key's name out of its cell, a column's title into the next,
// a value, a line or the foot off the card. Empty when every text fits.
std::vector<std::string> draw_options_card(SDL_Surface *s, const OptionsView &v);
