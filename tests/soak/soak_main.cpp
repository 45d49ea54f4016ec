// kerbwick-soak PASSES SEED: the real game, headless, for many passes of
// seeded random play — random keys, metro trips through every city, forced
// nights, doors, losses and at the end a win — checking after every pass that
// every counter stays in its range and every frame index in its table.
// Built with the sanitizers it also watches every read and write.
#include "headless.h"

#include "city/city_tables.h"
#include "city/metro.h"
#include "shell/main_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

std::mt19937 rng;

int roll(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
    }
    return 0;
}

struct Checker {
    long pass = 0;
    int failures = 0;
    void expect(bool ok, const char *what, long value) {
        if (ok) return;
        if (++failures <= 20) printf("pass %ld: %s (value %ld)\n", pass, what, value);
    }
};

// A city loaded in a pass after the player step moves the camera only at the
// next pass: the camera stays within the longer of the two streets.
void check(const GameState &g, Checker &c, int street_before) {
    c.expect(g.anim_frame >= 0 && g.anim_frame < static_cast<int>(g.player_sheet.frames.size()), "anim_frame in the player's table", g.anim_frame);
    c.expect(g.walker_frame >= 0 && g.walker_frame < 8, "walker_frame 0..7", g.walker_frame);
    c.expect(g.walker_kind >= 0 && g.walker_kind <= 8, "walker_kind 0..8", g.walker_kind);
    c.expect(g.walker_side >= 0 && g.walker_side <= 9, "walker_side 0..9", g.walker_side);
    c.expect(g.walker_hostility >= 0 && g.walker_hostility <= 9, "walker_hostility 0..9", g.walker_hostility);
    c.expect(g.face_timer >= 0 && g.face_timer <= 23, "face_timer 0..23", g.face_timer);
    c.expect(g.tick >= 0 && g.tick <= 23, "tick 0..23", g.tick);
    c.expect(g.hour >= 0 && (g.hour <= 23 || (g.hour <= 26 && g.hour_advance_requested == 1)), "hour 0..23, or up to 26 with a step asked for", g.hour);
    c.expect(g.hour_units >= 0 && g.hour_units <= 24, "hour_units 0..24", g.hour_units);
    c.expect(g.city >= 0 && g.city <= 3, "city 0..3", g.city);
    c.expect(g.bg_day && g.street_length == g.bg_day->w, "street_length is the day background's width", g.street_length);
    c.expect(g.camera_x >= 0 && g.camera_x <= std::max(street_before, g.street_length) - SCREEN_W, "camera_x within the street", g.camera_x);
    c.expect(g.player_x >= 0 && g.player_x <= g.street_length - PLAYER_FRAME_W, "player_x on the street", g.player_x);
    c.expect(g.sky_offset >= 0 && g.sky_offset <= g.sky_w / 2, "sky_offset within half the sky", g.sky_offset);
    c.expect(g.bag_capacity == 5 || g.bag_capacity == 40, "bag_capacity 5 or 40", g.bag_capacity);
    // the junkyard adds five after the bookkeeping has cut the count to the bag
    c.expect(g.bottles >= 0 && g.bottles <= g.bag_capacity + 5, "bottles 0..bag+5", g.bottles);
    c.expect(g.metro_tickets >= 0 && g.metro_tickets <= 5, "metro_tickets 0..5", g.metro_tickets);
    c.expect(g.metro_ticket_days >= 0 && g.metro_ticket_days <= 7, "metro_ticket_days 0..7", g.metro_ticket_days);
    c.expect(g.bones >= 0 && g.bones <= 5, "bones 0..5", g.bones);
    c.expect(g.high_school >= 0 && g.high_school <= 3, "high_school 0..3", g.high_school);
    c.expect(g.college >= 0 && g.college <= 3, "college 0..3", g.college);
    c.expect(g.housing >= 0 && g.housing <= 3, "housing 0..3", g.housing);
    c.expect(g.housing == 0 || g.rent_days_left > 0, "a home only while rent remains", g.housing);
    c.expect(g.rent_days_left >= -1 && g.rent_days_left <= 7, "rent_days_left -1..7", g.rent_days_left);
    c.expect(g.energy >= 0 && g.energy <= 26, "energy 0..26", g.energy);
    c.expect(g.alcohol >= 0 && g.alcohol <= 20, "alcohol 0..20", g.alcohol);
    c.expect(g.money >= 0, "money never below zero", g.money);
    c.expect(g.coins >= 0, "coins never below zero", g.coins);
    c.expect(g.bucks >= -10, "bucks at most a few dollars owed", g.bucks);
    c.expect(g.pending_message >= NO_WINDOW && g.pending_message <= LAST_WINDOW, "pending_message a window", g.pending_message);
    c.expect(g.player_busy == 0 || g.player_busy == 1, "player_busy 0 or 1", g.player_busy);
    c.expect(g.win_state == 0 || g.win_state == 2, "win_state 0 or 2", g.win_state);
    c.expect(g.buck_icon_x >= 280 && (!g.status_panel || g.buck_icon_x < g.status_panel->w), "buck_icon_x on the panel", g.buck_icon_x);
    c.expect(g.speed_x == 0 || g.speed_x == 130 || g.speed_x == -80 || g.speed_x == -50, "speed_x a walking speed", g.speed_x);
}

const SDLKey kKeys[8] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_ESCAPE, SDLK_RETURN, SDLK_n, SDLK_y};

}  // namespace

int main(int argc, char **argv) {
    long passes = argc > 1 ? std::atol(argv[1]) : 20000;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    bool watch_memory = argc > 3 ? std::atoi(argv[3]) != 0 : true;
    rng.seed(seed);

    headless::install();
    // A message window or the game-over screen waiting for a key gets one.
    headless::set_modal_idle_handler([] {
        const SDLKey answers[3] = {SDLK_n, SDLK_ESCAPE, SDLK_y};
        headless::queue_key(answers[roll(3)]);
    });
    headless::queue_key(SDLK_RETURN);
    static GameState g;
    if (game_startup(g, seed) != 0) {
        printf("the game did not start\n");
        return 1;
    }

    Checker c;
    long win_at = passes - passes / 10;
    long rss_early = 0;
    int trips = 0, losses = 0, quits = 0, doors = 0;
    for (c.pass = 1; c.pass <= passes; ++c.pass) {
        if (roll(30) == 0) headless::queue_key(kKeys[roll(8)]);
        if (roll(2500) == 0 && g.win_state == 0) {
            load_city(g, roll(CITY_COUNT), 0);
            g.player_x = static_cast<int16_t>(roll(g.street_length - PLAYER_FRAME_W));
            ++trips;
        }
        if (roll(1500) == 0) {  // a place moves the clock into the night
            g.hour = 21 + roll(3);
            g.hour_advance_requested = 1;
        }
        if (roll(700) == 0 && g.player_busy == 0 && g.win_state == 0) {  // walk up to a door with money in hand
            const DoorEntry &d = kDoorTables[g.city][roll(kDoorCounts[g.city])];
            g.player_x = static_cast<int16_t>((d.lo + d.hi) / 2 - PLAYER_FRAME_W / 2);
            g.money = roll(3) == 0 ? roll(30000) : roll(200);
            g.money_dirty = 1;
            g.days_to_shave = roll(2) * 4;
            g.alcohol = roll(2) ? 0 : g.alcohol;
            g.alcohol_dirty = 1;
            g.metro_tickets = roll(6);
            g.tickets_dirty = 1;
            if (roll(4) == 0) g.high_school = g.college = 3;
            headless::queue_key(SDLK_UP);
            ++doors;
        }
        if (roll(6000) == 0 && g.win_state == 0) {  // both meters run dry
            g.energy = 0;
            g.alcohol = 0;
            g.energy_dirty = g.alcohol_dirty = 1;
            ++losses;
        }
        if (c.pass == win_at) {
            g.money = 999999 + roll(5000);
            g.money_dirty = 1;
        }
        int street_before = g.street_length;
        if (!run_pass(g)) {
            c.expect(g.quit_requested == 1, "the loop ends only when asked to", 0);
            g.quit_requested = 0;  // go on playing as if started again
            ++quits;
            continue;
        }
        check(g, c, street_before);
        if (c.pass == passes / 4) rss_early = resident_kb();
    }
    long rss_late = resident_kb();
    printf("%ld passes: %d trips, %d door visits, %d losses, %d quits, win_state %d; memory %ld kB -> %ld kB\n",
           passes, trips, doors, losses, quits, g.win_state, rss_early, rss_late);
    c.expect(g.win_state == 2, "the game was won", g.win_state);
    if (watch_memory) c.expect(rss_late - rss_early < 24 * 1024, "memory does not grow", rss_late - rss_early);
    printf("%d passed, %d failed\n", c.failures == 0 ? 1 : 0, c.failures);
    game_shutdown(g);
    return c.failures == 0 ? 0 : 1;
}
