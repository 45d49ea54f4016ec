#include "pickups/pickups.h"

int randomize_item(int, int, int) { return 0; }
int coin_hit(int, int, int, int, int, int, int, int, int, int) { return 0; }
int bottle_hit(int, int, int, int, int, int, int, int, int, int) { return 0; }
void compute_item_offset(GameState &) {}
void pickups_draw_phase(GameState &) {}
void pickups_test_phase(GameState &) {}
