#include "status/panel.h"

void status_phase(GameState &) {}
void bookkeeping_phase(GameState &) {}
void erase_hour_digits(GameState &) {}
void add_buck_icon(GameState &) {}
void clear_bottle_count(GameState &) {}
