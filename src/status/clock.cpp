#include "status/clock.h"

void clock_phase(GameState &) {}
