// Condition meters, possessions and the status panel.
#pragma once

#include "shell/game_state.h"

void status_phase(GameState &g);
void bookkeeping_phase(GameState &g);
void erase_hour_digits(GameState &g);
void add_buck_icon(GameState &g);
void clear_bottle_count(GameState &g);
