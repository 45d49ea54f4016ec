// Coins, bottles and the banknote on the street.
#pragma once

#include "shell/game_state.h"

int randomize_item(int range, int window_left, int window_width);
int coin_hit(int base, int p1, int p2, int p3, int p4, int p5, int p6, int left, int right, int frame);
// Its parameters match coin_hit's in type and order, so a call to the wrong one of the two
// compiles without complaint.
int bottle_hit(int base, int p1, int p2, int p3, int p4, int p5, int p6, int left, int right, int frame);

void compute_item_offset(GameState &g);
void pickups_draw_phase(GameState &g);
void pickups_test_phase(GameState &g);
