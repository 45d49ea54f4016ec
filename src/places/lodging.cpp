// Lodging: the $2 hotels, the three homes rented by the week, the park bench.
#include "places/handlers.h"
#include "places/rules.h"

namespace {

// A night's sleep: rested, and up at 7:00 the next day.
void sleep_till_morning(GameState &g) {
    g.energy += 8;  // the panel cuts anything above 16 at its next repaint
    g.energy_dirty = 1;
    g.day_number += 1;
    leave_at(g, 7);
}

}  // namespace

void hotel(GameState &g) {
    if (night_hours(g.hour) && can_pay_small(g, 2)) {
        go_inside(g);
        sleep_till_morning(g);
        pay_small(g, 2);
        g.rent_days_left -= 1;  // a night away still costs a day of the rent
    }
}

// housing_kind: 1 the apartment, 2 OK rooms, 3 the loft; rent for seven days.
void rented_home(GameState &g, int housing_kind, int rent) {
    // Renting starts a fresh week and gives up any other home at once. The
    // home already held cannot be renewed until its rent has run out.
    if (g.housing != housing_kind && can_pay_large(g, rent)) {
        g.housing = housing_kind;
        g.rent_days_left = 7;
        pay_large(g, rent);
    }
    // Sleeping at home is free; one who rents at night sleeps right away.
    if (night_hours(g.hour) && g.housing == housing_kind && g.rent_days_left != 0) {
        go_inside(g);
        sleep_till_morning(g);
    }
}

void park_bench(GameState &g) {
    g.anim_frame = 6;          // lie down; the animation picks the frame for his look
    g.energy_decay_count = 0;  // an hour's rest: the next hour takes no energy
}
