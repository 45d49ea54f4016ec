// Using a door: the door phase and the places behind the doors.
#pragma once

#include "shell/game_state.h"

void door_phase(GameState &g);
