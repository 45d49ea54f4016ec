// Work, schooling and the fund. A shift or a class starts on the hour on its
// sign; the player has to be shaved and sober, and is turned away otherwise.
#include "places/handlers.h"
#include "places/rules.h"

namespace {

bool fit_to_start(const GameState &g, int start_hour) {
    return g.hour == start_hour && shaved(g) && sober(g);
}

void earn_bucks(GameState &g, int wage) {
    g.bucks += wage;  // the panel turns every ten bucks into money
    g.bucks_dirty = 1;
}

void earn_money(GameState &g, int wage) {
    g.money += wage;
    g.money_dirty = 1;
}

// A school day leaves the player worn out, whatever he had before.
void worn_out(GameState &g) {
    g.energy = 3;
    g.energy_dirty = 1;
}

}  // namespace

void bar_shift(GameState &g) {
    if (fit_to_start(g, 11)) {
        go_inside(g);
        earn_bucks(g, 6);
        leave_at(g, g.hour + 1);
    }
}

void meat_packing_shift(GameState &g) {
    if (fit_to_start(g, 14)) {
        go_inside(g);
        earn_bucks(g, 5);
        leave_at(g, 16);
    }
}

void hi_test(GameState &g) {
    if (fit_to_start(g, 15)) {
        go_inside(g);
        earn_bucks(g, 2);
        earn_money(g, 10);
        leave_at(g, 17);
    }
}

void cf_employees(GameState &g) {
    if (fit_to_start(g, 17)) {
        go_inside(g);
        earn_bucks(g, 6);
        leave_at(g, g.hour + 2);
    }
}

void city_industries(GameState &g) {
    if (fit_to_start(g, 9) && g.high_school == 3) {
        go_inside(g);
        earn_money(g, 100);
        leave_at(g, 17);
    }
}

void executive_towers(GameState &g) {
    if (fit_to_start(g, 9) && g.college == 3) {
        go_inside(g);
        earn_money(g, 5000);
        leave_at(g, 18);
    }
}

void high_school(GameState &g) {
    if (fit_to_start(g, 9) && g.high_school <= 2) {
        go_inside(g);
        worn_out(g);
        g.high_school += 1;
        g.high_school_dirty = 1;
        leave_at(g, 16);
    }
}

void college(GameState &g) {
    if (fit_to_start(g, 11) && g.high_school == 3 && can_pay_large(g, 100) && g.college <= 2) {
        go_inside(g);
        pay_large(g, 100);
        worn_out(g);
        g.college += 1;
        g.college_dirty = 1;
        leave_at(g, 19);
    }
}

// Each use puts one more $10,000 in the fund, which pays $2,000 every day.
// Nothing to wait for: no black screen, no lock, no time passes.
void mutual_funds(GameState &g) {
    if (shaved(g) && sober(g) && g.college == 3 && g.money > 9999) {
        g.anim_frame = 8;
        g.money -= 10000;
        g.money_dirty = 1;
        g.daily_income += 2000;
    }
}
