// Using a door: the door phase and the places behind the doors.
#pragma once

#include "record/game_state.h"

// The pass of the up pose in which the door acts: its count is shared with
// the pose before, so a press that finds the count there or past it runs out
// without acting.
constexpr int DOOR_ACTS_AT = 12;

void door_phase(GameState &g);

// Up pressed now, at a door that does something, would not be heard by it.
bool up_goes_unheard(const GameState &g);
