// kerbwick-bench [ROUTE]: runs the real start-up and main loop headless along a
// fixed route through the whole game and prints, side by side, the game's
// work per pass and the floor — the least any version of this game must do
// per pass (sky, keyed background, panel, flip) — measured in the same run on
// the same images; their ratio; the start-up time; and the peak memory.
#include "headless.h"
#include "scenario.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// Seconds since the process started, from the kernel's own record.
double seconds_since_process_start() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    unsigned long long start_ticks = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) start_ticks = std::stoull(field);
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return uptime - static_cast<double>(start_ticks) / sysconf(_SC_CLK_TCK);
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * (v.size() - 1) + 0.5);
    return v[i];
}

}  // namespace

int main(int argc, char **argv) {
    std::string route = argc > 1 ? argv[1] : KERBWICK_ROUTE;
    std::vector<double> pass_us;
    pass_us.reserve(20000);
    double startup_s = 0;
    Clock::time_point t0;
    GameState *game = nullptr;

    ScenarioHooks hooks;
    hooks.game = &game;
    hooks.before_startup = [] { headless::set_real_present(true); };
    hooks.after_startup = [&](GameState &) { startup_s = seconds_since_process_start(); };
    hooks.before_pass = [&](GameState &) { t0 = Clock::now(); };
    hooks.after_pass = [&](GameState &) { pass_us.push_back(micros(t0, Clock::now())); };
    int rc = run_scenario_file(route.c_str(), hooks);
    if (rc != 0 || !game || !game->screen) {
        printf("the route did not run cleanly (%d)\n", rc);
        return 1;
    }

    // The floor, on the same images: sky, keyed background, panel, flip.
    GameState &g = *game;
    std::vector<double> floor_us;
    size_t floor_passes = std::max<size_t>(pass_us.size(), 5000);
    floor_us.reserve(floor_passes);
    for (size_t i = 0; i < floor_passes; ++i) {
        Clock::time_point a = Clock::now();
        int cam = static_cast<int>((i * 2) % static_cast<size_t>(std::max(1, g.street_length - SCREEN_W)));
        SDL_Rect sky_src = {static_cast<Sint16>((i * 2) % std::max(1, g.sky_w / 2)), 0, g.sky_w, g.sky_h};
        SDL_Rect at = {0, 0, 0, 0};
        SDL_BlitSurface(g.sky_day, &sky_src, g.screen, &at);
        SDL_Rect bg_src = {static_cast<Sint16>(cam), 0, SCREEN_W, SCREEN_H};
        at = SDL_Rect{0, 0, 0, 0};
        SDL_BlitSurface(g.bg_day, &bg_src, g.screen, &at);
        at = SDL_Rect{16, 303, 0, 0};
        SDL_BlitSurface(g.status_panel, nullptr, g.screen, &at);
        SDL_Flip(g.screen);
        floor_us.push_back(micros(a, Clock::now()));
    }

    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    double game_med = percentile(pass_us, 0.5), game_p95 = percentile(pass_us, 0.95);
    double floor_med = percentile(floor_us, 0.5), floor_p95 = percentile(floor_us, 0.95);
    printf("passes measured:   %zu (floor %zu)\n", pass_us.size(), floor_us.size());
    printf("                   median      p95   (microseconds per pass)\n");
    printf("game               %8.1f %8.1f\n", game_med, game_p95);
    printf("floor              %8.1f %8.1f\n", floor_med, floor_p95);
    printf("ratio game/floor   %8.3f %8.3f   (target: median at most 1.15)\n", game_med / floor_med,
           game_p95 / floor_p95);
    printf("start-up           %8.1f ms        (target: under 250 ms; title wait and black second excluded)\n",
           startup_s * 1000.0);
    printf("peak memory        %8.1f MB        (target: under 100 MB)\n", ru.ru_maxrss / 1024.0);
    return 0;
}
