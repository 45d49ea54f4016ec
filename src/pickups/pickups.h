// Coins, bottles and the banknote on the street.
#pragma once

#include "record/game_state.h"

int randomize_item(int range, int window_left, int window_width);
// The pick-up test: the first of six items (numbered from 1) whose point
// base + p_i lies strictly between left and right while the player is bent
// down; 0 for none. Coins and bottles are tested alike: bottle_hit is this
// very function under the name the bottles' test goes by.
int coin_hit(int base, int p1, int p2, int p3, int p4, int p5, int p6, int left, int right, int frame);
inline constexpr auto &bottle_hit = coin_hit;

void compute_item_offset(GameState &g);
// Phase 15: the coins, the bottles and the banknote drawn. Two things in it
// change play, kept on purpose (docs/kept-on-purpose.md): a kind not yet on
// the street is placed before it is drawn (place_pickups, which draws random
// numbers), and what the drawing covered is kept (keep_pickup_rects).
void pickups_draw_phase(GameState &g);

// What the pickups' drawing covered on the window, by the clipping rule
// (each rectangle as it was where its picture is missing).
struct PickupsDrawn {
    SDL_Rect coins[COIN_COUNT];
    SDL_Rect bottles[BOTTLE_COUNT];
    SDL_Rect buck;
};
// Each kind whose placed flag is down gets its positions (random numbers:
// six coins, six bottles, then the banknote) and the flag goes up.
void place_pickups(PlayState &play);
// Coins and bottles at their rectangles (where the last pass put them), the
// banknote at its position this pass. Changes nothing.
PickupsDrawn draw_pickups(const PlayState &play, const Pictures &pics);
// The rectangles become what was drawn; the coins' and bottles' then move to
// where the next pass draws them (their position plus item_offset).
void keep_pickup_rects(PlayState &play, const PickupsDrawn &drawn);
void pickups_test_phase(GameState &g);
