// The one street character at a time, and the drinking companion.
#pragma once

#include "record/game_state.h"

void walker_setoff_phase(GameState &g);
void walker_move_phase(GameState &g);
// Phase 11: the companion drawn, and his rectangle, kept on purpose, the one
// he was drawn in (docs/kept-on-purpose.md).
void companion_phase(GameState &g);
// Phase 16: the walker drawn, then what that does to play in one call,
// kept on purpose (walker_drawn; docs/kept-on-purpose.md).
void walker_draw_phase(GameState &g);
void walker_to_street_phase(GameState &g);
void walker_meet_phase(GameState &g);
