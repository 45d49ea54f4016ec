// Kerbwick: Rizidaduri in the browser. The page (index.html) chooses what
// to do and passes it as the program's arguments, as on the command line:
//   (none)            play, recording the game to /kerbwick.kwr (the page's
//                     "replay of this game" button offers that file)
//   --play FILE       show a replay at its recorded speed
//   --verify FILE     run it flat out, shown in nothing, and check it
//   --timedemo FILE   run it flat out, shown; passes a second
// When the game ends the page hears how (Module.onGameEnd). It sits on the
// top floor with the native main (src/shell/main.cpp), whose work it does.
#include "loop/main_loop.h"
#include "platform/platform.h"
#include "platform/replay.h"
#include "shell/fields.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <emscripten.h>

namespace {

const char kRecording[] = "/kerbwick.kwr";

// How the run ended: the program's status, the mode, and one line.
EM_JS(void, kw_page_game_end, (int status, const char *mode, const char *line), {
    if (Module['onGameEnd']) Module['onGameEnd'](status, UTF8ToString(mode), UTF8ToString(line));
});

// After every pass of a replay: how many have run (the page may take the
// canvas's picture; the tests compare it with the native game's).
EM_JS(void, kw_page_pass, (double passes), {
    if (Module['onPass']) Module['onPass'](passes);
});

int play_game(GameState &g) {
    unsigned seed = static_cast<unsigned>(time(nullptr));
    std::string err;
    bool recording = replay::start_recording(kRecording, seed, checked_play_state(g), err);
    if (!recording) printf("not recording: %s\n", err.c_str());
    int result = game_startup(g, seed);
    if (result != 0) {
        if (recording) replay::stop();
        return result;
    }
    if (recording) replay::startup_done();
    while (run_pass(g))
        if (recording) replay::pass_done();
    result = game_shutdown(g);
    std::string message;
    if (recording) replay::finish(message);
    return result;
}

int replay_game(GameState &g, const char *path, ReplayMode mode, std::string &line) {
    std::vector<uint8_t> bytes;
    std::string err = replay::read_file(path, bytes);
    unsigned seed = 0;
    if (err.empty()) err = replay::start_replaying(std::move(bytes), mode, seed, checked_play_state(g));
    if (!err.empty()) {
        line = std::string("not a replay this game can read: ") + err;
        return replay::NOT_A_REPLAY;
    }
    if (mode == ReplayMode::VERIFY) setenv("SDL_VIDEODRIVER", "dummy", 1);  // nothing shown
    set_platform(replay_platform(mode));
    int startup = game_startup(g, seed);
    if (startup != 0) {
        replay::stop();
        line = "the game did not start";
        return startup;
    }
    auto t0 = std::chrono::steady_clock::now();
    uint64_t since_yield = 0;
    while (run_pass(g)) {
        replay::pass_done();
        kw_page_pass(static_cast<double>(replay::passes_done()));
        // A verification lets the page breathe now and then.
        if (mode == ReplayMode::VERIFY && ++since_yield == 2000) {
            since_yield = 0;
            emscripten_sleep(0);
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    uint64_t passes = replay::passes_done();
    game_shutdown(g);
    if (plat_end_from_outside()) replay::viewer_stopped();
    int result = replay::finish(line);
    if (mode == ReplayMode::TIMEDEMO) {
        char text[128];
        snprintf(text, sizeof text, "; timedemo: %llu passes in %.2f s: %.0f passes a second",
                 static_cast<unsigned long long>(passes), seconds, seconds > 0 ? passes / seconds : 0.0);
        line += text;
    }
    return result;
}

}  // namespace

int main(int argc, char **argv) {
    static GameState g;
    int status = 0;
    std::string line;
    const char *mode = "play";
    if (argc == 3 && strcmp(argv[1], "--play") == 0) {
        mode = "play-replay";
        status = replay_game(g, argv[2], ReplayMode::PLAY, line);
    } else if (argc == 3 && strcmp(argv[1], "--verify") == 0) {
        mode = "verify";
        status = replay_game(g, argv[2], ReplayMode::VERIFY, line);
    } else if (argc == 3 && strcmp(argv[1], "--timedemo") == 0) {
        mode = "timedemo";
        status = replay_game(g, argv[2], ReplayMode::TIMEDEMO, line);
    } else {
        status = play_game(g);
    }
    if (!line.empty()) printf("%s\n", line.c_str());
    fflush(stdout);
    kw_page_game_end(status, mode, line.c_str());
    return status;
}
