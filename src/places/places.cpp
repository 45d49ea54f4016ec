#include "places/places.h"

void door_phase(GameState &) {}
