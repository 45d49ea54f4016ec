// The rules of the places behind the doors. Each reads its numbers from the
// door's row of the place table: an ordered list of tests and effects; a
// failed test does nothing and shows nothing.
#pragma once

#include "tables/place_table.h"
#include "record/game_state.h"

// Shops, food and drink.
void counter(GameState &g, const Counter &c);
void store(GameState &g, const Place &p);
void ticket_booth(GameState &g, const Place &p);
void pawn_shop(GameState &g, const Place &p);
void junkyard(GameState &g, const Place &p);
void bottle_return(GameState &g);

// Lodging.
void hotel(GameState &g, const Place &p);
void rented_home(GameState &g, const Place &p);
void park_bench(GameState &g);

// Work, schooling and the fund.
void work_day(GameState &g, const Place &p);
void mutual_funds(GameState &g, const Place &p);
