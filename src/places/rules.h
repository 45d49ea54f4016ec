// What every place shares: opening hours, paying, and spending time inside.
#pragma once

#include "tables/place_table.h"
#include "record/game_state.h"

// The opening hours (shop_hours, open_at, ...) are the place table's.

// Small prices ($1, $2, $4) come out of the notes, which may go below zero
// while there are tens to break; large prices out of the money.
bool can_pay_small(const GameState &g, int price);
void pay_small(GameState &g, int price);
bool can_pay_large(const GameState &g, int price);
void pay_large(GameState &g, int price);
// The same by purse; a price of 0 is free and touches nothing.
bool can_pay(const GameState &g, int price, Purse purse);
void pay(GameState &g, int price, Purse purse);
void earn(GameState &g, int amount, Purse purse);

bool shaved(const GameState &g);
bool sober(const GameState &g);

// Going inside for hours: input locked, the still frame, one second of black
// asked for.
void go_inside(GameState &g);
// Leaving: the clock shows `hour` at the step that ends the visit.
void leave_at(GameState &g, int hour);
