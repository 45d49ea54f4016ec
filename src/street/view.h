// The street view: camera, sky and the city backgrounds by day and night.
#pragma once

#include "record/game_state.h"

bool is_night_hour(int hour);
void camera_step(GameState &g);   // called by the player step with the player at a street x
void sky_scroll_phase(GameState &g);
// Phase 9: the sky and the city background, by day or by night; it draws and
// changes nothing else.
void draw_background_phase(const PlayState &play, const Pictures &pics);
