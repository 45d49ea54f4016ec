// The one street character at a time, and the drinking companion.
#pragma once

#include "shell/game_state.h"

void walker_setoff_phase(GameState &g);
void walker_move_phase(GameState &g);
void companion_phase(GameState &g);
void walker_draw_phase(GameState &g);
void walker_to_street_phase(GameState &g);
void walker_meet_phase(GameState &g);
