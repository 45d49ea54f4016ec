// The game clock and calendar.
#pragma once

#include "shell/game_state.h"

void clock_phase(GameState &g);
