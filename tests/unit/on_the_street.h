// A game record as start-up leaves it, without its pictures: on the first
// city's street, whose length start-up takes from its picture. A save of a
// record without a street is refused.
#pragma once

#include "record/game_state.h"

inline GameState on_the_street() {
    GameState g;
    g.street_length = 8124;
    return g;
}
