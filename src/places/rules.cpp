/*
 * Handles payment and visits for the places: a price is taken as negative earnings, so both
 * directions pass through the same two purse functions.
 */
#include "places/rules.h"

// With 0 notes and 10 in money a price of 2 passes, and pay_small then leaves -2 notes.
bool can_pay_small(const GameState &g, int price) { return g.bucks >= price || g.money >= 10; }

void pay_small(GameState &g, int price) {
    g.bucks -= price;
    g.bucks_dirty = 1;
}

bool can_pay_large(const GameState &g, int price) { return g.money >= price; }

void pay_large(GameState &g, int price) {
    add_money(g, -price);
    g.money_dirty = 1;
}

bool can_pay(const GameState &g, int price, Purse purse) {
    if (price == 0) return true;
    return purse == NOTES ? can_pay_small(g, price) : can_pay_large(g, price);
}

void pay(GameState &g, int price, Purse purse) { earn(g, -price, purse); }

void earn(GameState &g, int amount, Purse purse) {
    // Returning early leaves the panel's flag untouched when nothing changes hands.
    if (amount == 0) return;
    if (purse == NOTES) {
        pay_small(g, -amount);
    } else {
        pay_large(g, -amount);
    }
}

bool shaved(const GameState &g) { return g.days_to_shave != 0; }
bool sober(const GameState &g) { return g.alcohol == 0; }

void go_inside(GameState &g) {
    g.player_busy = 1;
    g.anim_frame = FRAME_STILL;
    ask_black_second(g);
}

void leave_at(GameState &g, int hour) {
    g.hour = hour;
    g.hour_advance_requested = 1;
}
