#include "places/rules.h"

#include "shell/assets.h"

bool shop_hours(int hour) { return hour >= 8 && hour <= 19; }
bool kitchen_hours(int hour) { return hour >= 12 && hour <= 19; }
bool night_hours(int hour) { return (hour >= 21 && hour <= 23) || (hour >= 0 && hour <= 5); }

bool can_pay_small(const GameState &g, int price) { return g.bucks >= price || g.money >= 10; }

void pay_small(GameState &g, int price) {
    g.bucks -= price;
    g.bucks_dirty = 1;
}

bool can_pay_large(const GameState &g, int price) { return g.money >= price; }

void pay_large(GameState &g, int price) {
    g.money -= price;
    g.money_dirty = 1;
}

bool shaved(const GameState &g) { return g.days_to_shave != 0; }
bool sober(const GameState &g) { return g.alcohol == 0; }

void go_inside(GameState &g) {
    g.player_busy = 1;
    g.anim_frame = 8;
    make_it_blank(g.screen);
}

void leave_at(GameState &g, int hour) {
    g.hour = hour;
    g.hour_advance_requested = 1;
}
