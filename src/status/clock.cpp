#include "status/clock.h"

#include "tables/place_table.h"
#include "status/panel.h"
#include "street/view.h"

#include <cstdio>

namespace {

constexpr int kPassesPerUnit = 24;
constexpr int kDayUnits = 24;
constexpr int kNightUnits = 12;

// Once a day: the countdowns run down and the fund pays.
void daily_step(GameState &g) {
    if (g.days_to_shave != 0) g.days_to_shave -= 1;
    if (g.days_to_shave <= 0) g.anim_frame = FRAME_LEFT_STRIDE_PLAIN;  // the stubble is back: he stands unshaven
    if (g.metro_ticket_days != 0) g.metro_ticket_days -= 1;
    g.rent_days_left -= 1;  // the bookkeeping raises a negative count to 0 and ends the housing
    add_money(g, g.daily_income);
    g.money_dirty = 1;
}

void hour_step(GameState &g) {
    if (g.hour_advance_requested == 1) {
        // A place asked for this step: the visit is over, he stands up again.
        g.anim_frame = g.days_to_shave != 0 ? FRAME_STILL : FRAME_LEFT_STRIDE_PLAIN;
        g.player_busy = 0;
    }
    g.hour_advance_requested = 0;
    g.hour_units = 0;

    g.hour += 1;
    erase_hour_digits(g);
    g.clock_dirty = 1;

    int days_passed = g.day_number - g.last_step_day;
    g.last_step_day = g.day_number;

    // Past midnight. A late night at the bar can leave the counter at 24 to 26
    // before this step; subtracting keeps those hours instead of dropping them.
    while (g.hour > 23) {
        g.hour -= 24;
        count_a_day(g);
    }
    // The clock shows the counter minus one: counter 0 is 23:00.
    int shown = clock_shows(g.hour);
    snprintf(g.hour_text, sizeof g.hour_text, "%d", shown);

    if (days_passed == 1) daily_step(g);

    g.alcohol_decay_count += 1;
    g.energy_decay_count += 1;
    if (g.alcohol_decay_count == 2) {
        g.alcohol -= 1;
        g.alcohol_dirty = 1;
        g.alcohol_decay_count = 0;
    }
    if (g.energy_decay_count == 2) {
        g.energy -= 1;
        g.energy_dirty = 1;
        g.energy_decay_count = 1;
    }
}

}  // namespace

void clock_phase(GameState &g) {
    g.tick += 1;
    if (g.tick != kPassesPerUnit) return;
    g.tick = 0;
    g.hour_units += 1;
    g.units_per_hour = is_night_hour(g.hour) ? kNightUnits : kDayUnits;
    // At least, not exactly: an hour whose length shrank under it (the counter
    // set into the night by hand) still ends instead of running forever.
    if (g.hour_units < g.units_per_hour && g.hour_advance_requested != 1) return;
    hour_step(g);
}
