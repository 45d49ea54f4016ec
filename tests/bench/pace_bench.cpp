// kerbwick-pace-bench [HOURS]: the game's pace, measured. The real start-up
// and main loop on SDL's own clock and waits (the dummy video driver: no
// window), the title answered at once, the man standing on the street; at
// each speed (100 % and 50 %) the game is recorded while HOURS game hours
// (1 by default) go by, counted from the first turn of the hour. Prints,
// for each speed, the passes and the wall time per game hour and the wall
// time per pass; then verifies each recording at the game's own pace (a
// verification has no pace at all: it takes the recorded clock) and says
// whether both took the same passes per hour.
#include "headless.h"

#include "session/session.h"
#include "platform/platform.h"
#include "platform/system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// SDL's clock and waits (at the pace set), the title's Return handed over
// once, nothing else in the queue, nothing shown.
bool g_return_given = false;
int bench_poll(SDL_Event *ev) {
    if (g_return_given) return 0;
    g_return_given = true;
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    *ev = e;
    return 1;
}
void no_idle() {}
void no_present(SDL_Surface *) {}

// SDL's window's platform with that queue and no picture.
struct PacePlatform : WindowPlatform {
    int poll_event(SDL_Event *ev) override { return bench_poll(ev); }
    void modal_idle() override { no_idle(); }
    void present(SDL_Surface *screen) override { no_present(screen); }
    void toggle_fullscreen() override {}
};

struct Run {
    int speed = 100;
    long passes_per_hour = 0;
    double wall_s_per_hour = 0, wall_ms_per_pass = 0;
    int verify_status = -1;
    std::string verdict;
};

Run run_at(int speed, int hours, const std::string &file) {
    Run r;
    r.speed = speed;
    static PacePlatform platform;
    set_window_platform(&platform);
    g_return_given = false;
    plat_set_speed(speed);
    static GameState g;
    SessionOptions o;
    o.recorder.mode = ReplayMode::RECORD;
    o.recorder.path = file;
    o.saves.keep = false;
    o.seed = 7;
    // The passes from the first turn of the hour on, up to `hours` turns.
    struct Hours : SessionHooks {
        int hours, last_hour = -1, turns = 0;
        long passes = 0;
        Clock::time_point from;
        explicit Hours(int h) : hours(h) {}
        bool before_pass(GameState &game) override {
            if (game.hour != last_hour) {
                if (last_hour >= 0) {
                    if (turns == 0) {
                        from = Clock::now();
                        passes = 0;
                    }
                    ++turns;
                }
                last_hour = game.hour;
            }
            if (turns > hours) return false;
            ++passes;
            return true;
        }
    } counted(hours);
    o.hooks = &counted;
    run_session(g, o);
    const long passes = counted.passes;
    const Clock::time_point from = counted.from;
    double wall = std::chrono::duration<double>(Clock::now() - from).count();
    // The passes counted ran from the first turn of the hour to the last.
    r.passes_per_hour = passes / hours;
    r.wall_s_per_hour = wall / hours;
    r.wall_ms_per_pass = wall * 1000.0 / passes;
    plat_clear_end_request();

    // Verified at the game's own pace (the verification reads no clock but
    // the recording's).
    plat_set_speed(100);
    SessionOptions v;
    v.recorder.mode = ReplayMode::VERIFY;
    v.recorder.path = file;
    v.saves.keep = false;
    SessionEnd end = run_session(g, v);
    r.verify_status = end.status;
    r.verdict = end.line;
    plat_clear_end_request();
    return r;
}

}  // namespace

int main(int argc, char **argv) {
    int hours = argc > 1 ? atoi(argv[1]) : 1;
    if (hours < 1) hours = 1;
    headless::install();
    char dir[] = "/tmp/kerbwick-pace-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    Run runs[2] = {run_at(100, hours, std::string(dir) + "/at100.kwr"), run_at(50, hours, std::string(dir) + "/at50.kwr")};
    printf("%-8s %16s %18s %16s  %s\n", "speed", "passes an hour", "wall s an hour", "wall ms a pass", "verified at 100 %");
    for (const Run &r : runs)
        printf("%6d %% %16ld %18.2f %16.2f  %s (%s)\n", r.speed, r.passes_per_hour, r.wall_s_per_hour,
               r.wall_ms_per_pass, r.verify_status == 0 ? "yes" : "NO", r.verdict.c_str());
    printf("50 %% takes %.2f times as long per game hour, with %s passes\n",
           runs[1].wall_s_per_hour / runs[0].wall_s_per_hour,
           runs[0].passes_per_hour == runs[1].passes_per_hour ? "the same" : "OTHER");
    unlink((std::string(dir) + "/at100.kwr").c_str());
    unlink((std::string(dir) + "/at50.kwr").c_str());
    rmdir(dir);
    return runs[0].verify_status == 0 && runs[1].verify_status == 0 ? 0 : 1;
}
