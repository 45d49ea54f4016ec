// The game clock and calendar.
#pragma once

#include "record/game_state.h"

void clock_phase(GameState &g);
