// One handler per door: an ordered list of rules, each a test and its
// effects; a failed test does nothing and shows nothing.
#pragma once

#include "shell/game_state.h"

// Shops, food and drink.
void soup_kitchen(GameState &g);
void store(GameState &g);
void pawn_shop(GameState &g);
void junkyard(GameState &g);
void meat_packing(GameState &g);   // the 1 PM shift, then the bone counter
void lunch(GameState &g);
void wine_store(GameState &g);
void barber(GameState &g);
void package_store(GameState &g);
void snack_stand(GameState &g);
void chez_francois(GameState &g);
void bar(GameState &g);            // the 10 AM shift, then the night visit
void bottle_return(GameState &g);

// Lodging.
void hotel(GameState &g);
void rented_home(GameState &g, int housing_kind, int rent);
void park_bench(GameState &g);

// Work, schooling and the fund.
void meat_packing_shift(GameState &g);
void bar_shift(GameState &g);
void hi_test(GameState &g);
void cf_employees(GameState &g);
void city_industries(GameState &g);
void executive_towers(GameState &g);
void high_school(GameState &g);
void college(GameState &g);
void mutual_funds(GameState &g);
