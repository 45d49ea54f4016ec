// The player: movement, the latching keys, poses and animation, his box.
#pragma once

#include "record/game_state.h"

// Walking speeds in pixels a second: he walks faster to the right.
constexpr int WALK_RIGHT_SPEED = 130;
constexpr int WALK_LEFT_SPEED = -80;

// Key effects, called by the event drain while the input is free.
void player_key_up(GameState &g);
void player_key_down(GameState &g);
void player_key_left(GameState &g);
void player_key_right(GameState &g);

void player_step_phase(GameState &g);        // move, place the camera, to screen x
// Phase 12: the player drawn (draw_player), then the one change it makes to
// play, kept on purpose (docs/kept-on-purpose.md): the rectangle his frame
// covers on the window becomes his box (take_drawn_box).
void draw_player_phase(GameState &g);
// His frame at his screen x; what it covers on the window, by the clipping
// rule, whether his picture is there or not. Changes nothing.
SDL_Rect draw_player(const PlayState &play, const Pictures &pics);
// player_x, player_y, player_w and player_h become the drawn rectangle.
void take_drawn_box(PlayState &play, const SDL_Rect &drawn);
void player_to_street_phase(GameState &g);   // back to street x after presenting
void player_anim_phase(GameState &g);
void player_box_phase(GameState &g);          // the player box (and the walker's edges)
