// The metro: route-map boxes, and the loading of a city that
// trips, arrests and new games share.
#pragma once

#include "record/game_state.h"

// Free the current backgrounds, ask for one second of black, load the city's
// pair (and the second sky pair for Espoo), then place the player. Returns
// false when an image the street needs could not be loaded.
bool load_city(GameState &g, int city_index, int player_x);

// Free the skies and load the second pair (its sizes, the sky's offset
// brought within it). Returns false when the day sky could not be loaded.
bool load_second_sky(GameState &g);

void route_map_box(GameState &g, int destination);
