// The game clock: hours of passes, the midnight step, the daily countdowns,
// the meters' hourly fall and the steps that places ask for.
#include "status/clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Run clock passes until the next hour step; returns how many it took.
int passes_to_next_step(GameState &g) {
    int hour = g.hour;
    for (int n = 1; n <= 100000; ++n) {
        clock_phase(g);
        if (g.hour != hour) return n;
    }
    return -1;
}

TEST(Clock, AWholeDayFromTheFirstGame) {
    GameState g;
    g.energy = 1000;  // nothing limits the meters here; keep them from mattering
    // Shown hour after each step, and how long the hour before it lasted.
    struct Step {
        const char *shown;
        int passes;
    } day[] = {
        {"8", 576},   {"9", 576},   {"10", 576}, {"11", 576}, {"12", 576}, {"13", 576}, {"14", 576},
        {"15", 576},  {"16", 576},  {"17", 576}, {"18", 576}, {"19", 576}, {"20", 576},  // 13 day hours
        {"21", 288},  {"22", 288},  {"23", 288}, {"0", 288},  {"1", 288},  {"2", 288},  {"3", 288},
        {"4", 288},   {"5", 288},   {"6", 288},  {"7", 288},  {"8", 576},
    };
    int total = 0;
    for (const Step &s : day) {
        int n = passes_to_next_step(g);
        total += n;
        EXPECT_EQ(n, s.passes) << "hour shown " << s.shown;
        EXPECT_EQ(std::string(g.hour_text), s.shown);
        EXPECT_EQ(g.clock_dirty, 1);
        g.clock_dirty = 0;
    }
    EXPECT_EQ(total, 14 * 576 + 11 * 288);
    EXPECT_EQ(g.day_number, 2);
}

TEST(Clock, MidnightAddsTheDayAndTheCountdownsRunOneStepLater) {
    GameState g;
    g.hour = 23;
    g.last_step_day = g.day_number = 4;
    g.days_to_shave = 3;
    g.metro_ticket_days = 2;
    g.rent_days_left = 5;
    g.daily_income = 7;
    g.money = 100;
    g.hour_advance_requested = 1;
    g.tick = 23;
    clock_phase(g);                      // the step from counter 23
    EXPECT_EQ(std::string(g.hour_text), "23");
    EXPECT_EQ(g.hour, 0);
    EXPECT_EQ(g.day_number, 5);
    EXPECT_EQ(g.rent_days_left, 5);      // not yet
    EXPECT_EQ(g.money, 100);
    g.hour_advance_requested = 1;
    g.tick = 23;
    clock_phase(g);                      // the 0:00 step
    EXPECT_EQ(std::string(g.hour_text), "0");
    EXPECT_EQ(g.days_to_shave, 2);
    EXPECT_EQ(g.metro_ticket_days, 1);
    EXPECT_EQ(g.rent_days_left, 4);
    EXPECT_EQ(g.money, 107);
    EXPECT_EQ(g.money_dirty, 1);
    g.hour_advance_requested = 1;
    g.tick = 23;
    clock_phase(g);                      // 1:00: no second daily step
    EXPECT_EQ(g.rent_days_left, 4);
}

TEST(Clock, DailyStep) {
    struct Case {
        const char *what;
        int shave, ticket, rent, frame;
        int days_passed;
        int want_shave, want_ticket, want_rent, want_frame;
    } cases[] = {
        {"countdowns at 0 stay 0, rent goes to -1", 0, 0, 0, 4, 1, 0, 0, -1, 0},
        {"the last shaved day ends: he stands unshaven", 1, 7, 3, 11, 1, 0, 6, 2, 0},
        {"still shaved: the frame is left alone", 2, 1, 1, 11, 1, 1, 0, 0, 11},
        {"a day added at 23:00 makes two: no daily step", 2, 1, 1, 11, 2, 2, 1, 1, 11},
        {"no new day: no daily step", 1, 1, 1, 5, 0, 1, 1, 1, 5},
    };
    for (const Case &c : cases) {
        GameState g;
        g.hour = 12;
        g.day_number = 10;
        g.last_step_day = 10 - c.days_passed;
        g.days_to_shave = c.shave;
        g.metro_ticket_days = c.ticket;
        g.rent_days_left = c.rent;
        g.anim_frame = c.frame;
        g.tick = 23;
        g.hour_units = 23;  // the hour ends at this unit, without a request
        clock_phase(g);
        ASSERT_EQ(g.hour, 13) << c.what;
        EXPECT_EQ(g.days_to_shave, c.want_shave) << c.what;
        EXPECT_EQ(g.metro_ticket_days, c.want_ticket) << c.what;
        EXPECT_EQ(g.rent_days_left, c.want_rent) << c.what;
        EXPECT_EQ(g.anim_frame, c.want_frame) << c.what;
        EXPECT_EQ(g.last_step_day, 10) << c.what;
    }
}

TEST(Clock, LateBarMeetingWrapsWithoutLosingAnHour) {
    struct Case {
        int counter;       // after the meeting's three hours
        int want_counter;  // after the requested step
        const char *shown;
    } cases[] = {{24, 1, "0"}, {25, 2, "1"}, {26, 3, "2"}};
    for (const Case &c : cases) {
        GameState g;
        g.last_step_day = g.day_number = 3;
        g.rent_days_left = 5;
        g.hour = c.counter;
        g.hour_advance_requested = 1;
        g.tick = 23;
        clock_phase(g);
        EXPECT_EQ(g.hour, c.want_counter) << c.counter;
        EXPECT_EQ(std::string(g.hour_text), c.shown) << c.counter;
        EXPECT_EQ(g.day_number, 4) << c.counter;  // one day, not more
        EXPECT_EQ(g.rent_days_left, 5) << c.counter;
        // The next step is the new day's first: its countdowns run then.
        g.hour_advance_requested = 1;
        g.tick = 23;
        clock_phase(g);
        EXPECT_EQ(g.hour, c.want_counter + 1) << c.counter;
        EXPECT_EQ(g.rent_days_left, 4) << c.counter;
    }
}

TEST(Clock, RequestedStepComesAtTheNextUnitAndEndsTheVisit) {
    struct Case {
        int shave, want_frame;
    } cases[] = {{0, 0}, {3, 8}, {-1, 8}};
    for (const Case &c : cases) {
        GameState g;
        g.hour_units = 5;
        g.tick = 10;
        g.player_busy = 1;
        g.anim_frame = 16;
        g.days_to_shave = c.shave;
        g.last_step_day = g.day_number;
        g.hour = 7;  // a place left him at 7:00
        g.hour_advance_requested = 1;
        for (int i = 0; i < 13; ++i) clock_phase(g);
        EXPECT_EQ(g.hour, 7);
        EXPECT_EQ(g.player_busy, 1);
        clock_phase(g);  // the unit boundary
        EXPECT_EQ(g.hour, 8);
        EXPECT_EQ(std::string(g.hour_text), "7");
        EXPECT_EQ(g.hour_advance_requested, 0);
        EXPECT_EQ(g.hour_units, 0);
        EXPECT_EQ(g.player_busy, 0);
        EXPECT_EQ(g.anim_frame, c.want_frame) << c.shave;
    }
}

TEST(Clock, MetersFallEveryHourAndEverySecondHour) {
    GameState g;
    g.energy = 10;
    g.alcohol = 10;
    // energy, alcohol after each of six steps; a place skips the third fall.
    int want_energy[] = {9, 8, 8, 7, 6, 5};
    int want_alcohol[] = {10, 9, 9, 8, 8, 7};
    for (int i = 0; i < 6; ++i) {
        if (i == 2) g.energy_decay_count = 0;
        g.energy_dirty = 0;
        g.hour_advance_requested = 1;
        g.tick = 23;
        clock_phase(g);
        EXPECT_EQ(g.energy, want_energy[i]) << "step " << i;
        EXPECT_EQ(g.alcohol, want_alcohol[i]) << "step " << i;
        EXPECT_EQ(g.energy_dirty, i == 2 ? 0 : 1) << "step " << i;
    }
}

TEST(Clock, AnHourMadeShorterUnderItStillEnds) {
    GameState g;
    g.hour_units = 20;  // 20 day units gone, then the counter is moved into the night
    g.hour = 22;
    g.tick = 23;
    clock_phase(g);
    EXPECT_EQ(g.hour, 23);
    EXPECT_EQ(g.hour_units, 0);
}

}  // namespace
