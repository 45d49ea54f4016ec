// kerbwick-bench [ROUTE]: runs the real start-up and main loop headless along a
// fixed route through the whole game and prints, side by side, the game's
// work per pass and the floor — the least any version of this game must do
// per pass (sky, the whole keyed background, panel, flip) — on the same
// images. One floor pass follows each game pass and both are timed by the
// thread's own CPU time, so that other work on a loaded machine touches both
// alike. Also the start-up time and the peak memory.
//
// kerbwick-bench --window [--layer] [ROUTE]: the real game in a real window
// (run it under an X server): SDL's own clock, waits and presenting, the
// title answered at once, then the player stands on the street. Prints
// frames a second, the flip's median, the process's share of a core, the
// peak memory, the time from exec to the first presented frame and how many
// rows of the picture each frame sent. --layer leaves the presenting to the
// compatibility layer (SDL_Flip), as the game did before it enlarged its
// picture itself, for comparison.
//
// kerbwick-bench --enlarge: the window's enlarging alone, in memory, at 1x to
// 4x: the whole picture, and the street's changing rows of a walk (rows 80 to
// 330), each into a buffer of the window's size; the median of many rounds,
// and the time per million pixels written, which is what a scale's loop
// costs whatever its size.
//
// kerbwick-bench --saves [ROUTE]: saved games along the headless route: the
// cost of making a save (its bytes) and of writing it safely (beside the
// target, synced, renamed) at every 250th pass, the sizes, and the time a
// save taken in another city takes to continue: read, put in place (its
// city's pictures loaded, its signs painted) and its first pass presented.
#include "headless.h"
#include "scenario.h"

#include "city/metro.h"
#include "loop/main_loop.h"
#include "session/saves.h"
#include "platform/platform.h"
#include "platform/present.h"
#include "platform/system.h"
#include "record/save_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

double thread_cpu_us() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

double process_cpu_s() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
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

double peak_mb() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss / 1024.0;
}

// The floor, on the game's current images: sky, the whole keyed background,
// panel, flip.
void floor_pass(GameState &g, size_t i) {
    int cam = static_cast<int>((i * 2) % static_cast<size_t>(std::max(1, g.street_length - SCREEN_W)));
    SDL_Rect sky_src = {static_cast<Sint16>((i * 2) % std::max(1, g.sky_w / 2)), 0, g.sky_w, g.sky_h};
    SDL_Rect at = {0, 0, 0, 0};
    SDL_BlitSurface(g.sky_day(), &sky_src, g.screen, &at);
    SDL_Rect bg_src = {static_cast<Sint16>(cam), 0, SCREEN_W, SCREEN_H};
    at = SDL_Rect{0, 0, 0, 0};
    SDL_BlitSurface(g.bg_day(), &bg_src, g.screen, &at);
    at = SDL_Rect{PANEL_X, PANEL_Y, 0, 0};
    SDL_BlitSurface(g.status_panel(), nullptr, g.screen, &at);
    SDL_Flip(g.screen);
}

int headless_bench(const std::string &route) {
    std::vector<double> game_us, floor_us;
    game_us.reserve(20000);
    floor_us.reserve(20000);
    double startup_s = 0, t0 = 0;
    size_t floor_i = 0;
    GameState *game = nullptr;

    ScenarioHooks hooks;
    hooks.game = &game;
    hooks.before_startup = [] { headless::set_real_present(true); };
    hooks.after_startup = [&](GameState &) { startup_s = seconds_since_process_start(); };
    hooks.before_pass = [&](GameState &) { t0 = thread_cpu_us(); };
    hooks.after_pass = [&](GameState &g) {
        double t1 = thread_cpu_us();
        game_us.push_back(t1 - t0);
        if (g.quit_requested || !g.bg_day() || !g.sky_day() || !g.status_panel()) return;
        floor_pass(g, floor_i++);
        floor_us.push_back(thread_cpu_us() - t1);
    };
    int rc = run_scenario_file(route.c_str(), hooks);
    if (rc != 0 || !game || !game->screen) {
        printf("the route did not run cleanly (%d)\n", rc);
        return 1;
    }

    // The ratio in blocks of 500 passes: its spread says how steady the run was.
    std::vector<double> blocks;
    size_t n = std::min(game_us.size(), floor_us.size());
    for (size_t b = 0; b + 500 <= n; b += 500) {
        std::vector<double> gb(game_us.begin() + b, game_us.begin() + b + 500);
        std::vector<double> fb(floor_us.begin() + b, floor_us.begin() + b + 500);
        blocks.push_back(percentile(gb, 0.5) / percentile(fb, 0.5));
    }
    double game_med = percentile(game_us, 0.5), game_p95 = percentile(game_us, 0.95);
    double floor_med = percentile(floor_us, 0.5), floor_p95 = percentile(floor_us, 0.95);
    printf("passes measured:   %zu game, %zu floor, interleaved; thread CPU time\n", game_us.size(), floor_us.size());
    printf("                   median      p95   (microseconds per pass)\n");
    printf("game               %8.1f %8.1f\n", game_med, game_p95);
    printf("floor              %8.1f %8.1f\n", floor_med, floor_p95);
    printf("ratio game/floor   %8.3f          (target: at most 1.00)\n", game_med / floor_med);
    printf("ratio by blocks    %8.3f .. %.3f (%zu blocks of 500 passes; median %.3f)\n",
           blocks.empty() ? 0 : *std::min_element(blocks.begin(), blocks.end()),
           blocks.empty() ? 0 : *std::max_element(blocks.begin(), blocks.end()), blocks.size(),
           percentile(blocks, 0.5));
    printf("start-up           %8.1f ms        (target: under 250 ms; title wait and black second excluded)\n",
           startup_s * 1000.0);
    printf("peak memory        %8.1f MB        (target: under 100 MB)\n", peak_mb());
    return 0;
}

// Saves along the route, then a save of another city continued.
int saves_bench(const std::string &route) {
    std::vector<double> make_us, write_us;
    std::vector<size_t> sizes;
    std::string away, folder = "/tmp/kerbwick-bench-saves-" + std::to_string(getpid());
    std::string why;
    if (!sys::make_folders(folder, why)) {
        printf("cannot make %s: %s\n", folder.c_str(), why.c_str());
        return 1;
    }
    const std::string path = folder + "/game-bench.sav";
    static SaveKeeper keeper;
    GameState *game = nullptr;
    long pass = 0;
    ScenarioHooks hooks;
    hooks.game = &game;
    hooks.before_startup = [] { headless::set_real_present(true); };
    hooks.after_startup = [&](GameState &g) { saves_ready(keeper, g); };
    hooks.after_pass = [&](GameState &g) {
        if (++pass % 250 != 0 || g.quit_requested) return;
        Clock::time_point a = Clock::now();
        std::string bytes = save::encode(g, save::About{"bench", static_cast<uint64_t>(pass), 0, 0, 0}, keeper.base);
        Clock::time_point b = Clock::now();
        std::string failed;
        if (!sys::write_whole_file(path, bytes, failed)) printf("cannot write %s: %s\n", path.c_str(), failed.c_str());
        make_us.push_back(micros(a, b));
        write_us.push_back(micros(b, Clock::now()));
        sizes.push_back(bytes.size());
        if (g.city != CITY_KONTULA) away = bytes;
    };
    int rc = run_scenario_file(route.c_str(), hooks);
    if (rc != 0 || !game || make_us.empty() || away.empty()) {
        printf("the route did not run cleanly (%d)\n", rc);
        return 1;
    }
    // The route's game goes back to Kontula's pictures, as a game on its
    // title has them, and continues the save from the other city.
    GameState &g = *game;
    load_city(g, CITY_KONTULA, g.player_x);
    g.black_seconds_asked = 0;
    g.quit_requested = 0;
    Clock::time_point a = Clock::now();
    save::Saved saved;
    std::string err = save::decode(away, saved);
    if (err.empty()) err = continue_game(keeper, g, saved);
    Clock::time_point b = Clock::now();
    run_pass(g);
    Clock::time_point c = Clock::now();
    sys::remove_file(path);
    std::remove(folder.c_str());
    if (!err.empty()) {
        printf("the save did not continue: %s\n", err.c_str());
        return 1;
    }
    std::vector<double> size_d(sizes.begin(), sizes.end());
    printf("saves made         %zu, one every 250 passes of the route\n", make_us.size());
    printf("make a save        %8.3f ms median, %.3f ms p95, %.3f ms most\n", percentile(make_us, 0.5) / 1000,
           percentile(make_us, 0.95) / 1000, *std::max_element(make_us.begin(), make_us.end()) / 1000);
    printf("write it safely    %8.3f ms median, %.3f ms p95 (synced: the disk's own time)\n",
           percentile(write_us, 0.5) / 1000, percentile(write_us, 0.95) / 1000);
    printf("size               %8.0f bytes median, %.0f most\n", percentile(size_d, 0.5),
           *std::max_element(size_d.begin(), size_d.end()));
    printf("continue           %8.1f ms to put the game of city %d in place, %.1f ms more to its first frame\n",
           micros(a, b) / 1000, static_cast<int>(saved.number("city", 0)), micros(b, c) / 1000);
    return 0;
}

// The real window: SDL's platform with the presenting timed and the title
// answered by the first poll.
std::vector<double> g_flip_us;
double g_first_frame_s = -1;
bool g_answered = false;
bool g_layer = false;

void timed_present(SDL_Surface *screen) {
    Clock::time_point a = Clock::now();
    if (g_layer) {
        if (screen) SDL_Flip(screen);
    } else {
        window_platform().WindowPlatform::present(screen);
    }
    g_flip_us.push_back(micros(a, Clock::now()));
    if (g_first_frame_s < 0) g_first_frame_s = seconds_since_process_start();
}

int answering_poll(SDL_Event *ev) {
    if (!g_answered) {
        g_answered = true;
        memset(ev, 0, sizeof *ev);
        ev->type = SDL_KEYDOWN;
        ev->key.state = SDL_PRESSED;
        ev->key.keysym.sym = SDLK_RETURN;
        return 1;
    }
    return window_platform().WindowPlatform::poll_event(ev);
}

// SDL's window's platform, its picture timed and the title answered.
struct BenchPlatform : WindowPlatform {
    void present(SDL_Surface *screen) override { timed_present(screen); }
    int poll_event(SDL_Event *ev) override { return answering_poll(ev); }
};

int window_bench(const std::string &route) {
    static BenchPlatform platform;
    set_window_platform(&platform);

    size_t passes = 0, flips_before = 0;
    Clock::time_point wall0;
    double cpu0 = 0;
    present::Counts sent0;
    ScenarioHooks hooks;
    hooks.window = true;
    hooks.after_startup = [&](GameState &) {
        flips_before = g_flip_us.size();
        wall0 = Clock::now();
        cpu0 = process_cpu_s();
        sent0 = present::counts();
    };
    hooks.after_pass = [&](GameState &) { ++passes; };
    int rc = run_scenario_file(route.c_str(), hooks);
    double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    double cpu = process_cpu_s() - cpu0;
    if (rc != 0) {
        printf("the route did not run cleanly (%d)\n", rc);
        return 1;
    }
    char driver[32] = "";
    SDL_VideoDriverName(driver, sizeof driver);
    const char *scale = getenv("SDL12COMPAT_WINDOW_SCALING");
    std::vector<double> street(g_flip_us.begin() + static_cast<long>(flips_before), g_flip_us.end());
    printf("window             driver %s, scale %s\n", driver, scale ? scale : "-");
    printf("frames a second    %8.1f          (%zu passes standing on the street)\n", passes / wall, passes);
    printf("flip median        %8.2f ms        (p95 %.2f ms)\n", percentile(street, 0.5) / 1000.0,
           percentile(street, 0.95) / 1000.0);
    printf("CPU share          %8.1f %%         (of one core, the whole process)\n", 100.0 * cpu / wall);
    printf("peak memory        %8.1f MB\n", peak_mb());
    printf("exec to first frame%8.1f ms\n", g_first_frame_s * 1000.0);
    present::Counts sent = present::counts();
    if (g_layer || !present::active()) {
        printf("presented by       the compatibility layer (the whole window every frame)\n");
    } else {
        uint64_t frames = sent.frames - sent0.frames;
        printf("presented by       the game: %.1f of 480 rows a frame, %llu of %llu frames whole\n",
               frames ? double(sent.rows - sent0.rows) / frames : 0.0,
               static_cast<unsigned long long>(sent.full - sent0.full), static_cast<unsigned long long>(frames));
    }
    return 0;
}

// The enlarging at one scale: the median time of `rounds` enlargements of
// the band, in milliseconds.
double enlarge_ms(const std::vector<uint32_t> &picture, std::vector<uint32_t> &window, int scale,
                  const present::Band &band, int rounds) {
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        Clock::time_point a = Clock::now();
        present::enlarge(picture.data(), 640, window.data(), 640 * scale, band, scale, 0, 0);
        ms.push_back(micros(a, Clock::now()) / 1000.0);
    }
    return percentile(ms, 0.5);
}

int enlarge_bench() {
    std::vector<uint32_t> picture(640u * 480u);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;
    const present::Band whole{0, 480, 0, 640}, street{80, 330, 0, 640};
    printf("scale  whole picture            street rows (250)\n");
    for (int scale = 1; scale <= 4; ++scale) {
        std::vector<uint32_t> window(640u * 480u * scale * scale);
        const double pixels = 640.0 * scale * scale;  // a row of the picture, enlarged
        double w = enlarge_ms(picture, window, scale, whole, 200);
        double s = enlarge_ms(picture, window, scale, street, 200);
        for (size_t i = 0; i < window.size(); i += 997) {  // the enlarging is checked, not only timed
            size_t X = i % (640u * scale), Y = i / (640u * scale);
            if (window[i] != picture[(Y / scale) * 640 + X / scale]) {
                printf("%dx: wrong pixel at %zu,%zu\n", scale, X, Y);
                return 1;
            }
        }
        printf("%dx     %6.3f ms (%5.3f ms/Mpx)   %6.3f ms (%5.3f ms/Mpx)\n", scale, w, w * 1e6 / (pixels * 480),
               s, s * 1e6 / (pixels * 250));
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1 && strcmp(argv[1], "--enlarge") == 0) return enlarge_bench();
    if (argc > 1 && strcmp(argv[1], "--saves") == 0) return saves_bench(argc > 2 ? argv[2] : KERBWICK_ROUTE);
    bool window = argc > 1 && strcmp(argv[1], "--window") == 0;
    if (window) {
        --argc;
        ++argv;
        if (argc > 1 && strcmp(argv[1], "--layer") == 0) {
            g_layer = true;
            --argc;
            ++argv;
        }
    }
    std::string route = argc > 1 ? argv[1] : (window ? KERBWICK_WINDOW_ROUTE : KERBWICK_ROUTE);
    return window ? window_bench(route) : headless_bench(route);
}
