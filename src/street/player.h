// The player: movement, the latching keys, poses and animation, his box.
#pragma once

#include "shell/game_state.h"

// Walking speeds in pixels a second: he walks faster to the right.
constexpr int WALK_RIGHT_SPEED = 130;
constexpr int WALK_LEFT_SPEED = -80;

// Key effects, called by the event drain while the input is free.
void player_key_up(GameState &g);
void player_key_down(GameState &g);
void player_key_left(GameState &g);
void player_key_right(GameState &g);

void player_step_phase(GameState &g);        // move, place the camera, to screen x
void draw_player_phase(GameState &g);
void player_to_street_phase(GameState &g);   // back to street x after presenting
void player_anim_phase(GameState &g);
void player_box_phase(GameState &g);          // the player box (and the walker's edges)
