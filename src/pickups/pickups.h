// Coins, bottles and the banknote on the street.
#pragma once

#include "shell/game_state.h"

int randomize_item(int range, int window_left, int window_width);
// The pick-up test: the first of six items (numbered from 1) whose point
// base + p_i lies strictly between left and right while the player is bent
// down; 0 for none. Coins and bottles are tested alike: bottle_hit is this
// very function under the name the bottles' test goes by.
int coin_hit(int base, int p1, int p2, int p3, int p4, int p5, int p6, int left, int right, int frame);
inline constexpr auto &bottle_hit = coin_hit;

void compute_item_offset(GameState &g);
void pickups_draw_phase(GameState &g);
void pickups_test_phase(GameState &g);
