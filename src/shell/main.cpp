// Kerbwick: Rizidaduri. Without options the game just starts; the options
// record a game, or play, verify or time a recorded one. It reads no
// configuration.
#include "loop/main_loop.h"
#include "platform/platform.h"
#include "platform/replay.h"
#include "platform/system.h"
#include "shell/fields.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

const char kUsage[] = "usage: kerbwick [--record FILE | --play FILE | --verify FILE | --timedemo FILE]\n";


// A failed start-up returns its code at once, without game_shutdown. After a good one, the exit
// code is whatever game_shutdown returns once run_pass says stop.
int play_game(GameState &g, unsigned seed) {
    int result = game_startup(g, seed);
    if (result != 0) return result;
    while (run_pass(g)) {
    }
    return game_shutdown(g);
}

// The recording is opened before start-up, with the seed start-up will use and the play state as
// it stands then, so an unwritable path ends the run before the game is started.
int record_game(GameState &g, const char *path) {
    unsigned seed = static_cast<unsigned>(time(nullptr));
    std::string err;
    if (!replay::start_recording(path, seed, checked_play_state(g), err)) {
        printf("%s\n", err.c_str());
        return 1;
    }
    int result = game_startup(g, seed);
    if (result != 0) {
        // Start-up failed, so the recording is stopped here and finish is not called.
        replay::stop();
        return result;
    }
    replay::startup_done();
    while (run_pass(g)) replay::pass_done();
    result = game_shutdown(g);
    std::string message;
    replay::finish(message);
    return result;
}

// Reading the file comes first because the seed for game_startup comes out of it. The platform is
// swapped before start-up too, so that start-up already runs on the replay's own platform.
int replay_game(GameState &g, const char *path, ReplayMode mode) {
    std::vector<uint8_t> bytes;
    std::string err = replay::read_file(path, bytes);
    unsigned seed = 0;
    if (err.empty()) err = replay::start_replaying(std::move(bytes), mode, seed, checked_play_state(g));
    if (!err.empty()) {
        printf("%s: not a replay this game can read: %s\n", path, err.c_str());
        return replay::NOT_A_REPLAY;
    }
    // SDL reads this variable when it chooses its video driver, so it has to be set before the
    // video is started.
    if (mode == ReplayMode::VERIFY) sys::set_env("SDL_VIDEODRIVER", "dummy", false);  // no window
    set_platform(replay_platform(mode));

    int startup = game_startup(g, seed);
    if (startup != 0) {
        replay::stop();
        return startup;
    }
    // Timed from after start-up, so loading does not count; a steady clock is not moved by changes
    // to the system's time.
    auto t0 = std::chrono::steady_clock::now();
    while (run_pass(g)) replay::pass_done();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    uint64_t passes = replay::passes_done();
    game_shutdown(g);
    // Has to come before finish, which makes the closing message and the exit code.
    if (plat_end_from_outside()) replay::viewer_stopped();
    std::string message;
    int result = replay::finish(message);
    printf("%s\n", message.c_str());
    // 3000 passes in 1.5 s print as 2000 a second; the test for zero seconds keeps the division
    // out of an empty run.
    if (mode == ReplayMode::TIMEDEMO)
        printf("timedemo: %llu passes in %.2f s: %.0f passes a second\n", static_cast<unsigned long long>(passes),
               seconds, seconds > 0 ? passes / seconds : 0.0);
    return result;
}

}  // namespace

int main(int argc, char **argv) {
    // Static, so the record stays off the stack and lasts as long as the program; the functions
    // below get it by reference.
    static GameState g;
    if (argc == 1) {
        int result = play_game(g, static_cast<unsigned>(time(nullptr)));
        sys::hold_console_on_error(result);  // a console of its own shows why, then closes
        return result;
    }
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 3) {
        if (strcmp(argv[1], "--record") == 0) return record_game(g, argv[2]);
        if (strcmp(argv[1], "--play") == 0) return replay_game(g, argv[2], ReplayMode::PLAY);
        if (strcmp(argv[1], "--verify") == 0) return replay_game(g, argv[2], ReplayMode::VERIFY);
        if (strcmp(argv[1], "--timedemo") == 0) return replay_game(g, argv[2], ReplayMode::TIMEDEMO);
    }
    // Any other arguments end here, an option without its FILE among them: usage on stderr and
    // code 2, where --help prints to stdout and returns 0.
    fputs(kUsage, stderr);
    return 2;
}
