/*
 * Merges the command line's options for one run with the settings file, and can show the options
 * screen without a game. take_run_options goes first, so that the session's own parser sees an
 * argv without these options. start_settings then fills two shared copies, settings::saved()
 * without the run's options and settings::in_use() with them, and passes the result to the keys
 * and the platform. run_options_alone opens its window after that.
 */
#include "session/run_settings.h"

#include "loop/main_loop.h"
#include "shell/assets.h"
#include "shell/options_screen.h"
#include "shell/pictures.h"

#include "platform/key_map.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

const char kRunOptionsUsage[] =
    "       for one run (the settings file keeps its own): [--scale N] [--fullscreen | --windowed] [--speed P]\n"
    "       kerbwick --options    the options screen alone\n";

// Options not taken here are moved down in place: "--scale 2 --classic" leaves argc 2 with
// "--classic" at argv[1]. On false argc is unchanged, but argv may already be partly shifted.
bool take_run_options(int &argc, char **argv, RunSettings &run, std::string &why) {
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        bool valued = strcmp(a, "--scale") == 0 || strcmp(a, "--speed") == 0;
        if (valued) {
            if (i + 1 >= argc) {
                why = std::string(a) + " needs a number";
                return false;
            }
            char *end = nullptr;
            long n = strtol(argv[i + 1], &end, 10);
            // One per cent sign may follow the digits, so "90%" reads as 90; "90x" or an empty
            // value is refused.
            if (*end == '%') ++end;
            bool ok = end != argv[i + 1] && *end == 0;
            if (strcmp(a, "--scale") == 0) {
                if (!ok || n < 1 || n > settings::MAX_SCALE) {
                    why = "--scale takes 1, 2, 3 or 4";
                    return false;
                }
                run.scale = static_cast<int>(n);
            } else {
                if (!ok || !settings::is_speed(static_cast<int>(n))) {
                    why = "--speed takes 100, 90, 80, 70, 60 or 50";
                    return false;
                }
                run.speed = static_cast<int>(n);
            }
            // Steps over the value, which would otherwise be kept as an argument of its own.
            ++i;
        } else if (strcmp(a, "--fullscreen") == 0) {
            run.fullscreen = 1;
        } else if (strcmp(a, "--windowed") == 0) {
            run.fullscreen = 0;
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    argv[argc] = nullptr;
    return true;
}

void start_settings(const RunSettings &run, SessionOptions &o, const std::string &path) {
    settings::Settings s;
    if (o.recorder.mode != ReplayMode::VERIFY) {
        settings::File &f = settings::file();
        f.path = path.empty() ? settings::default_path() : path;
        std::vector<std::string> said;
        settings::read(f, s, said);
        for (const std::string &line : said) printf("%s\n", line.c_str());
        fflush(stdout);
    }
    // Copied before the run's options are laid over, which keeps them out of the saved settings. A
    // verified replay has the defaults here.
    settings::saved() = s;
    if (run.scale) s.scale = run.scale;
    if (run.fullscreen >= 0) s.fullscreen = run.fullscreen == 1;
    if (run.speed) s.speed = run.speed;
    if (o.classic) s.classic = true;
    settings::in_use() = s;
    if (o.recorder.mode == ReplayMode::VERIFY) return;  // nothing shown, nothing waited for
    keys::use_bindings(s.keys);
    plat_set_speed(s.speed);
    plat_start_fullscreen(s.fullscreen);
    if (s.scale) {
        // The command line's scale wins over the environment's; the file's does not.
        sys::set_env("SDL12COMPAT_WINDOW_SCALING", std::to_string(s.scale).c_str(), run.scale == 0);
    }
    o.classic = s.classic;
}

int run_options_alone(GameState &g) {
    if (TTF_Init() == -1) sys::report("Unable to initialize SDL_ttf: %s \n", TTF_GetError());
    g = GameState();
    if (!game_data_found() || !check_pictures(asset_path(""))) return 1;
    SDL_Surface *icon = load_window_icon();
    g.screen = plat_open_window("Kerbwick - Rizidaduri - Self Leaked Beta 0.32", icon, SCREEN_W, SCREEN_H);
    // Freed before the check, so a window that fails to open does not leak the icon.
    free_image(icon);
    if (!g.screen) return 1;
    if (!load_startup_assets(g)) return 1;
    // Over the title's picture, as from the title.
    SDL_Surface *title = load_image(PIC_TITLE);
    draw_image_at(title, g.screen, 0, 0);
    free_image(title);
    run_options_screen(g);
    return game_shutdown(g);
}
