// The street view: camera, sky and the city backgrounds by day and night.
#pragma once

#include "shell/game_state.h"

bool is_night_hour(int hour);
void camera_step(GameState &g);   // called by the player step with the player at a street x
void sky_scroll_phase(GameState &g);
void draw_background_phase(GameState &g);
