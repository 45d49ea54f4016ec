// Scenario scripts: parse and run them against the real start-up and main
// loop, headless, with a fake clock. See docs/scenarios.md for the format.
#include "scenario.h"

#include "headless.h"

#include "city/metro.h"
#include "record/fields.h"
#include "shell/language.h"
#include "platform/gamepad.h"
#include "platform/key_map.h"
#include "platform/settings.h"
#include "loop/main_loop.h"
#include "session/saves.h"
#include "session/session.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Command {
    int line = 0;
    std::string file;  // the included file the command comes from; empty for the script itself
    std::string name;
    std::vector<std::string> args;
};

// "line 12", or "setup.inc line 3" for a command of an included file.
std::string where(const Command &c) {
    return (c.file.empty() ? "" : c.file + " ") + "line " + std::to_string(c.line);
}

bool parse_number(const std::string &s, double &out) {
    if (s.empty()) return false;
    char *end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// A whole number from lo to hi; anything else, a number too large for a long long
// among them, is refused.
bool parse_whole(const std::string &s, long long &out, long long lo, long long hi) {
    if (s.empty()) return false;
    char *end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0' && errno == 0 && out >= lo && out <= hi;
}

// The largest count a script may ask for at once: more passes than any test
// needs, and few enough that the fake millisecond clock cannot wrap.
constexpr long long kMaxCount = 100000000;

bool key_by_name(const std::string &name, SDLKey &key, SDLMod &mod) {
    static const struct { const char *name; SDLKey key; SDLMod mod; } keys[] = {
        {"up", SDLK_UP, KMOD_NONE},         {"down", SDLK_DOWN, KMOD_NONE},
        {"left", SDLK_LEFT, KMOD_NONE},     {"right", SDLK_RIGHT, KMOD_NONE},
        {"escape", SDLK_ESCAPE, KMOD_NONE}, {"return", SDLK_RETURN, KMOD_NONE},
        {"n", SDLK_n, KMOD_NONE},           {"y", SDLK_y, KMOD_NONE},
        {"f11", SDLK_F11, KMOD_NONE},       {"alt+return", SDLK_RETURN, KMOD_LALT},
        {"p", SDLK_p, KMOD_NONE},           {"f1", SDLK_F1, KMOD_NONE},
        {"space", SDLK_SPACE, KMOD_NONE},   {"c", SDLK_c, KMOD_NONE},
        {"m", SDLK_m, KMOD_NONE},           {"a", SDLK_a, KMOD_NONE},
        {"d", SDLK_d, KMOD_NONE},
    };
    for (const auto &k : keys) {
        if (name == k.name) {
            key = k.key;
            mod = k.mod;
            return true;
        }
    }
    return false;
}

void push_window_event(SdlEventType type, SDLKey key, SDLMod mod) {
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
    ev.type = type;
    if (type == SDL_KEYDOWN) {
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = key;
        ev.key.keysym.mod = mod;
    }
    SDL_PushEvent(&ev);
}

// A game controller's input by name: the SDL 1.2 joystick events it makes
// (controller 0, SDL 2's game controller layout).
bool pad_events(const std::string &name, std::vector<SDL_Event> &out) {
    auto button = [&](int b, SdlEventType type) {
        SDL_Event ev;
        memset(&ev, 0, sizeof ev);
        ev.type = type;
        ev.jbutton.which = 0;
        ev.jbutton.button = static_cast<Uint8>(b);
        ev.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        out.push_back(ev);
    };
    auto axis = [&](int a, int value) {
        SDL_Event ev;
        memset(&ev, 0, sizeof ev);
        ev.type = SDL_JOYAXISMOTION;
        ev.jaxis.which = 0;
        ev.jaxis.axis = static_cast<Uint8>(a);
        ev.jaxis.value = static_cast<Sint16>(value);
        out.push_back(ev);
    };
    static const struct { const char *name; int button; } buttons[] = {
        {"a", pad::A}, {"b", pad::B}, {"x", pad::X}, {"y", pad::Y}, {"back", pad::BACK}, {"start", pad::START},
        {"dpad_up", pad::DPAD_UP}, {"dpad_down", pad::DPAD_DOWN}, {"dpad_left", pad::DPAD_LEFT},
        {"dpad_right", pad::DPAD_RIGHT},
    };
    for (const auto &b : buttons)
        if (name == b.name) {
            button(b.button, SDL_JOYBUTTONDOWN);
            button(b.button, SDL_JOYBUTTONUP);
            return true;
        }
    if (name == "back+start") {
        button(pad::BACK, SDL_JOYBUTTONDOWN);
        button(pad::START, SDL_JOYBUTTONDOWN);
        button(pad::START, SDL_JOYBUTTONUP);
        button(pad::BACK, SDL_JOYBUTTONUP);
        return true;
    }
    static const struct { const char *name; int axis, value; } sticks[] = {
        {"stick_left", 0, -30000}, {"stick_right", 0, 30000}, {"stick_up", 1, -30000}, {"stick_down", 1, 30000},
    };
    for (const auto &st : sticks)
        if (name == st.name) {
            axis(st.axis, st.value / 2);  // on its way
            axis(st.axis, st.value);
            axis(st.axis, 0);             // let go
            return true;
        }
    return false;
}

// The settings file's text that `setting` commands make: each line in its
// section.
std::string setting_text(const std::vector<Command> &lines) {
    std::string text;
    for (const Command &c : lines) {
        if (c.name != "setting" || c.args.size() < 2) continue;
        text += "[" + c.args[0] + "]\n";
        for (size_t i = 1; i < c.args.size(); ++i) text += (i > 1 ? " " : "") + c.args[i];
        text += "\n";
    }
    return text;
}

bool is_pseudo_field(const std::string &name) {
    return name == "exited" || name == "exit_code" || name == "fullscreen_toggles" || name == "paused" ||
           name == "help_shown" || name == "map_shown";
}

// One run of a script: the game, and what the commands have seen so far.
struct Run {
    GameState &g;
    const ScenarioHooks &hooks;
    const std::vector<Command> &script;
    size_t next = 0;                   // the next command to run
    const Command *current = nullptr;  // the one that ran last
    long passes_left = 0;              // of the current pass command
    SaveKeeper *saves = nullptr;       // the session's, for `save`
    int exited = 0, exit_code = 0;
    long pass_number = 0;
    int passed = 0, failed = 0;
    bool stuck = false;                // a modal screen waited for ever
};

std::string no_error() { return ""; }

// The next modal screen that waits finds no key: it is saved to `file`, then
// gets the key. `at` names who asked, for the failure.
void shoot_then_press(GameState &g, const std::string &file, const std::string &at, SDLKey key, SDLMod mod, Run &run) {
    GameState *game = &g;
    Run *r = &run;
    headless::set_modal_idle_handler([game, file, at, key, mod, r] {
        if (!headless::save_screenshot(game->screen, file.c_str())) {
            printf("%s: cannot save %s\n", at.c_str(), file.c_str());
            ++r->failed;
        }
        headless::queue_key(key, mod);
        headless::set_modal_idle_handler(nullptr);
    });
}

// One of the title's steps: a key, a game controller's input (its events),
// or a screenshot.
struct TitleStep {
    SDLKey key = SDLK_UNKNOWN;
    std::vector<SDL_Event> pad;
    std::string shot;
};

// The title's steps, one each time the title or a screen it opens waits
// with nothing to take: the screenshots before a key, then the key.
void take_title_steps(GameState &g, const std::vector<TitleStep> &steps, Run &run) {
    GameState *game = &g;
    Run *r = &run;
    auto next = std::make_shared<size_t>(0);
    headless::set_modal_idle_handler([game, steps, r, next] {
        for (; *next < steps.size() && !steps[*next].shot.empty(); ++*next)
            if (!headless::save_screenshot(game->screen, steps[*next].shot.c_str())) {
                printf("title: cannot save %s\n", steps[*next].shot.c_str());
                ++r->failed;
            }
        if (*next < steps.size()) {
            const TitleStep &step = steps[(*next)++];
            if (step.key != SDLK_UNKNOWN) headless::queue_key(step.key);
            for (const SDL_Event &ev : step.pad) headless::queue_event(ev);
        }
        if (*next >= steps.size()) headless::set_modal_idle_handler(nullptr);
    });
}

std::string check_field(const Command &c, size_t n) {
    if (c.args.size() != n) return c.name + " takes " + std::to_string(n) + " arguments";
    bool pseudo = c.name != "set" && is_pseudo_field(c.args[0]);
    const Field *field = field_named(c.args[0]);
    if (!pseudo && !field) return "unknown field " + c.args[0];
    double num;
    for (size_t i = 1; i < n; ++i)
        if (!parse_number(c.args[i], num)) return "not a number: " + c.args[i];
    if (c.name == "set" && !fits_type(*field, std::stod(c.args[1])))
        return "out of range for " + c.args[0] + ": " + c.args[1];
    return no_error();
}

void run_expect(Run &r, const Command &c) {
    double got;
    bool is_float = false;
    if (c.args[0] == "exited") {
        got = r.exited;
    } else if (c.args[0] == "exit_code") {
        got = r.exit_code;
    } else if (c.args[0] == "fullscreen_toggles") {
        got = headless::fullscreen_toggles();
    } else if (c.args[0] == "paused") {
        got = r.g.paused;
    } else if (c.args[0] == "help_shown") {
        got = r.g.help_shown;
    } else if (c.args[0] == "map_shown") {
        got = r.g.map_shown;
    } else {
        FieldRef f = find_field(r.g, c.args[0].c_str());
        got = f.get();
        is_float = f.is_float();
    }
    double want = std::stod(c.args[1]);
    bool ok = c.name == "expect" ? got == want : std::fabs(got - want) <= std::stod(c.args[2]);
    if (ok) {
        ++r.passed;
        return;
    }
    ++r.failed;
    if (is_float || c.name == "expect_near")
        printf("%s: %s expected %s got %.6g\n", where(c).c_str(), c.args[0].c_str(), c.args[1].c_str(), got);
    else
        printf("%s: %s expected %s got %.0f\n", where(c).c_str(), c.args[0].c_str(), c.args[1].c_str(), got);
}

// Every command: its name, the check of its arguments (an error text, or
// empty when they are good) and what it does.
struct CommandEntry {
    const char *name;
    std::string (*check)(const Command &c, bool first);
    void (*run)(Run &r, const Command &c);
};

const CommandEntry kCommands[] = {
    {"seed",
     [](const Command &c, bool first) -> std::string {
         long long whole;
         if (!first) return "seed must come before every other command";
         if (c.args.size() != 1 || !parse_whole(c.args[0], whole, 0, 4294967295LL))
             return "seed takes a whole number from 0 to 4294967295";
         return no_error();
     },
     [](Run &, const Command &) {}},  // read before the start-up
    // The language the player reads, from the start-up on (the runner's
    // own is English, whatever the system says); before the start-up, with
    // seed and continue.
    {"language",
     [](const Command &c, bool first) -> std::string {
         if (!first) return "language must come before every command but seed and continue";
         if (c.args.size() != 1) return "language takes a language's code";
         for (const std::string &code : game_languages())
             if (code == c.args[0]) return no_error();
         std::string known;
         for (const std::string &code : game_languages()) known += " " + code;
         return "the game speaks no language \"" + c.args[0] + "\" (it speaks" + known + ")";
     },
     [](Run &, const Command &) {}},  // read before the start-up
    {"frame_ms",
     [](const Command &c, bool) -> std::string {
         long long whole;
         // Up to a day: as long as a pass of a suspended laptop can be.
         if (c.args.size() != 1 || !parse_whole(c.args[0], whole, 0, 86400000))
             return "frame_ms takes a whole number from 0 to 86400000";
         return no_error();
     },
     [](Run &, const Command &c) { headless::set_frame_ms(static_cast<uint32_t>(std::stol(c.args[0]))); }},
    {"set", [](const Command &c, bool) { return check_field(c, 2); },
     [](Run &r, const Command &c) { find_field(r.g, c.args[0].c_str()).set(std::stod(c.args[1])); }},
    {"expect", [](const Command &c, bool) { return check_field(c, 2); }, run_expect},
    {"expect_near", [](const Command &c, bool) { return check_field(c, 3); }, run_expect},
    {"key",
     [](const Command &c, bool) -> std::string {
         SDLKey key = SDLK_UNKNOWN;
         SDLMod mod = KMOD_NONE;
         if (c.args.size() != 1 || !key_by_name(c.args[0], key, mod)) return "unknown key";
         return no_error();
     },
     [](Run &r, const Command &c) {
         SDLKey key = SDLK_UNKNOWN;
         SDLMod mod = KMOD_NONE;
         key_by_name(c.args[0], key, mod);
         if (r.hooks.window)
             push_window_event(SDL_KEYDOWN, key, mod);
         else
             headless::queue_key(key, mod);
     }},
    {"close",
     [](const Command &c, bool) -> std::string {
         return c.args.empty() ? no_error() : "close takes no argument";
     },
     [](Run &r, const Command &) {
         if (r.hooks.window)
             push_window_event(SDL_QUIT, SDLK_UNKNOWN, KMOD_NONE);
         else
             headless::queue_close();
     }},
    {"pad",
     [](const Command &c, bool) -> std::string {
         std::vector<SDL_Event> evs;
         if (c.args.size() != 1 || !pad_events(c.args[0], evs)) return "unknown game controller input";
         return no_error();
     },
     [](Run &r, const Command &c) {
         std::vector<SDL_Event> evs;
         pad_events(c.args[0], evs);
         for (SDL_Event &ev : evs)
             if (r.hooks.window)
                 SDL_PushEvent(&ev);
             else
                 headless::queue_event(ev);
     }},
    {"focus_lost",
     [](const Command &c, bool) -> std::string {
         return c.args.empty() ? no_error() : "focus_lost takes no argument";
     },
     [](Run &r, const Command &) {
         if (r.hooks.window) {
             SDL_Event ev = focus_lost_event();
             SDL_PushEvent(&ev);
         } else {
             headless::queue_focus_lost();
         }
     }},
    {"pass",
     [](const Command &c, bool) -> std::string {
         long long whole;
         if (c.args.size() != 1 || !parse_whole(c.args[0], whole, 0, kMaxCount))
             return "pass takes a whole number from 0 to " + std::to_string(kMaxCount);
         return no_error();
     },
     // The session runs the passes (run_to_next_pass); once the game has
     // ended there are none.
     [](Run &, const Command &) {}},
    {"city",
     [](const Command &c, bool) -> std::string {
         long long whole;
         if (c.args.size() != 1 || !parse_whole(c.args[0], whole, 0, 3)) return "city takes 0 to 3";
         return no_error();
     },
     [](Run &r, const Command &c) {
         if (r.exited) return;
         load_city(r.g, std::stoi(c.args[0]), r.g.player_x);
         show_black_seconds(r.g);
     }},
    {"wait_shot",
     [](const Command &c, bool) -> std::string {
         SDLKey key = SDLK_UNKNOWN;
         SDLMod mod = KMOD_NONE;
         if (c.args.size() != 2 || !key_by_name(c.args[1], key, mod)) return "wait_shot takes a file name and a key";
         return no_error();
     },
     // The next modal screen that finds no key (the game-over screen, a
     // message window) is saved as it shows, then gets the key.
     [](Run &r, const Command &c) {
         if (r.hooks.window) return;
         SDLKey key = SDLK_UNKNOWN;
         SDLMod mod = KMOD_NONE;
         key_by_name(c.args[1], key, mod);
         shoot_then_press(r.g, c.args[0], where(c), key, mod, r);
     }},
    {"save",
     [](const Command &c, bool) -> std::string {
         long long whole;
         if (c.args.size() == 2 && !parse_whole(c.args[1], whole, 1, 4102444800LL))
             return "save's second argument is a time in seconds since 1970";
         return c.args.size() == 1 || c.args.size() == 2 ? no_error() : "save takes a file name and perhaps a time";
     },
     [](Run &r, const Command &c) {
         std::string why = r.exited ? "the game has ended" : "";
         if (why.empty() && headless::queued() != 0) why = "keys are still queued: a game is saved between passes";
         // (a folder, ending in '/': the file the game's own name gives it there)
         const std::string &file = c.args[0];
         std::string to = !file.empty() && (file.back() == '/' || file.back() == '\\')
                              ? save_path(file.substr(0, file.size() - 1), r.saves->game_id)
                              : file;
         if (why.empty() && c.args.size() == 1) save_game(*r.saves, r.g, to, why);
         if (why.empty() && c.args.size() == 2) {  // as the game saves it, but noting that time
             const SaveKeeper &k = *r.saves;
             save::About about{k.game_id, k.passes, std::stoll(c.args[1]), k.clock ? k.clock() : 0,
                               game_is_lost(r.g) ? 1 : 0};
             about.seconds_played = k.played_ms / 1000;
             sys::write_whole_file(to, save::encode(r.g, about, k.base), why);
         }
         if (why.empty()) return;
         printf("%s: cannot save the game to %s: %s\n", where(c).c_str(), c.args[0].c_str(), why.c_str());
         ++r.failed;
     }},
    // Read before the start-up: the session keeps its games in the folder,
    // as the game does in the player's own; the title offers its newest and
    // its list of kept games reads it.
    {"kept_games",
     [](const Command &c, bool first) -> std::string {
         if (!first) return "kept_games must stand before every pass, at the script's head";
         return c.args.size() == 1 ? no_error() : "kept_games takes a folder";
     },
     [](Run &, const Command &) {}},
    // Read before the start-up: the title (and a screen it opens) gets the
    // key, or is saved to the file, the next time it waits with nothing to
    // take, in the order they stand; with any of them the title gets no
    // Enter of its own.
    {"title",
     [](const Command &c, bool first) -> std::string {
         SDLKey key = SDLK_UNKNOWN;
         SDLMod mod = KMOD_NONE;
         if (!first) return "title must stand before every pass, at the script's head";
         return c.args.size() == 1 && key_by_name(c.args[0], key, mod) ? no_error() : "title takes a key";
     },
     [](Run &, const Command &) {}},
    {"title_pad",
     [](const Command &c, bool first) -> std::string {
         std::vector<SDL_Event> evs;
         if (!first) return "title_pad must stand before every pass, at the script's head";
         return c.args.size() == 1 && pad_events(c.args[0], evs) ? no_error() : "unknown game controller input";
     },
     [](Run &, const Command &) {}},
    {"title_shot",
     [](const Command &c, bool first) -> std::string {
         if (!first) return "title_shot must stand before every pass, at the script's head";
         return c.args.size() == 1 ? no_error() : "title_shot takes a file name";
     },
     [](Run &, const Command &) {}},
    // Read before the start-up: a line of the settings file, its section
    // first ("setting keys pause = Space"); the game runs with the
    // settings the script's lines set, the defaults elsewhere (a script
    // never reads the player's file nor writes one).
    {"setting",
     [](const Command &c, bool first) -> std::string {
         if (!first) return "setting must stand before every pass, at the script's head";
         std::vector<std::string> said;
         settings::Settings s;
         if (c.args.size() >= 2) settings::parse("setting", setting_text({c}), s, said);
         if (c.args.size() < 2) return "setting takes a section and a line of it: setting keys pause = Space";
         if (!said.empty()) return said[0];
         if (s == settings::Settings()) return "the line sets nothing (no such setting, or its default)";
         return no_error();
     },
     [](Run &, const Command &) {}},
    // Read before the start-up: the title is answered by continuing the file.
    {"continue",
     [](const Command &c, bool first) -> std::string {
         if (!first) return "continue must come first, or right after seed";
         return c.args.size() == 1 ? no_error() : "continue takes a file name";
     },
     [](Run &, const Command &) {}},
    // The caption's words on the street, as one line (none: no caption).
    {"expect_caption", [](const Command &, bool) { return no_error(); },
     [](Run &r, const Command &c) {
         std::string want;
         for (const std::string &w : c.args) want += (want.empty() ? "" : " ") + w;
         std::string got = r.g.caption_passes > 0 ? r.g.caption_text : "";
         if (got == want) {
             ++r.passed;
             return;
         }
         ++r.failed;
         printf("%s: caption expected \"%s\" got \"%s\"\n", where(c).c_str(), want.c_str(), got.c_str());
     }},
    {"screenshot",
     [](const Command &c, bool) -> std::string {
         return c.args.size() == 1 ? no_error() : "screenshot takes a file name";
     },
     [](Run &r, const Command &c) {
         // A pause (the plate, the help card, the map) asked in a pass is
         // drawn by the next: the screen still shows what was there before,
         // which no state the script can expect describes.
         if (!r.exited && r.g.paused && !r.g.pause_drawn) {
             printf("%s: screenshot %s: the game %s in the last pass and draws it in the next one: run a pass "
                    "more before the screenshot\n",
                    where(c).c_str(), c.args[0].c_str(),
                    r.g.map_shown  ? "opened the map"
                    : r.g.help_shown ? "showed the help card (or turned its page)"
                                     : "paused (or closed what showed over the plate)");
             ++r.failed;
             return;
         }
         if (!headless::save_screenshot(r.g.screen, c.args[0].c_str())) {
             printf("%s: cannot save %s\n", where(c).c_str(), c.args[0].c_str());
             ++r.failed;
         }
     }},
};

const CommandEntry *command_named(const std::string &name) {
    for (const CommandEntry &entry : kCommands)
        if (name == entry.name) return &entry;
    return nullptr;
}

// Checks a command's shape; returns an error text or an empty string.
std::string check(const Command &c, bool first) {
    const CommandEntry *entry = command_named(c.name);
    if (!entry) return "unknown command " + c.name;
    return entry->check(c, first);
}

// Directory part of a path, with its slash; empty for a bare file name.
std::string folder_of(const std::string &path) {
    size_t slash = path.find_last_of("/\\");  // Windows names folders with either
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The same file always gives the same text, however it was named.
std::string canonical(const std::string &path) {
    std::error_code err;
    std::filesystem::path real = std::filesystem::canonical(path, err);
    return err ? path : real.string();
}

constexpr size_t kMaxIncludeDepth = 8;

// The commands read before the start-up, which stand at the script's head.
bool is_head_command(const std::string &name) {
    return name == "language" || name == "seed" || name == "continue" || name == "kept_games" || name == "title" ||
           name == "title_pad" || name == "title_shot" || name == "setting";
}

// Reads a script's commands into `script`, checking each; `include FILE`
// reads FILE (relative to the including script) in its place. `name` is how
// the file is shown in messages (empty for the script itself); `open_files`
// holds the files being read, to refuse an include of one of them. Returns
// an error text or an empty string.
std::string read_script(std::istream &in, const std::string &path, const std::string &name,
                        std::vector<std::string> &open_files, std::vector<Command> &script) {
    open_files.push_back(canonical(path));
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        size_t hash = text.find('#');
        if (hash != std::string::npos) text.resize(hash);
        std::istringstream words(text);
        Command c;
        c.line = line;
        c.file = name;
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        if (c.name == "include") {
            if (c.args.size() != 1) return where(c) + ": include takes a file name";
            std::string inner = c.args[0][0] == '/' ? c.args[0] : folder_of(path) + c.args[0];
            std::ifstream inner_in(inner);
            if (!inner_in) return where(c) + ": cannot read " + c.args[0];
            std::string key = canonical(inner);
            for (const std::string &f : open_files)
                if (f == key) return where(c) + ": " + c.args[0] + " is already being read: an include cycle";
            if (open_files.size() >= kMaxIncludeDepth) return where(c) + ": includes nested too deep";
            std::string err = read_script(inner_in, inner, c.args[0], open_files, script);
            if (!err.empty()) return err;
            continue;
        }
        // The language may be named before all else; seed comes first after
        // it; continue may follow seed, and the title's own commands may
        // follow those (they answer the title before any pass).
        size_t named = 0;
        while (named < script.size() && script[named].name == "language") ++named;
        bool head = true;
        for (const Command &before : script) head = head && is_head_command(before.name);
        bool first = c.name == "seed"       ? script.size() == named
                     : c.name == "continue" ? script.size() == named ||
                                                  (script.size() == named + 1 && script[named].name == "seed")
                     : c.name == "language" ? std::all_of(script.begin(), script.end(),
                                                          [](const Command &b) {
                                                              return b.name == "language" || b.name == "seed" ||
                                                                     b.name == "continue";
                                                          })
                                            : head;
        std::string err = check(c, first);
        if (!err.empty()) return where(c) + ": " + err;
        script.push_back(c);
    }
    open_files.pop_back();
    return "";
}

const char kStuck[] = "a modal screen waited for a key that never came";

// Says a command before it runs, in a real window, so that a test outside
// can act on a modal screen.
void announce(const Run &r, const Command &c) {
    if (!r.hooks.window || (c.name != "pass" && c.name != "city")) return;
    printf("line %d: %s %s\n", c.line, c.name.c_str(), c.args[0].c_str());
    fflush(stdout);
}

// A modal screen that waits for ever is closed as refused and the game
// ended, so that it frees what it holds; the script fails where it waited.
bool found_stuck(Run &r) {
    if (!headless::modal_stuck()) return false;
    r.stuck = true;
    if (r.current)
        printf("%s: pass %ld: %s\n", where(*r.current).c_str(), r.pass_number, kStuck);
    else
        printf("start-up: %s\n", kStuck);
    ++r.failed;
    return true;
}

// The session's turn before each pass: the script's commands up to its
// next pass. False when the script has run out (or a screen is stuck).
bool run_to_next_pass(Run &r) {
    if (found_stuck(r)) return false;
    while (r.passes_left == 0) {
        if (r.next == r.script.size()) return false;
        const Command &c = r.script[r.next++];
        r.current = &c;
        announce(r, c);
        if (c.name == "pass")
            r.passes_left = std::stol(c.args[0]);
        else
            command_named(c.name)->run(r, c);
        if (found_stuck(r)) return false;
    }
    --r.passes_left;
    ++r.pass_number;
    if (r.hooks.before_pass) r.hooks.before_pass(r.g);
    return true;
}

// What the script does around the session's passes: its commands before
// each, the caller's hooks, and a continued game on the fake clock from the
// saved game's reading on.
class ScriptSession : public SessionHooks {
public:
    explicit ScriptSession(Run &r) : run(r) {}
    void started(GameState &game) override {
        if (run.hooks.after_startup) run.hooks.after_startup(game);
    }
    bool before_pass(GameState &) override { return run_to_next_pass(run); }
    void after_pass(GameState &game, bool more, uint64_t) override {
        if (run.hooks.after_pass) run.hooks.after_pass(game);
        if (!more) run.exited = 1;
    }
    void continuing(const save::Saved &s) override { headless::set_now_ms(s.about.ticks); }

private:
    Run &run;
};

// The game has ended: the rest of the script runs on the ended game.
void run_rest(Run &r) {
    r.passes_left = 0;
    while (r.next < r.script.size()) {
        const Command &c = r.script[r.next++];
        announce(r, c);
        command_named(c.name)->run(r, c);
    }
}

// The script's commands, read and checked; false when it cannot run (its
// error printed).
bool load_script(const char *path, const ScenarioHooks &hooks, std::vector<Command> &script) {
    // A folder opens as a stream that reads nothing; say what it is instead.
    struct stat st;
    if (stat(path, &st) != 0) {
        printf("line 0: cannot read %s: %s\n", path, strerror(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        printf("line 0: %s is not a script file\n", path);
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        printf("line 0: cannot read %s\n", path);
        return false;
    }

    std::vector<std::string> open_files;
    std::string err = read_script(in, path, "", open_files, script);
    if (!err.empty()) {
        printf("%s\n", err.c_str());
        return false;
    }

    if (script.empty()) {
        printf("line 0: %s holds no command\n", path);
        return false;
    }

    if (hooks.inputs_only) {
        for (const Command &c : script) {
            if (c.name == "set" || c.name == "city") {
                printf("%s: %s is not a player's input (not allowed when recording)\n", where(c).c_str(), c.name.c_str());
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int run_scenario_file(const char *path, const ScenarioHooks &hooks) {
    std::vector<Command> script;
    if (!load_script(path, hooks, script)) return kScenarioScriptError;
    static GameState g;
    if (hooks.game) *hooks.game = &g;
    Run run{g, hooks, script};
    SessionOptions session;
    session.seed = 1;
    session.classic = hooks.classic;
    // What is read before the start-up: the language, the seed, the file to continue.
    size_t before = 0;
    while (before < script.size() &&
           (script[before].name == "language" || script[before].name == "seed" || script[before].name == "continue"))
        ++before;
    for (size_t i = 0; i < before; ++i)
        if (script[i].name == "seed") session.seed = static_cast<unsigned>(std::stoul(script[i].args[0]));
    session.language = hooks.language ? hooks.language : ENGLISH;
    for (const Command &c : script)
        if (c.name == "language") session.language = c.args[0];
    if (hooks.record) {
        session.recorder.mode = ReplayMode::RECORD;
        session.recorder.path = hooks.record;
    }
    ScriptSession script_session(run);
    session.hooks = &script_session;
    // Scripts save only where they say, and continue only the file they name,
    // on the fake clock.
    static SaveKeeper saves;
    saves = SaveKeeper();  // each script's session keeps its games afresh
    saves.clock = headless::now_ms;
    run.saves = &saves;
    session.saves.keeper = &saves;
    session.saves.keep = false;
    // (a file named relative to the script, as an include is)
    auto relative = [&](const std::string &file) {
        bool absolute = file[0] == '/' || file[0] == '\\' || (file.size() > 1 && file[1] == ':');
        return absolute ? file : folder_of(path) + file;
    };
    // The title's own steps: a key, or a screenshot ("" key), in order.
    std::vector<TitleStep> title_steps;
    for (size_t i = 0; i < script.size() && is_head_command(script[i].name); ++i) {
        const Command &c = script[i];
        if (c.name == "continue") session.saves.offer_path = relative(c.args[0]);
        if (c.name == "kept_games") {
            session.saves.keep = true;
            session.saves.folder = relative(c.args[0]);
        }
        SDLKey key = SDLK_UNKNOWN;
        SDLMod mod = KMOD_NONE;
        TitleStep step;
        if (c.name == "title" && key_by_name(c.args[0], key, mod)) step.key = key;
        if (c.name == "title_pad") pad_events(c.args[0], step.pad);
        if (c.name == "title_shot") step.shot = c.args[0];
        if (c.name == "title" || c.name == "title_pad" || c.name == "title_shot") title_steps.push_back(step);
    }
    // The settings: the defaults, and what the script's head sets.
    std::vector<Command> head(script.begin(), std::find_if(script.begin(), script.end(), [](const Command &c) {
                                  return !is_head_command(c.name);
                              }));
    settings::Settings set;
    std::vector<std::string> said;
    settings::parse("setting", setting_text(head), set, said);
    if (!keys::consistent(set.keys)) {
        printf("line 0: the script's settings bind a key to two actions\n");
        return kScenarioScriptError;
    }
    settings::in_use() = set;
    keys::use_bindings(set.keys);
    struct Defaults {  // and the defaults again after the run
        ~Defaults() {
            settings::in_use() = settings::Settings();
            keys::use_bindings(keys::default_bindings());
        }
    } defaults_after;

    if (!hooks.window) {
        headless::install();
        SDLKey answer = session.saves.offer_path.empty() ? SDLK_RETURN : SDLK_c;  // continue FILE: C
        if (!title_steps.empty())
            take_title_steps(g, title_steps, run);
        else if (hooks.title_shot)
            shoot_then_press(g, hooks.title_shot, "title", answer, KMOD_NONE, run);
        else
            headless::queue_key(answer);  // answers the title screen
    }
    if (hooks.before_startup) hooks.before_startup();
    SessionEnd end = run_session(g, session);
    if (hooks.session_end) *hooks.session_end = end;
    // A game that did not start has nothing to play or check: the script
    // fails with a status of its own, whatever it expected.
    if (!end.started && end.recorder_failed) {  // said in one line: no game was started
        printf("%s\n", end.line.c_str());
        return kScenarioNoStart;
    }
    if (!end.started) {
        if (!end.line.empty()) printf("%s\n", end.line.c_str());
        printf("start-up: the game did not start (result %d)\n", end.status);
        printf("0 passed, 1 failed\n");
        return kScenarioNoStart;
    }
    // The game ended, or a screen that waited for ever ended it.
    if (end.game_ended) {
        run.exit_code = end.game_result;
        if (!run.stuck && !found_stuck(run)) run_rest(run);
    }
    printf("%d passed, %d failed\n", run.passed, run.failed);
    return run.failed == 0 ? kScenarioPassed : kScenarioFailed;
}
