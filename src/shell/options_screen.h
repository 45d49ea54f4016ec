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

// Runs the screen over what the screen shows now, until the player leaves
// it or the game is to end; puts the picture back then (and presents it).
void run_options_screen(GameState &g);
