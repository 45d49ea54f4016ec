// Winning: the credits roll and the accessories.
#pragma once

#include <string>
#include <vector>

#include "record/game_state.h"

void win_phase(GameState &g);

// The credits roll's lines, top to bottom, in the player's language.
std::vector<std::string> credits_lines();
