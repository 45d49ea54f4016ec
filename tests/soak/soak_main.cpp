// kerbwick-soak PASSES SEED [WATCH_RSS [leak]]: the real game, headless, for
// many passes of seeded random play — random keys, and every few hundred
// passes an errand drawn from a shuffled deck: a door with money in hand, the
// store's bag offer, the week ticket at a booth, a night at the bar, a night
// of drinking on the park bench, a metro trip from a route map, a loss, a
// win, a window-close request or Escape. Close requests go to every screen:
// the title, the street, the message windows, the game-over screen and the
// credits. When the game ends (Escape or a close) the soak starts a fresh one.
//
// After every pass it checks that every counter stays in its range, every
// frame index in its table, and that the count of live pictures is back at
// its start value (a city load frees what it replaces, a window what it
// loaded) — a check that works under the sanitizers too. At the end it prints
// which screens and places it reached and fails when one was never reached.
// With "leak" it forgets one picture at every message window, to show that
// the count sees it.
#include "headless.h"

#include "tables/city_tables.h"
#include "city/metro.h"
#include "shell/assets.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "platform/platform.h"
#include "record/fields.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Every picture the game makes or frees passes through these (the link wraps
// the library calls), so the soak knows how many are alive.
namespace {
long g_live_surfaces = 0;
long g_street_loads = 0;  // day backgrounds loaded: the start-ups and every city load
}
extern "C" {
SDL_Surface *__real_IMG_Load(const char *file);
SDL_Surface *__real_SDL_DisplayFormat(SDL_Surface *surface);
SDL_Surface *__real_TTF_RenderText_Solid(TTF_Font *font, const char *text, SDL_Color fg);
SDL_Surface *__real_TTF_RenderUTF8_Solid(TTF_Font *font, const char *text, SDL_Color fg);
SDL_Surface *__real_SDL_CreateRGBSurface(Uint32 flags, int w, int h, int depth, Uint32 r, Uint32 g, Uint32 b,
                                         Uint32 a);
void __real_SDL_FreeSurface(SDL_Surface *surface);

static SDL_Surface *counted(SDL_Surface *s) {
    if (s) ++g_live_surfaces;
    return s;
}
SDL_Surface *__wrap_IMG_Load(const char *file) {
    if (strstr(file, "gfx/bg_city") && !strstr(file, "_night")) ++g_street_loads;
    return counted(__real_IMG_Load(file));
}
SDL_Surface *__wrap_SDL_DisplayFormat(SDL_Surface *surface) { return counted(__real_SDL_DisplayFormat(surface)); }
SDL_Surface *__wrap_TTF_RenderText_Solid(TTF_Font *font, const char *text, SDL_Color fg) {
    return counted(__real_TTF_RenderText_Solid(font, text, fg));
}
SDL_Surface *__wrap_TTF_RenderUTF8_Solid(TTF_Font *font, const char *text, SDL_Color fg) {
    return counted(__real_TTF_RenderUTF8_Solid(font, text, fg));
}
SDL_Surface *__wrap_SDL_CreateRGBSurface(Uint32 flags, int w, int h, int depth, Uint32 r, Uint32 g, Uint32 b,
                                         Uint32 a) {
    return counted(__real_SDL_CreateRGBSurface(flags, w, h, depth, r, g, b, a));
}
void __wrap_SDL_FreeSurface(SDL_Surface *surface) {
    if (surface) --g_live_surfaces;
    __real_SDL_FreeSurface(surface);
}
}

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
    c.expect(g.bg_day() && g.street_length == g.bg_day()->w, "street_length is the day background's width", g.street_length);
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
    c.expect(g.buck_icon_x >= 280 && (!g.status_panel() || g.buck_icon_x < g.status_panel()->w), "buck_icon_x on the panel", g.buck_icon_x);
    c.expect(g.black_seconds_asked == 0, "every black second asked for is shown within its pass", g.black_seconds_asked);
    c.expect(g.speed_x == 0 || g.speed_x == 130 || g.speed_x == -80 || g.speed_x == -50, "speed_x a walking speed", g.speed_x);
    // Every value a save keeps within the range its row of the field table
    // gives it, the ranges a save is refused outside of.
    std::string odd = first_value_out_of_range(g);
    c.expect(odd.empty(), ("a saved value within its range: " + odd).c_str(), 0);
}

// What the soak must reach, in the order of the table it prints.
enum Reach {
    R_TITLE, R_DAY, R_NIGHT,
    R_KONTULA, R_KORSO, R_ESPOO, R_KULOSAARI, R_SECOND_SKY, R_SECOND_SKY_ELSEWHERE,
    R_BAG_OFFER, R_TICKET_OFFER, R_BAR_MEETING, R_DEATH_NOTICE, R_BAG_BOUGHT, R_TICKET_BOUGHT,
    R_GAME_OVER, R_WIN,
    R_CLOSE_TITLE, R_CLOSE_STREET, R_CLOSE_WINDOW, R_CLOSE_GAME_OVER, R_CLOSE_CREDITS,
    R_ESCAPE_STREET, R_FRESH_GAME,
    R_PAUSED, R_HELP,
    R_COUNT
};
const char *const kReachNames[R_COUNT] = {
    "title screen", "street by day", "street by night",
    "Kontula", "Korso", "Espoo", "Kulosaari", "Espoo's second sky", "second sky in another city",
    "window: bag offer", "window: ticket offer", "window: bar meeting", "window: death notice",
    "bag bought", "week ticket bought",
    "game-over screen (a loss)", "win: credits roll",
    "close request sent: title", "close request sent: street", "close request sent: message window",
    "close request sent: game-over screen", "close request sent: credits roll",
    "Escape on the street", "game ended, fresh game started",
    "paused street", "help card over the street",
};
long reached[R_COUNT];

// The soak's own view of the modal screens, told by the game as they open.
GameState *g_game = nullptr;
bool g_leak = false;
int g_window_kind = -1;  // the message window open now, or -1
long g_windows_opened = 0, g_game_overs = 0;

void on_modal_open(int screen, int kind) {
    if (screen == SCREEN_TITLE) {
        ++reached[R_TITLE];
    } else if (screen == SCREEN_GAME_OVER) {
        ++reached[R_GAME_OVER];
        if (g_game_overs++ % 2 == 0) {  // every other game-over screen first gets a close request
            headless::clear_queue();
            headless::queue_close();
            ++reached[R_CLOSE_GAME_OVER];
        }
    } else if (screen == MODAL_WINDOW) {
        g_window_kind = kind;
        switch (kind) {
        case window_kind(WINDOW_BAG_OFFER): ++reached[R_BAG_OFFER]; break;
        case window_kind(WINDOW_TICKET_OFFER): ++reached[R_TICKET_OFFER]; break;
        case window_kind(WINDOW_BAR_MEETING): ++reached[R_BAR_MEETING]; break;
        case window_kind(WINDOW_ALCOHOL_DEATH): ++reached[R_DEATH_NOTICE]; break;
        default: break;
        }
        if (g_windows_opened++ % 3 == 0) {  // every third window first gets a close request
            headless::clear_queue();
            headless::queue_close();
            ++reached[R_CLOSE_WINDOW];
        }
        if (g_leak) load_image("gfx/coin.png");  // forgotten on purpose
    }
}

// After the game's own end (which frees every picture and font it made):
// the libraries too, so that a fresh start begins from nothing.
void end_libraries() {
    TTF_Quit();
    SDL_Quit();
}

// A few pixels of a sky, to tell the second sky from the first.
unsigned long sky_sample(SDL_Surface *sky) {
    if (!sky || SDL_LockSurface(sky) != 0) return 0;
    unsigned long sum = 0;
    const Uint8 *px = static_cast<const Uint8 *>(sky->pixels);
    for (int i = 1; i <= 16; ++i) {
        int x = sky->w * i / 17, y = sky->h * i / 17;
        sum = sum * 31 + *reinterpret_cast<const Uint32 *>(px + y * sky->pitch + x * 4);
    }
    SDL_UnlockSurface(sky);
    return sum;
}

const DoorEntry *find_door(int city, int id) {
    std::vector<const DoorEntry *> found;
    for (int i = 0; i < kDoorCounts[city]; ++i)
        if (kDoorTables[city][i].id == id) found.push_back(&kDoorTables[city][i]);
    return found.empty() ? nullptr : found[roll(static_cast<int>(found.size()))];
}

// Stand in the middle of a door and face it: its handler runs 12 passes later.
void face_door(GameState &g, const DoorEntry &d) {
    g.player_x = static_cast<int16_t>((d.lo + d.hi) / 2 - PLAYER_FRAME_W / 2);
    headless::queue_key(SDLK_UP);
}

void go_to_city(GameState &g, int city) {
    if (g.city == city) return;
    load_city(g, city, 0);
    show_black_seconds(g);
}

enum Errand { E_DOOR, E_BAG, E_TICKET, E_BAR, E_BENCH, E_TRIP, E_LOSS, E_CLOSE, E_ESCAPE, E_NIGHT, E_WIN, E_PAUSE, E_COUNT };
const Errand kDeck[] = {E_DOOR, E_DOOR, E_DOOR, E_BAG, E_BAG, E_TICKET, E_TICKET, E_BAR, E_BAR, E_BENCH,
                        E_BENCH, E_TRIP, E_TRIP, E_LOSS, E_CLOSE, E_ESCAPE, E_NIGHT, E_WIN, E_PAUSE, E_PAUSE};

struct Soak {
    GameState &g;
    Checker &c;
    std::vector<Errand> deck;
    long quiet_until = 0;        // no random keys while an errand plays out
    long resume_at = -1;         // the pass at which a paused game is played on
    long end_credits_at = -1;    // the pass at which a won game is ended
    long credits_ended = 0;
    long title_closes = 0;
    int trips = 0, doors = 0, losses = 0;

    // The street's random keys: Escape comes only from the errands.
    void random_key() {
        const SDLKey keys[7] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN, SDLK_n, SDLK_y};
        headless::queue_key(keys[roll(7)]);
    }

    void end_game(bool close, int reach_close) {
        headless::clear_queue();
        if (close) {
            headless::queue_close();
            ++reached[reach_close];
        } else {
            headless::queue_key(SDLK_ESCAPE);
            if (reach_close == R_CLOSE_STREET) ++reached[R_ESCAPE_STREET];
        }
    }

    void errand() {
        if (deck.empty()) {
            deck.assign(std::begin(kDeck), std::end(kDeck));
            std::shuffle(deck.begin(), deck.end(), rng);
        }
        Errand e = deck.back();
        deck.pop_back();
        if (g.win_state != 0 || g.player_busy != 0) return;  // the credits, or a place, hold the street
        quiet_until = c.pass + 400;
        switch (e) {
        case E_DOOR: {  // walk up to a door with money in hand
            face_door(g, kDoorTables[g.city][roll(kDoorCounts[g.city])]);
            g.money = roll(3) == 0 ? roll(30000) : roll(200);
            g.money_dirty = 1;
            g.days_to_shave = roll(2) * 4;
            g.alcohol = roll(2) ? 0 : g.alcohol;
            g.alcohol_dirty = 1;
            g.metro_tickets = roll(6);
            g.tickets_dirty = 1;
            if (roll(4) == 0) g.high_school = g.college = 3;
            ++doors;
            break;
        }
        case E_BAG:  // the store, with no bottles and ten dollars or a little more
            go_to_city(g, CITY_KONTULA);
            face_door(g, *find_door(CITY_KONTULA, DOOR_STORE));
            g.bottles = 0;
            g.bag_capacity = 5;
            g.money = 10 + roll(10);
            g.money_dirty = g.bottles_dirty = 1;
            ++doors;
            break;
        case E_TICKET:  // a shaved regular with five tickets at a booth
            face_door(g, *find_door(g.city, DOOR_TICKET_BOOTH));
            g.metro_tickets = 5;
            g.days_to_shave = 4;
            g.metro_ticket_days = roll(3) == 0 ? 3 : 0;
            g.money = roll(4) == 0 ? 39 : 40 + roll(20);
            g.money_dirty = g.tickets_dirty = 1;
            ++doors;
            break;
        case E_BAR:  // a paid night visit to the bar in Korso
            go_to_city(g, CITY_KORSO);
            face_door(g, *find_door(CITY_KORSO, DOOR_BAR));
            g.hour = 22;
            g.money = 10 + roll(20);
            g.money_dirty = 1;
            ++doors;
            break;
        case E_BENCH:  // an even night on the park bench, well drunk already
            go_to_city(g, CITY_KONTULA);
            face_door(g, *find_door(CITY_KONTULA, DOOR_PARK_BENCH));
            g.day_number += g.day_number % 2;
            g.hour = 1;
            g.alcohol = 15;
            g.energy = std::max(g.energy, 10);
            g.alcohol_dirty = g.energy_dirty = 1;
            quiet_until = c.pass + 800;
            ++doors;
            break;
        case E_TRIP: {  // a route-map box to a city of the soak's choosing
            const int boxes[4] = {DOOR_TO_KONTULA, DOOR_TO_KORSO, DOOR_TO_ESPOO, DOOR_TO_KULOSAARI};
            const DoorEntry *d = find_door(g.city, boxes[roll(4)]);
            if (!d) d = find_door(g.city, DOOR_TO_ESPOO);
            if (!d) break;
            face_door(g, *d);
            g.metro_tickets = 1 + roll(4);
            g.tickets_dirty = 1;
            ++trips;
            break;
        }
        case E_LOSS:  // both meters run dry
            g.energy = 0;
            g.alcohol = 0;
            g.energy_dirty = g.alcohol_dirty = 1;
            ++losses;
            break;
        case E_CLOSE:
            end_game(true, R_CLOSE_STREET);
            break;
        case E_ESCAPE:
            end_game(false, R_CLOSE_STREET);
            break;
        case E_NIGHT:  // a place moves the clock into the night
            g.hour = 21 + roll(3);
            g.hour_advance_requested = 1;
            break;
        case E_PAUSE:  // P, F1 or the window's focus lost; played on a while later
            switch (roll(3)) {
            case 0: headless::queue_key(SDLK_p); break;
            case 1: headless::queue_key(SDLK_F1); break;
            default: headless::queue_focus_lost(); break;
            }
            resume_at = c.pass + 20 + roll(200);
            quiet_until = c.pass;  // random keys go on meanwhile: a paused game drops them
            break;
        case E_WIN:  // the credits roll a while, then the game is closed or quit
            g.money = 999999 + roll(5000);
            g.money_dirty = 1;
            end_credits_at = c.pass + 300;
            break;
        default:
            break;
        }
    }

    void before_pass() {
        if (c.pass >= quiet_until && roll(30) == 0) random_key();
        if (c.pass % 300 == 0) errand();
        if (roll(1500) == 0 && g.win_state == 0 && g.player_busy == 0) {  // the police's way to Kontula, or a ride
            load_city(g, roll(CITY_COUNT), 0);
            show_black_seconds(g);
            g.player_x = static_cast<int16_t>(roll(g.street_length - PLAYER_FRAME_W));
        }
        if (c.pass == resume_at && g.paused) {
            if (g.help_shown) headless::queue_key(SDLK_SPACE);  // closes the card (and plays on, from play)
            if (!g.help_then_play) headless::queue_key(SDLK_p);
        }
        if (c.pass == end_credits_at && g.win_state == 2) {
            end_game(credits_ended++ % 2 == 0, R_CLOSE_CREDITS);  // a close first, then Escape
        }
    }
};

}  // namespace

int main(int argc, char **argv) {
    long passes = argc > 1 ? std::atol(argv[1]) : 20000;
    unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    bool watch_memory = argc > 3 ? std::atoi(argv[3]) != 0 : true;
    g_leak = argc > 4 && std::strcmp(argv[4], "leak") == 0;
    setvbuf(stdout, nullptr, _IOLBF, 0);  // a leak report at exit must not swallow the table
    rng.seed(seed);

    headless::install();
    // A modal screen waiting for a key gets one; an offer is taken up more
    // often than not.
    headless::set_modal_idle_handler([] {
        bool offer = g_window_kind == window_kind(WINDOW_BAG_OFFER) || g_window_kind == window_kind(WINDOW_TICKET_OFFER);
        const SDLKey answers[3] = {SDLK_n, SDLK_ESCAPE, SDLK_y};
        headless::queue_key(offer && roll(3) != 0 ? SDLK_y : answers[roll(3)]);
    });
    set_modal_open_hook(on_modal_open);
    static GameState g;
    g_game = &g;
    Checker c;
    Soak soak{g, c, {}};

    // Start (or start again): every other title first gets a close request.
    // A start that a close ends is started once more.
    long surfaces_at_start = -1, restarts = 0;
    auto start = [&]() -> bool {
        for (int attempt = 0; attempt < 2; ++attempt) {
            headless::clear_queue();
            plat_clear_end_request();  // the last game's close is spent
            if (soak.title_closes++ % 2 == 0) {
                headless::queue_close();
                ++reached[R_CLOSE_TITLE];
            }
            headless::queue_key(SDLK_RETURN);
            int rc = game_startup(g, seed + static_cast<unsigned>(restarts));
            if (rc == 0 && !g.quit_requested) {
                if (surfaces_at_start < 0) surfaces_at_start = g_live_surfaces;
                c.expect(g_live_surfaces == surfaces_at_start, "every fresh start holds as many pictures as the first", g_live_surfaces);
                return true;
            }
            if (!g.quit_requested) return false;  // it did not start, and nobody asked it to stop
            game_shutdown(g);
            end_libraries();
        }
        return false;
    };
    if (!start()) {
        printf("the game did not start\n");
        return 1;
    }

    long rss_early = 0;
    SDL_Surface *first_sky = g.sky_day();
    unsigned long first_sky_sample = sky_sample(g.sky_day()), sky_now = first_sky_sample;
    for (c.pass = 1; c.pass <= passes; ++c.pass) {
        soak.before_pass();
        int street_before = g.street_length;
        int bag_before = g.bag_capacity, ticket_days_before = g.metro_ticket_days;
        bool was_paused = g.paused != 0;
        int tick_before = g.tick;
        float dt_before = g.frame_dt;
        g_window_kind = -1;
        if (!run_pass(g)) {
            c.expect(g.quit_requested == 1, "the loop ends only when asked to", 0);
            // The game ended: a fresh one, from the title, with nothing left over.
            game_shutdown(g);
            c.expect(g_live_surfaces == 0, "the game's end frees every picture", g_live_surfaces);
            end_libraries();
            ++reached[R_FRESH_GAME];
            ++restarts;
            if (!start()) {
                printf("pass %ld: the game did not start again\n", c.pass);
                return 1;
            }
            first_sky = g.sky_day();
            sky_now = first_sky_sample;
            continue;
        }
        check(g, c, street_before);
        if (was_paused && g.paused) {  // a paused pass runs none of the game's phases
            c.expect(g.tick == tick_before, "the clock stands still while paused", g.tick - tick_before);
            c.expect(g.frame_dt == dt_before, "no frame time is measured while paused", 0);
            ++reached[g.help_shown ? R_HELP : R_PAUSED];
        }
        c.expect(g_live_surfaces == surfaces_at_start, "pictures alive after the pass as many as at the start", g_live_surfaces - surfaces_at_start);

        if (g.sky_day() != first_sky) {
            first_sky = g.sky_day();
            sky_now = sky_sample(g.sky_day());
        }
        bool second_sky = sky_now != first_sky_sample;
        ++reached[R_KONTULA + g.city];
        if (second_sky) ++reached[g.city == CITY_ESPOO ? R_SECOND_SKY : R_SECOND_SKY_ELSEWHERE];
        if (g.win_state == 2) ++reached[R_WIN];
        else ++reached[(g.hour >= 21 || g.hour <= 5) ? R_NIGHT : R_DAY];
        if (bag_before != 40 && g.bag_capacity == 40) ++reached[R_BAG_BOUGHT];
        if (ticket_days_before != 7 && g.metro_ticket_days == 7) ++reached[R_TICKET_BOUGHT];
        if (c.pass == passes / 4) rss_early = resident_kb();
    }
    long rss_late = resident_kb();

    printf("%ld passes, seed %u: %d errand doors, %d trips, %d losses, %ld streets loaded, %ld windows, %ld fresh games;"
           " %ld pictures alive throughout; memory %ld kB -> %ld kB\n",
           passes, seed, soak.doors, soak.trips, soak.losses, g_street_loads, g_windows_opened, restarts,
           surfaces_at_start, rss_early, rss_late);
    printf("reached                                  passes or times\n");
    for (int r = 0; r < R_COUNT; ++r) {
        printf("  %-38s %ld%s\n", kReachNames[r], reached[r], reached[r] ? "" : "   NEVER REACHED");
        c.expect(reached[r] > 0, kReachNames[r], 0);
    }
    if (watch_memory) c.expect(rss_late - rss_early < 24 * 1024, "memory does not grow", rss_late - rss_early);
    game_shutdown(g);
    c.expect(g_live_surfaces == 0, "the game's end frees every picture", g_live_surfaces);
    printf("%d passed, %d failed\n", c.failures == 0 ? 1 : 0, c.failures);
    return c.failures == 0 ? 0 : 1;
}
