#include "status/game_end.h"

void win_phase(GameState &) {}
