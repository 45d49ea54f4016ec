#include "places/handlers.h"
#include "places/rules.h"

void meat_packing_shift(GameState &) {}
void bar_shift(GameState &) {}
void hi_test(GameState &) {}
void cf_employees(GameState &) {}
void city_industries(GameState &) {}
void executive_towers(GameState &) {}
void high_school(GameState &) {}
void college(GameState &) {}
void mutual_funds(GameState &) {}
