// Scenario scripts: parse and run them against the real start-up and main
// loop, headless, with a fake clock. See the README for the format.
#include "scenario.h"

#include "headless.h"

#include "city/metro.h"
#include "shell/fields.h"
#include "shell/main_loop.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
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

// Whether v fits the field (a set writes it into the field's own type).
bool fits(const FieldRef &f, double v) {
    switch (f.type) {
    case FieldRef::I32: return v >= -2147483648.0 && v <= 2147483647.0;
    case FieldRef::U32: return v >= 0 && v <= 4294967295.0;
    case FieldRef::I16: return v >= -32768 && v <= 32767;
    case FieldRef::U16: return v >= 0 && v <= 65535;
    case FieldRef::F32: return std::fabs(v) <= 3.4e38;
    default: return false;
    }
}

// A whole number from lo to hi; anything else, a number too large for a long
// among them, is refused.
bool parse_whole(const std::string &s, long &out, long lo, long hi) {
    if (s.empty()) return false;
    char *end = nullptr;
    errno = 0;
    out = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0' && errno == 0 && out >= lo && out <= hi;
}

// The largest count a script may ask for at once: more passes than any test
// needs, and few enough that the fake millisecond clock cannot wrap.
constexpr long kMaxCount = 100000000;

bool key_by_name(const std::string &name, SDLKey &key, SDLMod &mod) {
    static const struct { const char *name; SDLKey key; SDLMod mod; } keys[] = {
        {"up", SDLK_UP, KMOD_NONE},         {"down", SDLK_DOWN, KMOD_NONE},
        {"left", SDLK_LEFT, KMOD_NONE},     {"right", SDLK_RIGHT, KMOD_NONE},
        {"escape", SDLK_ESCAPE, KMOD_NONE}, {"return", SDLK_RETURN, KMOD_NONE},
        {"n", SDLK_n, KMOD_NONE},           {"y", SDLK_y, KMOD_NONE},
        {"f11", SDLK_F11, KMOD_NONE},       {"alt+return", SDLK_RETURN, KMOD_LALT},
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

void push_window_event(Uint8 type, SDLKey key, SDLMod mod) {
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

bool is_pseudo_field(const std::string &name) {
    return name == "exited" || name == "exit_code" || name == "fullscreen_toggles";
}

// Checks a command's shape; returns an error text or an empty string.
std::string check(const Command &c, GameState &probe, bool first) {
    auto need = [&](size_t n) { return c.args.size() == n; };
    double num;
    long whole;
    if (c.name == "seed") {
        if (!first) return "seed must come before every other command";
        if (!need(1) || !parse_whole(c.args[0], whole, 0, 4294967295L)) return "seed takes a whole number from 0 to 4294967295";
    } else if (c.name == "frame_ms") {
        if (!need(1) || !parse_whole(c.args[0], whole, 0, 60000)) return "frame_ms takes a whole number from 0 to 60000";
    } else if (c.name == "set" || c.name == "expect" || c.name == "expect_near") {
        size_t n = c.name == "expect_near" ? 3 : 2;
        if (!need(n)) return c.name + " takes " + std::to_string(n) + " arguments";
        bool pseudo = c.name != "set" && is_pseudo_field(c.args[0]);
        if (!pseudo && find_field(probe, c.args[0].c_str()).type == FieldRef::NONE)
            return "unknown field " + c.args[0];
        for (size_t i = 1; i < n; ++i)
            if (!parse_number(c.args[i], num)) return "not a number: " + c.args[i];
        if (c.name == "set" && !fits(find_field(probe, c.args[0].c_str()), std::stod(c.args[1])))
            return "out of range for " + c.args[0] + ": " + c.args[1];
    } else if (c.name == "key") {
        SDLKey key = SDLK_UNKNOWN;
        SDLMod mod = KMOD_NONE;
        if (!need(1) || !key_by_name(c.args[0], key, mod)) return "unknown key";
    } else if (c.name == "close") {
        if (!need(0)) return "close takes no argument";
    } else if (c.name == "pass") {
        if (!need(1) || !parse_whole(c.args[0], whole, 0, kMaxCount))
            return "pass takes a whole number from 0 to " + std::to_string(kMaxCount);
    } else if (c.name == "city") {
        if (!need(1) || !parse_whole(c.args[0], whole, 0, 3)) return "city takes 0 to 3";
    } else if (c.name == "screenshot") {
        if (!need(1)) return "screenshot takes a file name";
    } else {
        return "unknown command " + c.name;
    }
    return "";
}


// Directory part of a path, with its slash; empty for a bare file name.
std::string folder_of(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The same file always gives the same text, however it was named.
std::string canonical(const std::string &path) {
    char *real = realpath(path.c_str(), nullptr);
    std::string out = real ? real : path;
    free(real);
    return out;
}

constexpr size_t kMaxIncludeDepth = 8;

// Reads a script's commands into `script`, checking each; `include FILE`
// reads FILE (relative to the including script) in its place. `name` is how
// the file is shown in messages (empty for the script itself); `open_files`
// holds the files being read, to refuse an include of one of them. Returns
// an error text or an empty string.
std::string read_script(std::istream &in, const std::string &path, const std::string &name,
                        std::vector<std::string> &open_files, std::vector<Command> &script) {
    static GameState probe;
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
        std::string err = check(c, probe, script.empty());
        if (!err.empty()) return where(c) + ": " + err;
        script.push_back(c);
    }
    open_files.pop_back();
    return "";
}

}  // namespace

int run_scenario_file(const char *path, const ScenarioHooks &hooks) {
    // A folder opens as a stream that reads nothing; say what it is instead.
    struct stat st;
    if (stat(path, &st) != 0) {
        printf("line 0: cannot read %s: %s\n", path, strerror(errno));
        return 2;
    }
    if (!S_ISREG(st.st_mode)) {
        printf("line 0: %s is not a script file\n", path);
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        printf("line 0: cannot read %s\n", path);
        return 2;
    }

    std::vector<Command> script;
    std::vector<std::string> open_files;
    std::string err = read_script(in, path, "", open_files, script);
    if (!err.empty()) {
        printf("%s\n", err.c_str());
        return 2;
    }

    if (script.empty()) {
        printf("line 0: %s holds no command\n", path);
        return 2;
    }

    if (hooks.inputs_only) {
        for (const Command &c : script) {
            if (c.name == "set" || c.name == "city") {
                printf("%s: %s is not a player's input (not allowed when recording)\n", where(c).c_str(), c.name.c_str());
                return 2;
            }
        }
    }

    unsigned seed = 1;
    if (!script.empty() && script[0].name == "seed") seed = static_cast<unsigned>(std::stoul(script[0].args[0]));

    if (!hooks.window) {
        headless::install();
        headless::queue_key(SDLK_RETURN);  // answers the title screen
    }
    static GameState g;
    if (hooks.game) *hooks.game = &g;
    int exited = 0, exit_code = 0;
    long pass_number = 0;
    int passed = 0, failed = 0;
    try {
        if (hooks.before_startup) hooks.before_startup();
        if (hooks.seed_chosen) hooks.seed_chosen(seed);
        int rc = game_startup(g, seed);
        if (hooks.after_startup) hooks.after_startup(g);
        if (rc != 0) {
            exited = 1;
            exit_code = rc;
        }
    } catch (const ModalStuck &) {
        printf("start-up: %s\n", ModalStuck().what());
        printf("0 passed, 1 failed\n");
        return 1;
    }

    for (const Command &c : script) {
        if (hooks.window && (c.name == "pass" || c.name == "city")) {
            printf("line %d: %s %s\n", c.line, c.name.c_str(), c.args[0].c_str());
            fflush(stdout);
        }
        try {
            if (c.name == "frame_ms") {
                headless::set_frame_ms(static_cast<uint32_t>(std::stol(c.args[0])));
            } else if (c.name == "set") {
                find_field(g, c.args[0].c_str()).set(std::stod(c.args[1]));
            } else if (c.name == "expect" || c.name == "expect_near") {
                double got;
                bool is_float = false;
                if (c.args[0] == "exited") {
                    got = exited;
                } else if (c.args[0] == "exit_code") {
                    got = exit_code;
                } else if (c.args[0] == "fullscreen_toggles") {
                    got = headless::fullscreen_toggles();
                } else {
                    FieldRef f = find_field(g, c.args[0].c_str());
                    got = f.get();
                    is_float = f.is_float();
                }
                double want = std::stod(c.args[1]);
                bool ok = c.name == "expect" ? got == want
                                             : std::fabs(got - want) <= std::stod(c.args[2]);
                if (ok) {
                    ++passed;
                } else {
                    ++failed;
                    if (is_float || c.name == "expect_near")
                        printf("%s: %s expected %s got %.6g\n", where(c).c_str(), c.args[0].c_str(), c.args[1].c_str(), got);
                    else
                        printf("%s: %s expected %s got %.0f\n", where(c).c_str(), c.args[0].c_str(), c.args[1].c_str(), got);
                }
            } else if (c.name == "key") {
                SDLKey key = SDLK_UNKNOWN;
                SDLMod mod = KMOD_NONE;
                key_by_name(c.args[0], key, mod);
                if (hooks.window) {
                    push_window_event(SDL_KEYDOWN, key, mod);
                } else {
                    headless::queue_key(key, mod);
                }
            } else if (c.name == "close") {
                if (hooks.window) {
                    push_window_event(SDL_QUIT, SDLK_UNKNOWN, KMOD_NONE);
                } else {
                    headless::queue_close();
                }
            } else if (c.name == "pass") {
                long n = std::stol(c.args[0]);
                for (long i = 0; i < n && !exited; ++i) {
                    ++pass_number;
                    if (hooks.before_pass) hooks.before_pass(g);
                    bool more = run_pass(g);
                    if (hooks.pass_result) hooks.pass_result(g, more);
                    if (hooks.after_pass) hooks.after_pass(g);
                    if (!more) {
                        exited = 1;
                        exit_code = game_shutdown(g);
                    }
                }
            } else if (c.name == "city") {
                if (!exited) load_city(g, std::stoi(c.args[0]), g.player_x);
            } else if (c.name == "screenshot") {
                if (!headless::save_screenshot(g.screen, c.args[0].c_str())) {
                    printf("%s: cannot save %s\n", where(c).c_str(), c.args[0].c_str());
                    ++failed;
                }
            }
        } catch (const ModalStuck &e) {
            printf("%s: pass %ld: %s\n", where(c).c_str(), pass_number, e.what());
            ++failed;
            break;
        }
    }
    printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
