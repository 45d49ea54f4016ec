#include "places/handlers.h"
#include "places/rules.h"

void hotel(GameState &) {}
void rented_home(GameState &, int, int) {}
void park_bench(GameState &) {}
