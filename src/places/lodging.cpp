// Lodging: the $2 hotels, the three homes rented by the week, the park bench.
#include "places/handlers.h"
#include "places/rules.h"

namespace {

// A night's sleep: rested, and up at 7:00 the next day.
void sleep_till_morning(GameState &g, bool at_home) {
    g.energy += NIGHTS_REST;  // the panel cuts anything above 16 at its next repaint
    g.energy_dirty = 1;
    count_a_day(g);
    leave_at(g, WAKE_HOUR);
    note_event(g, EVENT_SLEPT, NIGHTS_REST, WAKE_HOUR, at_home ? 1 : 0);
}

}  // namespace

void hotel(GameState &g, const Place &p) {
    const Counter &c = p.counter;
    if (open_at(c.hours, g.hour) && can_pay(g, c.price, c.purse)) {
        go_inside(g);
        sleep_till_morning(g, false);
        pay(g, c.price, c.purse);
        g.rent_days_left -= 1;  // a night away still costs a day of the rent
    }
}

// The rent buys RENT_DAYS days; sleeping there is free, in its hours.
void rented_home(GameState &g, const Place &p) {
    const Counter &c = p.counter;
    // Renting starts a fresh week and gives up any other home at once. The
    // home already held cannot be renewed until its rent has run out.
    if (g.housing != p.home && can_pay(g, c.price, c.purse)) {
        g.housing = p.home;
        g.rent_days_left = RENT_DAYS;
        pay(g, c.price, c.purse);
    }
    // Sleeping at home is free; one who rents at night sleeps right away.
    if (open_at(c.hours, g.hour) && g.housing == p.home && g.rent_days_left != 0) {
        go_inside(g);
        sleep_till_morning(g, true);
    }
}

void park_bench(GameState &g) {
    g.anim_frame = FRAME_LYING_PLAIN;  // lie down; the animation picks the frame for his look
    g.energy_decay_count = 0;          // an hour's rest: the next hour takes no energy
    note_event(g, EVENT_BENCH_REST);
}
