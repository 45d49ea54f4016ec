// kerbwick-mutated-saves COUNT SEED [PASSES]: saved games changed at random
// and written again whole, their length and checksum right, so that each
// reaches the check of the values. Every changed save must be refused in one
// line that names a value, or continued and played PASSES passes (200) of
// random keys with every saved value within its range after every pass; a
// close request sent to one in eight continued games must end it within a
// few passes, whatever it was waiting for.
//
// The saves changed are taken from seeded random play (every city, by day
// and by night, with windows, pauses, a loss and a win) and from the
// recorded replays' saved game. A change is a value at the end of its range
// or just beyond it, any value of its type, a value within its range, a
// float that is no number, a text too long or not a number, pixels cut or
// flipped, a value taken away or one added. Under the sanitizers an
// overflow or a stray read ends the run with a report; a wait without end
// is the test's timeout.
#include "headless.h"

#include "city/metro.h"
#include "loop/game_start.h"
#include "loop/main_loop.h"
#include "session/saves.h"
#include "platform/platform.h"
#include "tables/random.h"
#include "platform/system.h"
#include "record/fields.h"
#include "record/save_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937_64 rng;

int64_t roll(int64_t n) { return n <= 0 ? 0 : static_cast<int64_t>(rng() % static_cast<uint64_t>(n)); }

GameState *g_game = nullptr;

// The game as start-up left it, pictures aside, and the pixels start-up
// painted: each changed save is continued on it, as a player continues one.
struct Fresh {
    PlayState play;
    PanelCache panel;
    TellState tell;
    RuleEvents events;
};

bool start(GameState &g, unsigned seed, Fresh &fresh, SaveKeeper &k) {
    headless::clear_queue();
    plat_clear_end_request();
    headless::queue_key(SDLK_RETURN);
    if (game_startup(g, seed) != 0 || g.quit_requested) return false;
    saves_ready(k, g);
    fresh = Fresh{g, g, g, g};
    return true;
}

void stop(GameState &g) {
    game_shutdown(g);
    TTF_Quit();
    SDL_Quit();
}

// Whether the pictures are still those start-up loaded (the first city's
// street, the first sky): a game continued in another city loads its own.
bool pictures_as_started(const GameState &g) {
    return g.day_street == street_picture(CITY_KONTULA, false) && g.day_sky == PIC_SKY;
}

void put_pixels_back(SDL_Surface *s, const std::vector<uint32_t> &pixels, int w, int h) {
    if (!s || s->w != w || s->h != h || s->format->BytesPerPixel != 4) return;
    for (int y = 0; y < h; ++y)
        memcpy(static_cast<uint8_t *>(s->pixels) + static_cast<size_t>(y) * s->pitch, &pixels[static_cast<size_t>(y) * w],
               static_cast<size_t>(w) * 4);
}

void back_to_start(GameState &g, const Fresh &fresh, const SaveKeeper &k) {
    static_cast<PlayState &>(g) = fresh.play;
    static_cast<PanelCache &>(g) = fresh.panel;
    static_cast<TellState &>(g) = fresh.tell;
    static_cast<RuleEvents &>(g) = fresh.events;
    g.paused = g.help_shown = g.help_then_play = g.pause_drawn = 0;
    g.under_pause.clear();
    put_pixels_back(g.status_panel(), k.base.panel, k.base.panel_w, k.base.panel_h);
    put_pixels_back(g.image_of(g.player_sheet), k.base.player, k.base.player_w, k.base.player_h);
}

void random_key() {
    const SDLKey keys[9] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN, SDLK_n, SDLK_y, SDLK_UP, SDLK_p};
    headless::queue_key(keys[roll(9)]);
}

// What no range says but play always keeps: he walks the street drawn for
// his city, the frame he stands in is one of his sheet's.
std::string impossible(const GameState &g) {
    std::string odd = first_value_out_of_range(g);
    if (!odd.empty()) return odd;
    if (!g.bg_day() || g.street_length != g.bg_day()->w)
        return "street_length " + std::to_string(g.street_length) + " on a street drawn " +
               std::to_string(g.bg_day() ? g.bg_day()->w : 0) + " wide";
    if (g.anim_frame >= static_cast<int>(g.player_sheet.frames.size())) return "anim_frame beyond the sheet";
    return "";
}

// ---- the saves to change: random play, saved every so often ----

void collect(GameState &g, SaveKeeper &k, std::vector<std::string> &saves, int wanted) {
    long pass = 0;
    while (static_cast<int>(saves.size()) < wanted && pass < 200000) {
        ++pass;
        if (roll(8) == 0) random_key();
        if (roll(900) == 0 && g.win_state == 0 && g.player_busy == 0) {  // a ride elsewhere
            load_city(g, static_cast<int>(roll(CITY_COUNT)), 0);
            show_black_seconds(g);
            g.player_x = static_cast<int16_t>(roll(g.street_length - PLAYER_FRAME_W));
        }
        if (roll(3000) == 0) {  // rich, or worn out
            if (roll(2)) g.money = 999990 + static_cast<int32_t>(roll(20));
            else g.energy = g.alcohol = 0;
            g.money_dirty = g.energy_dirty = g.alcohol_dirty = 1;
        }
        if (roll(2000) == 0) {  // a place moves the clock into the night
            g.hour = 21 + static_cast<int32_t>(roll(3));
            g.hour_advance_requested = 1;
        }
        if (!run_pass(g)) return;
        if (pass % 389 == 0) {
            save::About about{"a0b1c2d3e4f5a6b7", static_cast<uint64_t>(pass), 1700000000, plat_ticks(), 0};
            saves.push_back(save::encode(g, about, k.base));
        }
    }
}

// ---- the changes ----

double pick_number(const Field *row, bool is_float) {
    const double lo = row ? row->lo : -1e9, hi = row ? row->hi : 1e9;
    switch (roll(12)) {
    case 0: return lo;
    case 1: return hi;
    case 2: return lo - 1;
    case 3: return hi + 1;
    case 4: return static_cast<double>(INT32_MIN);
    case 5: return static_cast<double>(INT32_MAX);
    case 6: return is_float ? -1e30 : static_cast<double>(static_cast<int64_t>(rng()));
    case 7: return 0;
    case 8: return is_float ? std::numeric_limits<double>::infinity() : -1;
    default: {  // within the range, where most accepted changes come from
        double span = hi - lo;
        double v = lo + std::floor(static_cast<double>(rng() % 1000001) / 1000000.0 * span);
        return is_float ? lo + static_cast<double>(rng() % 1000001) / 1000000.0 * span : v;
    }
    }
}

std::string change(save::Saved &s) {
    auto it = s.values.begin();
    std::advance(it, static_cast<long>(roll(static_cast<int64_t>(s.values.size()))));
    const std::string name = it->first;
    save::Value &v = it->second;
    const Field *row = field_named(name);
    switch (roll(24)) {
    case 0:
        s.values.erase(it);
        return name + " taken away";
    case 1:
        s.values["a_later_field"] = save::Value{save::Value::INT, static_cast<int64_t>(rng()), ""};
        return "a value of a later version added";
    default: break;
    }
    switch (v.type) {
    case save::Value::INT: {
        double d = pick_number(row, false);
        v.number = std::fabs(d) < 9.2e18 ? static_cast<int64_t>(d) : static_cast<int64_t>(rng());
        return name + " = " + std::to_string(v.number);
    }
    case save::Value::F32: {
        float f;
        if (roll(6) == 0) {
            f = std::nanf("");
        } else {
            f = static_cast<float>(pick_number(row, true));
        }
        uint32_t bits;
        memcpy(&bits, &f, sizeof bits);
        if (roll(10) == 0) bits = static_cast<uint32_t>(rng());
        v.number = bits;
        char text[64];
        snprintf(text, sizeof text, "%s = %g (bits %08x)", name.c_str(), static_cast<double>(f), bits);
        return text;
    }
    case save::Value::TEXT: {
        const char *texts[] = {"", "7", "23", "24", "-1", "99", "x", "12345678901234567890", "\t", "0"};
        v.bytes = texts[roll(10)];
        if (roll(5) == 0) v.bytes = std::string(static_cast<size_t>(roll(80)), static_cast<char>('0' + roll(10)));
        return name + " = \"" + v.bytes + "\"";
    }
    case save::Value::BLOB: {
        if (v.bytes.empty() || roll(3) == 0) {
            v.bytes = v.bytes.substr(0, static_cast<size_t>(roll(static_cast<int64_t>(v.bytes.size()) + 1)));
            return name + " cut";
        }
        size_t at = static_cast<size_t>(roll(static_cast<int64_t>(v.bytes.size())));
        v.bytes[at] = static_cast<char>(v.bytes[at] ^ (1 << roll(8)));
        return name + " a bit flipped at " + std::to_string(at);
    }
    }
    return name;
}

// The value a refusal names: "damaged (energy out of range)".
std::string named_value(const std::string &why) {
    size_t open = why.find('(');
    if (why.rfind("damaged", 0) != 0 || open == std::string::npos) return "";
    std::string name = why.substr(open + 1);
    name = name.substr(0, name.find_first_of(" )"));
    if (!name.empty() && name.back() == ':') name.pop_back();
    return name;
}

bool names_a_value(const std::string &why, const save::Saved &before) {
    const std::string name = named_value(why);
    return field_named(name) || before.values.count(name) || name == "save.game_id";
}

struct Tally {
    long refused = 0, continued = 0, ended_by_close = 0, ended_by_quit = 0, passes = 0, faults = 0;
    std::map<std::string, long> refused_by;
    void fault(const std::string &what) {
        if (++faults <= 20) printf("%s\n", what.c_str());
    }
};

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        printf("usage: kerbwick-mutated-saves COUNT SEED [PASSES]\n");
        return 2;
    }
    const long count = std::atol(argv[1]);
    const unsigned seed = static_cast<unsigned>(std::atol(argv[2]));
    const int passes = argc > 3 ? std::atoi(argv[3]) : 200;
    setvbuf(stdout, nullptr, _IOLBF, 0);
    rng.seed(seed);
    headless::install();
    // A window or the game-over screen waiting for a key gets one.
    headless::set_modal_idle_handler([] {
        const SDLKey answers[4] = {SDLK_n, SDLK_ESCAPE, SDLK_y, SDLK_RETURN};
        headless::queue_key(answers[roll(4)]);
    });
    static GameState g;
    g_game = &g;
    static SaveKeeper k;
    Fresh fresh;
    if (!start(g, seed, fresh, k)) {
        printf("the game did not start\n");
        return 1;
    }

    // The saves to change: random play, and the replays' own saved game.
    std::vector<std::string> originals;
    collect(g, k, originals, 40);
    std::string why;
    std::string recorded;
    if (sys::read_small_file(KERBWICK_SOURCE_DIR "/tests/replays/continued_game.sav", save::MAX_BYTES, recorded, why))
        originals.push_back(recorded);
    std::vector<save::Saved> bases;
    for (const std::string &bytes : originals) {
        save::Saved s;
        std::string fault = save::decode(bytes, s);
        if (fault.empty()) bases.push_back(s);
        else printf("a save of play itself refused: %s\n", fault.c_str());
    }
    stop(g);
    if (bases.size() < 10) {
        printf("only %zu saves to change\n", bases.size());
        return 1;
    }
    if (!start(g, seed, fresh, k)) return 1;

    Tally t;
    // The longest wait a save may ask for ends at once when the end is
    // asked (a signal, a close on a modal screen).
    g.black_seconds_asked = 4;
    const uint32_t waited_from = headless::now_ms();
    plat_request_end();
    show_black_seconds(g);
    if (headless::now_ms() - waited_from >= 1000 || g.black_seconds_asked != 0)
        t.fault("the black seconds went on after the end was asked: " + std::to_string(headless::now_ms() - waited_from) + " ms");
    stop(g);
    if (!start(g, seed, fresh, k)) return 1;
    // A save whose street is not as long as its city's, every other value
    // in range: refused when it is continued, before anything changes.
    for (const save::Saved &base : bases) {
        if (base.number("city", 0) != CITY_KONTULA) continue;
        save::Saved s = base;
        s.values["street_length"].number = g.street_length - 500;  // a street of another length
        s.values["player_x"].number = 100;
        s.values["camera_x"].number = 0;
        save::Saved read;
        std::string why = save::decode(save::encode_values(s), read);
        if (why.empty()) why = continue_game(k, g, read);
        if (why.find("street_length") == std::string::npos) t.fault("a street of another length continued: " + why);
        if (g.street_length != g.bg_day()->w) t.fault("the refused street's length was taken");
        break;
    }

    for (long n = 0; n < count; ++n) {
        save::Saved s = bases[static_cast<size_t>(roll(static_cast<int64_t>(bases.size())))];
        const save::Saved before = s;
        std::string what;
        for (int changes = 1 + static_cast<int>(roll(3)); changes > 0; --changes) what += (what.empty() ? "" : "; ") + change(s);
        const std::string bytes = save::encode_values(s);
        save::Saved read;
        std::string refused = save::decode(bytes, read);
        if (!refused.empty()) {
            ++t.refused;
            if (!names_a_value(refused, before)) t.fault("save " + std::to_string(n) + " (" + what + ") refused without naming a value: " + refused);
            ++t.refused_by[named_value(refused)];
            continue;
        }
        if (!pictures_as_started(g)) {
            stop(g);
            if (!start(g, seed + static_cast<unsigned>(n), fresh, k)) {
                printf("the game did not start again\n");
                return 1;
            }
        }
        back_to_start(g, fresh, k);
        refused = continue_game(k, g, read);
        if (!refused.empty()) {
            ++t.refused;
            if (!names_a_value(refused, before)) t.fault("save " + std::to_string(n) + " (" + what + ") not continued without naming a value: " + refused);
            ++t.refused_by[named_value(refused)];
            continue;
        }
        ++t.continued;
        std::string odd = impossible(g);
        if (!odd.empty()) t.fault("save " + std::to_string(n) + " (" + what + ") continued with " + odd);
        const int close_at = passes > 8 && roll(8) == 0 ? static_cast<int>(roll(passes - 8)) : -1;
        // A save of a quit asked for (the game writes none: its end saves
        // the game to go on) ends at the first pass.
        const bool quit_saved = read.number("quit_requested", 0) != 0;
        bool ended = false;
        for (int p = 0; p < passes && !ended; ++p) {
            if (roll(10) == 0) random_key();
            if (p == close_at) headless::queue_close();
            if (!run_pass(g)) {
                ended = true;
                if (quit_saved && p == 0)
                    ++t.ended_by_quit;
                else if (close_at < 0 || p > close_at + 3)
                    t.fault("save " + std::to_string(n) + " (" + what + ") ended at pass " + std::to_string(p) + " unasked");
                else
                    ++t.ended_by_close;
                break;
            }
            ++t.passes;
            odd = impossible(g);
            if (!odd.empty()) {
                t.fault("save " + std::to_string(n) + " (" + what + ") after pass " + std::to_string(p + 1) + ": " + odd);
                break;
            }
        }
        if (close_at >= 0 && !ended) t.fault("save " + std::to_string(n) + " (" + what + ") not ended by a close");
        if (ended || g.quit_requested) {
            stop(g);
            if (!start(g, seed + static_cast<unsigned>(n), fresh, k)) {
                printf("the game did not start again\n");
                return 1;
            }
        }
    }
    stop(g);
    printf("%ld changed saves from %zu saves of play: %ld refused, %ld continued (%ld passes played, %ld ended by a close "
           "request, %ld by a quit they held), %ld faults\n",
           count, bases.size(), t.refused, t.continued, t.passes, t.ended_by_close, t.ended_by_quit, t.faults);
    std::string named;
    for (const auto &[name, n] : t.refused_by) named += (named.empty() ? "" : ", ") + name + " " + std::to_string(n);
    printf("refused by the value named: %s\n", named.c_str());
    return t.faults == 0 ? 0 : 1;
}
