// Using a door: the door phase and the places behind the doors.
#pragma once

#include "record/game_state.h"

void door_phase(GameState &g);
