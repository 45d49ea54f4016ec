// kerbwick-win-route SEED: plays a whole game from the title to the end of
// the credits, as a patient player would, and writes what it pressed and
// when as a scenario script. tests/replays/win_with_credits.txt was written
// by it, and scripts/record-replays.sh records that script as the replay of
// a won game.
//
// It plays the real game headless on the fake clock and decides from the
// state record after every pass: where to walk, which door to use, when to
// stoop for a coin, how to answer a window. It never writes the record; the
// script holds only keys, passes and the clock's advance per pass (60 ms
// while he walks, as on a busy machine, and the described 20 while he
// stands), so the replay is a game a player could have played. The street
// characters rob, tax and arrest him as they please; the plan copes, or the
// program says where it gave up (then try another seed). Run it again only
// when play has changed so much that the script no longer wins:
//   build/kerbwick-win-route 34 > tests/replays/win_with_credits.txt
// With `bag` after the seed it plays only the first days and buys the big
// bag (tests/replays/bag_offer.txt).
//
// The way up: the first day in Kontula (the empty bottle back at the store,
// the soup kitchen at its opening, bones from the meat packing plant turned
// into bottles at the junkyard and into coins at STANS MARKET, a night at a
// hotel); a shave at Korso's barber and the day jobs there until there is
// money for school; three days at City High in Espoo; City Industries in
// Kulosaari for the fees and three classes at the State College; then the
// Executive Towers every morning and every whole $10,000 into the mutual
// fund, nights in Korso's OK ROOMS beside the barber, until the money
// passes $999,999. The credits then roll to their end and he leaves.
#include "headless.h"

#include "tables/city_tables.h"
#include "city/doors.h"
#include "places/rules.h"
#include "loop/main_loop.h"
#include "tables/sprites.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

GameState g;
std::vector<std::string> script;
long pending_passes = 0;
long total_passes = 0;

[[noreturn]] void give_up(const char *why) {
    fprintf(stderr, "win-route: %s (pass %ld, day %d, hour %d, city %d, x %d, money %d, bucks %d, energy %d)\n", why,
            total_passes, g.day_number, g.hour, g.city, g.player_x, g.money, g.bucks, g.energy);
    exit(1);
}

void show(const char *what) {
    fprintf(stderr, "%-28s pass %7ld day %2d hour %2d city %d x %5d money %7d bucks %d coins %d bottles %d energy %2d alc %2d shave %d hs %d col %d inc %d tk %d/%d\n",
            what, total_passes, g.day_number, g.hour, g.city, g.player_x, g.money, g.bucks, g.coins, g.bottles,
            g.energy, g.alcohol, g.days_to_shave, g.high_school, g.college, g.daily_income, g.metro_tickets, g.metro_ticket_days);
}

void flush_passes() {
    if (pending_passes > 0) script.push_back("pass " + std::to_string(pending_passes));
    pending_passes = 0;
}

void note(const std::string &line) {
    flush_passes();
    script.push_back(line);
}

// The clock's advance per pass: a player's machine that is busy while he
// walks (60 ms a pass) and keeps the described pace while he stands (20).
int clock_ms = 20;
void set_clock(int ms) {
    if (ms == clock_ms) return;
    clock_ms = ms;
    note("frame_ms " + std::to_string(ms));
    headless::set_frame_ms(static_cast<uint32_t>(ms));
}

void key(const char *name, SDLKey sym) {
    note(std::string("key ") + name);
    headless::queue_key(sym);
}
void key_up() { key("up", SDLK_UP); }
void key_down() { key("down", SDLK_DOWN); }
void key_left() { key("left", SDLK_LEFT); }
void key_right() { key("right", SDLK_RIGHT); }

bool want_week_ticket = false;
bool want_bag = false;

// One pass; a window the pass is about to open gets its answer first.
void pass() {
    if (g.player_busy && g.pending_message == WINDOW_BAR_MEETING) key("escape", SDLK_ESCAPE);
    if (g.player_busy && g.pending_message == WINDOW_TICKET_OFFER && want_week_ticket && g.money >= 40) {
        key("y", SDLK_y);
        show("week ticket offer: Y");
    } else if (g.player_busy && g.pending_message == WINDOW_BAG_OFFER && want_bag && g.money >= 10) {
        key("y", SDLK_y);
        show("bag offer: Y");
    } else if (g.player_busy && g.pending_message != NO_WINDOW && g.pending_message != WINDOW_BAR_MEETING) {
        key("n", SDLK_n);
        show(g.pending_message == WINDOW_BAG_OFFER ? "bag offer: N" : "an offer: N");
    }
    if (!run_pass(g)) give_up("the game ended");
    ++pending_passes;
    ++total_passes;
    if (g.energy <= 0 && g.alcohol <= 0) give_up("both meters ran dry");
}

// Passes while he stands (the described pace).
void passes(int n) {
    set_clock(20);
    for (int i = 0; i < n; ++i) pass();
}

// ---- where things are ----

// The player x stretches from which Up opens the door, found once.
const std::vector<std::pair<int, int>> &stretches(int city, int door) {
    static std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> known;
    auto it = known.find({city, door});
    if (it != known.end()) return it->second;
    std::vector<std::pair<int, int>> found;
    for (int x = 0; x < 9000; ++x) {
        if (door_check(x + g.player_w, x, FRAME_UP_PLAIN, city) != door) continue;
        int start = x;
        while (door_check(x + 1 + g.player_w, x + 1, FRAME_UP_PLAIN, city) == door) ++x;
        found.push_back({start, x});
    }
    return known[{city, door}] = found;
}

// Of two doors of a kind in one street (two stores, two hotels), the one
// nearer the player.
bool door_stretch(int city, int door, int &lo, int &hi) {
    lo = hi = -1;
    int best = 1 << 30;
    for (const auto &st : stretches(city, door)) {
        int far = std::abs((st.first + st.second) / 2 - (city == g.city ? g.player_x : 0));
        if (far < best) {
            best = far;
            lo = st.first;
            hi = st.second;
        }
    }
    return lo >= 0;
}

// ---- walking ----

bool walking_right() { return g.moving && g.speed_x > 0; }
bool walking_left() { return g.moving && g.speed_x < 0; }

// A coin, a banknote or a bottle the player could pick up where he stands.
bool pickup_here() {
    const int left = g.player_x + 6, right = g.player_x + g.player_w - 6;
    auto inside = [&](int pos) {
        int x = g.street_length + pos;
        return x > left && x < right;
    };
    if (g.coins <= 9)
        for (int p : g.coin_pos)
            if (inside(p)) return true;
    if (g.bottles < g.bag_capacity)
        for (int p : g.bottle_pos)
            if (inside(p)) return true;
    return g.bucks <= 9 && g.buck_placed && inside(g.buck_pos);
}

void wait_free() {
    int guard = 0;
    while (g.player_busy) {
        passes(1);
        if (++guard > 3000) give_up("the player stayed busy");
    }
}

// Walks until the player's x lies in [lo, hi]; picks things up on the way
// when `collect`. Returns false when the city changed under him (an arrest).
constexpr int kWalkingMs = 60;
int stooped_at = -1;  // where he last stooped: what was not taken there stays

bool walk_into(int lo, int hi, bool collect) {
    const int city = g.city;
    for (long guard = 0; guard < 20000; ++guard) {
        wait_free();
        if (g.city != city) return false;
        if (g.player_x >= lo && g.player_x <= hi) return true;
        if (collect && g.player_x != stooped_at && pickup_here()) {
            stooped_at = g.player_x;
            key_down();
            passes(2);
            continue;
        }
        if (g.player_x < lo && !walking_right()) key_right();
        if (g.player_x > hi && !walking_left()) key_left();
        set_clock(kWalkingMs);
        pass();
    }
    give_up("a walk that never arrived");
}

// Stops where he is (the down pose, which takes what lies there).
void stop() {
    if (g.moving) {
        key_down();
        passes(1);
    }
}

// ---- doors ----

bool visit(int door, bool collect = true);

// Faces the houses until the facing count left over from an earlier pose
// runs out.
void finish_facing() {
    key_up();
    for (int i = 0; i < 30 && g.face_timer != 0; ++i) passes(1);
    if (g.face_timer != 0) give_up("the facing count never ran out");
}

// Uses a door of this city: walks to it and presses Up, then waits until the
// visit is over. Returns false when an arrest took him away on the way.
bool use_here(int door, bool collect = true) {
    int lo, hi;
    if (!door_stretch(g.city, door, lo, hi)) give_up("no such door here");
    int margin = (hi - lo) / 2 > 8 ? 8 : (hi - lo) / 2;
    if (!walk_into(lo + margin, hi - margin, collect)) return false;
    // A visit inside leaves the facing count where the door acted; the next
    // Up only finishes that count, and a second one opens the door.
    if (g.face_timer >= 12) finish_facing();
    key_up();
    passes(26);
    wait_free();
    return true;
}

// The city a door is in: this one when it has such a door, else the first.
int city_of(int door) {
    for (int i = 0; i < kDoorCounts[g.city]; ++i)
        if (kDoorTables[g.city][i].id == door) return g.city;
    for (int c = 0; c < CITY_COUNT; ++c)
        for (int i = 0; i < kDoorCounts[c]; ++i)
            if (kDoorTables[c][i].id == door) return c;
    give_up("a door in no city");
}

const int kRouteBox[CITY_COUNT] = {DOOR_TO_KONTULA, DOOR_TO_KORSO, DOOR_TO_ESPOO, DOOR_TO_KULOSAARI};

void travel(int to) {
    for (int tries = 0; g.city != to; ++tries) {
        if (tries > 6) give_up("cannot reach a city");
        if (g.metro_tickets == 0 && g.metro_ticket_days == 0) {
            if (!can_pay_small(g, 2)) give_up("no money for a ticket");
            use_here(DOOR_TICKET_BOOTH);
            continue;
        }
        use_here(kRouteBox[to]);
    }
}

// Goes to a door in whatever city it is and uses it.
bool visit(int door, bool collect) {
    for (int tries = 0; tries < 4; ++tries) {
        travel(city_of(door));
        if (use_here(door, collect)) return true;
    }
    give_up("arrested again and again");
}

// Something to eat in this city, the cheapest that is open and paid for.
bool eat_here() {
    switch (g.city) {
    case CITY_KONTULA: {
        int lo, hi;
        door_stretch(g.city, DOOR_SOUP_KITCHEN, lo, hi);
        if (kitchen_hours(g.hour) && std::abs(g.player_x - lo) < 2500) return use_here(DOOR_SOUP_KITCHEN);
        if (can_pay_small(g, 2)) {
            if (g.bottles) use_here(DOOR_STORE);  // the bottles go back first
            return use_here(DOOR_STORE);
        }
        if (kitchen_hours(g.hour)) return use_here(DOOR_SOUP_KITCHEN);
        return false;
    }
    case CITY_KORSO:
    case CITY_ESPOO:
        if (can_pay_small(g, 4) && g.energy <= 8) return use_here(DOOR_LUNCH);
        if (can_pay_small(g, 1)) return use_here(DOOR_SNACK);
        return false;
    default:
        if (can_pay_small(g, 4)) return use_here(DOOR_LUNCH);
        return false;
    }
}

// Eats when the meter is low, so that it never runs dry while he is sober.
void keep_fed(int least = 4) {
    for (int tries = 0; g.energy <= least && tries < 3; ++tries)
        if (!eat_here()) break;
    if (g.energy <= 1 && g.alcohol <= 0) give_up("nothing to eat");
}

// Waits at a door until the hour, eating when he must.
bool wait_at(int door, int hour, bool eat = true) {
    for (long guard = 0; g.hour != hour; ++guard) {
        if (guard > 30000) give_up("the hour never came");
        if (g.hour == (hour + 1) % 24 && guard > 0) {
            show("missed the hour");  // an arrest took him away
            return false;
        }
        if (eat) keep_fed();
        int lo, hi;
        travel(city_of(door));
        door_stretch(g.city, door, lo, hi);
        if (!walk_into(lo + 8, hi - 8, true)) continue;
        stop();
        passes(1);
    }
    return true;
}

// A dollar of bones at the meat packing plant is five bottles a bone at the
// junkyard, and each five bottles are a dollar in coins at STANS MARKET.
void bones_for_bottles(int hour_end) {
    while (g.hour >= 8 && g.hour < hour_end) {
        if (g.bones == 0) {
            if (!shop_hours(g.hour) || !can_pay_small(g, 1)) return;
            use_here(DOOR_MEAT_PACKING);
            if (g.bones == 0) return;
        }
        use_here(DOOR_JUNKYARD);
        if (g.bottles == 0) return;  // with none the store sells food instead
        use_here(DOOR_STORE);
        show("bottles back");
        keep_fed();
    }
}

void sleep_at(int door) {
    if (!night_hours(g.hour)) wait_at(door, 21);
    use_here(door);
    show("slept");
}

// A little money, wherever he is: in Kontula bones into bottles into
// coins, elsewhere a walk along the street picking things up.
void earn_a_little() {
    keep_fed();
    if (g.city == CITY_KONTULA && (g.bones > 0 || (shop_hours(g.hour) && can_pay_small(g, 1)))) {
        if (g.bones == 0) use_here(DOOR_MEAT_PACKING);
        if (g.bones == 0) return;
        use_here(DOOR_JUNKYARD);
        if (g.bottles > 0) use_here(DOOR_STORE);
        show("bottles back");
        return;
    }
    if (g.bottles > 0 && g.city == CITY_KONTULA) {
        use_here(DOOR_STORE);
        return;
    }
    if (g.bottles > 0 && g.city == CITY_KORSO) {
        use_here(DOOR_PACKAGE_STORE);
        return;
    }
    int x = g.player_x;
    int lo = std::max(200, x - 900), hi = std::min(g.street_length - 300, x + 900);
    walk_into(lo, lo + 20, true);
    walk_into(hi - 20, hi, true);
    show("walked for pickups");
}

// Shaved this morning at Korso's barber, whatever it takes: a robber may
// empty his pockets on the way, and he earns the price again.
void shave() {
    for (int tries = 0; tries < 40; ++tries) {
        if (g.days_to_shave == 4) return;
        bool ride = g.city != CITY_KORSO && g.metro_tickets == 0 && g.metro_ticket_days == 0;
        int need = 4 + (ride ? 2 : 0);
        if (g.bucks + g.money < need || !can_pay_small(g, 4)) {
            earn_a_little();
            continue;
        }
        travel(CITY_KORSO);
        keep_fed();
        if (!shop_hours(g.hour)) wait_at(DOOR_BARBER, 8);
        visit(DOOR_BARBER);
        if (g.days_to_shave == 4) {
            show("shaved");
            return;
        }
    }
    give_up("never shaved");
}

// Passes until the next hour step (the pass that makes it counted as 1),
// by day with no step requested.
int passes_to_hour_step() { return (24 - g.tick) + 24 * (23 - g.hour_units); }

// At 11:00 the soup kitchen opens in the very pass in which the last of the
// morning's alcohol wears off: a player who is already facing its door then
// is fed before he can collapse.
void soup_at_opening() {
    wait_at(DOOR_SOUP_KITCHEN, 11, false);
    if (g.face_timer != 0) finish_facing();
    while (passes_to_hour_step() > 13) passes(1);
    key_up();
    passes(26);
}

// Single tickets up to `want`; with money to spare, five of them and then
// the week ticket the booth offers a shaved regular.
void buy_tickets(int want) {
    bool week = g.money >= 100 && g.metro_ticket_days <= 1 && shaved(g);
    if (week) want = 5;
    while (g.metro_tickets < want && g.metro_tickets < 5 && (g.bucks >= 2 || g.money >= 12)) {
        int before = g.metro_tickets;
        use_here(DOOR_TICKET_BOOTH);
        if (g.metro_tickets == before) break;
    }
    if (week && g.metro_tickets == 5) {
        want_week_ticket = true;
        use_here(DOOR_TICKET_BOOTH);
        want_week_ticket = false;
        if (g.metro_ticket_days == 7) show("week ticket");
    }
}

int cash() { return g.bucks + g.money + g.coins / 10; }

// Kontula: the empty bottle back, the soup kitchen at its opening, bones
// into bottles into coins, a night at the hotel and bones again in the
// morning until a shave is paid for.
void first_days() {
    use_here(DOOR_STORE);
    soup_at_opening();
    keep_fed();
    show("soup kitchen");
    bones_for_bottles(19);
    show("bones");
    keep_fed(8);
    if (cash() >= 2) sleep_at(DOOR_HOTEL);
    while (cash() < 5 && g.hour < 12) {
        int before = cash();
        bones_for_bottles(12);
        if (cash() == before) break;
    }
    show("morning bones");
    keep_fed(6);
    travel(CITY_KORSO);
    shave();
}

// Korso's day jobs: the bar at 10:00 when there is time, HI TEST at 14:00,
// or the kitchen door of CHEZ FRANCOIS at 16:00 when HI TEST is missed.
void korso_shifts() {
    if (g.hour <= 10) {
        wait_at(DOOR_BAR, 11);
        use_here(DOOR_BAR);
        show("bar shift");
        keep_fed(6);
    }
    if (g.hour <= 13) {
        wait_at(DOOR_HI_TEST, 15);
        use_here(DOOR_HI_TEST);
        show("hi test shift");
    } else if (g.hour <= 16) {
        wait_at(DOOR_CF_EMPLOYEES, 17);
        use_here(DOOR_CF_EMPLOYEES);
        show("chez francois shift");
    }
    keep_fed(8);
}

// A night in Korso: OK ROOMS when it can be rented, else awake.
void korso_night() {
    if (g.housing != 2 && g.money >= 10) use_here(DOOR_OK_ROOMS);
    if (g.housing == 2) {
        keep_fed(5);
        sleep_at(DOOR_OK_ROOMS);
        return;
    }
    keep_fed(10);
    wait_at(DOOR_BARBER, 8);
}

void home_for_the_night();

// A day at City High; a shave in the evening when it runs out tonight.
void school_day() {
    if (!shaved(g)) shave();
    if (wait_at(DOOR_HIGH_SCHOOL, 9)) {
        use_here(DOOR_HIGH_SCHOOL);
        show("school");
    }
    keep_fed(6);
    if (g.days_to_shave <= 1 && g.hour <= 18) shave();
    home_for_the_night();
}

// The night in Korso's OK ROOMS, next door to the barber and beyond the
// tax man's streets; a $2 hotel while the rooms cannot be paid; awake when
// not even that can be.
void home_for_the_night() {
    if (g.housing != 2 && g.money >= 10 && (g.money >= 20 || g.high_school < 3)) {
        travel(CITY_KORSO);
        use_here(DOOR_OK_ROOMS);
    }
    keep_fed(6);
    if (g.housing == 2) {
        travel(CITY_KORSO);
        sleep_at(DOOR_OK_ROOMS);
    } else if (can_pay_small(g, 2)) {
        if (g.city == CITY_KORSO) travel(CITY_KONTULA);
        sleep_at(DOOR_HOTEL);
    } else {
        keep_fed(10);
        while (!night_hours(g.hour)) passes(100);
        while (night_hours(g.hour)) {
            keep_fed(3);
            passes(100);
        }
    }
}

// Money lying about in the last two cities is the tax man's: every whole
// $10,000 goes into the fund at once. Near the end the money is kept, so
// that it passes $999,999.
bool won() { return g.win_state != 0; }

void invest(int until_hour = -1) {
    if (g.college < 3) return;
    while (!won() && g.money >= 10000 && g.money + g.daily_income + 5000 <= 999999 && g.hour != until_hour) {
        int before = g.money;
        use_here(DOOR_MUTUAL_FUNDS);
        if (g.money == before) break;
        show("invested");
    }
}

// One day from OK ROOMS: a shave first when it has run out, then the work
// the schooling allows: City Industries at 8:00 until there is money for a
// class at the State College at 10:00, and with the degree the Executive
// Towers at 8:00.
void work_day() {
    if (g.days_to_shave == 0) shave();
    if (g.college >= 3) {
        travel(CITY_KULOSAARI);
        invest(9);  // what the morning leaves time for; the rest after work
        if (wait_at(DOOR_EXECUTIVE_TOWERS, 9)) {
            use_here(DOOR_EXECUTIVE_TOWERS);
            show("towers");
        }
        if (won()) return;
        invest();
    } else if (g.money >= 110 && g.hour <= 10) {
        buy_tickets(2);
        if (wait_at(DOOR_COLLEGE, 11)) {
            use_here(DOOR_COLLEGE);
            show("college");
        }
    } else if (g.hour <= 8) {
        if (wait_at(DOOR_CITY_INDUSTRIES, 9)) {
            use_here(DOOR_CITY_INDUSTRIES);
            show("city industries");
        }
    }
    buy_tickets(3);
    // A shave that runs out tonight is renewed this evening, while the
    // barber is still open, so that the morning is free for work.
    if (g.days_to_shave <= 1 && g.hour <= 18 && g.bucks + g.money >= 8 && can_pay_small(g, 4)) shave();
    home_for_the_night();
}

// The end of a script: what it checks, Escape and a clean exit; printed
// after its description.
int finish(const std::string &check, const std::string &header) {
    note(check);
    key("escape", SDLK_ESCAPE);
    note("pass 1");
    note("expect exited 0");
    printf("%s", header.c_str());
    for (const std::string &line : script) printf("%s\n", line.c_str());
    fprintf(stderr, "win-route: %ld passes\n", total_passes);
    return 0;
}

// kerbwick-win-route SEED bag: the first days, then Korso's day jobs until
// there is $10 in money, and the big bag bought at Kontula's store.
int bag_game(unsigned seed) {
    first_days();
    korso_shifts();
    korso_night();
    while (g.money < 12) {
        if (g.days_to_shave == 0) shave();
        korso_shifts();
        korso_night();
    }
    buy_tickets(1);
    travel(CITY_KONTULA);
    if (g.bottles > 0) use_here(DOOR_STORE);  // the bottles back first: a bag is offered only then
    want_bag = true;
    use_here(DOOR_STORE);
    want_bag = false;
    if (g.bag_capacity != 40) give_up("no bag");
    show("bag");
    passes(50);
    return finish("expect bag_capacity 40",
                  "# The first days of a game, written by kerbwick-win-route " + std::to_string(seed) + " bag\n"
                  "# (tests/replays/win_route.cpp): Korso's day jobs until there is $10 in\n"
                  "# money, then at Kontula's store the bottles back and the ULTRAMEGA bag\n"
                  "# bought with Y. The clock advances 60 ms a pass while he walks.\n");
}

}  // namespace

int main(int argc, char **argv) {
    unsigned seed = argc > 1 ? static_cast<unsigned>(strtoul(argv[1], nullptr, 10)) : 1;
    headless::install();
    headless::queue_key(SDLK_RETURN);  // the title
    if (game_startup(g, seed) != 0) give_up("the game did not start");
    script.push_back("seed " + std::to_string(seed));

    show("start");
    if (argc > 2 && std::string(argv[2]) == "bag") return bag_game(seed);
    first_days();
    korso_shifts();
    korso_night();
    // Enough for the school days, then shaved in the morning, a day's work
    // and the evening ride to Espoo.
    while (cash() < 25) {
        if (g.days_to_shave == 0) shave();
        korso_shifts();
        korso_night();
    }
    shave();
    korso_shifts();
    buy_tickets(2);
    travel(CITY_ESPOO);
    sleep_at(DOOR_HOTEL);
    while (g.high_school < 3) school_day();
    show("diploma");
    while (!won()) work_day();
    show("won");
    const int won_day = g.day_number;
    const long won_pass = total_passes;
    // The credits roll to their end; then he leaves the game.
    passes(2400);
    return finish("expect win_state 2",
                  "# A whole game, from the title to the end of the credits, written by\n"
                  "# kerbwick-win-route " + std::to_string(seed) + " (tests/replays/win_route.cpp); see that file.\n"
                  "# Won on day " + std::to_string(won_day) + " after " + std::to_string(won_pass) +
                  " passes. The clock advances 60 ms a pass while\n"
                  "# he walks (a busy machine) and 20 ms while he stands.\n");
}
