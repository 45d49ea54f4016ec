#include "encounters/walker.h"

void walker_setoff_phase(GameState &) {}
void walker_move_phase(GameState &) {}
void companion_phase(GameState &) {}
void walker_draw_phase(GameState &) {}
void walker_to_street_phase(GameState &) {}
void walker_meet_phase(GameState &) {}
