// Kerbwick: Rizidaduri in the browser. The page (index.html) passes what to
// do as the program's arguments, as on the command line (session/session.h);
// with none it plays and records the game to /kerbwick.kwr, which the
// page's "replay of this game" button offers. The page hears after every
// pass of a replay how many have run (Module.onPass: it may take the canvas's picture)
// and, at the end, how the run ended (Module.onGameEnd).
//
// The page calls in while the game waits: kw_save_on_leaving() when it is
// hidden or left (the game saves itself as it does at every other end), and
// kw_check_save(PATH) before it keeps an uploaded file ("" or why not; a
// lost game's file says "ended"), and kw_touch(ACTIONS, DOWN) when a button
// of its touch pad is pressed or let go (platform/platform.h: plat_touch;
// the game's key it means, 0 none).
#include "platform/platform.h"
#include "session/run_settings.h"
#include "session/session.h"

#include <cstdio>
#include <emscripten.h>

EM_JS(void, kw_page_pass, (double passes), { if (Module['onPass']) Module['onPass'](passes); });
EM_JS(void, kw_page_game_end, (int status, const char *mode, const char *line), {
    if (Module['onGameEnd']) Module['onGameEnd'](status, UTF8ToString(mode), UTF8ToString(line));
});

extern "C" {
EMSCRIPTEN_KEEPALIVE void kw_save_on_leaving() { session_save_on_leaving(); }

EMSCRIPTEN_KEEPALIVE int kw_touch(const char *actions, int down) {
    return static_cast<int>(plat_touch(actions, down != 0));
}

EMSCRIPTEN_KEEPALIVE const char *kw_check_save(const char *path) {
    static std::string answer;
    bool ended = false;
    answer = session_check_save(path, ended);
    if (answer.empty() && ended) answer = "ended";
    return answer.c_str();
}
}

namespace {
// A replay's passes, told to the page as they run.
class PassesToThePage : public SessionHooks {
public:
    explicit PassesToThePage(bool verifying) : verifying_(verifying) {}
    void after_pass(GameState &, bool more, uint64_t passes) override {
        kw_page_pass(static_cast<double>(passes));
        if (more && verifying_ && passes % 2000 == 0) emscripten_sleep(0);  // the page breathes
    }

private:
    bool verifying_;
};
}  // namespace

int main(int argc, char **argv) {
    static GameState g;
    SessionOptions o;
    if (session_options_from_args(argc, argv, o) != SessionArgs::RUN || argc == 1) {
        o.recorder.mode = ReplayMode::RECORD;
        o.recorder.path = "/kerbwick.kwr";
        o.recorder.must_record = false;  // a game the page cannot record is played all the same
    }
    const bool is_replay = o.recorder.mode != ReplayMode::RECORD;
    PassesToThePage to_the_page(o.recorder.mode == ReplayMode::VERIFY);
    if (is_replay) o.hooks = &to_the_page;
    // The player's settings, beside the saved games in the page's storage.
    start_settings(RunSettings(), o);
    SessionEnd end = run_session(g, o);
    std::string line = is_replay && !end.started && end.line.empty() ? "the game did not start" : end.line;
    if (!end.timing.empty()) line += "; " + end.timing;
    static const char *const kModes[] = {"play", "play", "verify", "play-replay", "timedemo"};  // by ReplayMode
    if (!line.empty()) printf("%s\n", line.c_str());
    fflush(stdout);
    kw_page_game_end(end.status, kModes[static_cast<int>(o.recorder.mode)], line.c_str());
    return end.status;
}
