// Winning: the credits roll and the accessories.
#pragma once

#include "record/game_state.h"

void win_phase(GameState &g);
