// Running a scenario script; the runner, the benchmark and the soak test
// share it.
#pragma once

#include "session/session.h"
#include "record/game_state.h"

#include <functional>

struct ScenarioHooks {
    std::function<void()> before_startup;
    std::function<void(GameState &)> after_startup;
    std::function<void(GameState &)> before_pass;
    std::function<void(GameState &)> after_pass;
    // Record the game as a replay into this file (the game's own session
    // does it, as `kerbwick --record` does); what the session ended with
    // goes to `session_end`.
    const char *record = nullptr;
    SessionEnd *session_end = nullptr;
    // Only what a player can do (keys, close, passes, frame_ms, expect,
    // screenshot): `set` and `city` are script errors, as when recording.
    bool inputs_only = false;
    GameState **game = nullptr;   // receives the record the script runs on
    // In a real window with SDL's own clock, waits and events instead of the
    // headless platform: the title waits for a real key, `key` and `close`
    // push real events, and each `pass` and `city` command says so on standard output
    // before it runs, so that a test outside can act on a modal screen.
    bool window = false;
    // The game in classic mode, as `kerbwick --classic`.
    bool classic = false;
    // The language of a script that names none (`--lang CODE`); English when null.
    const char *language = nullptr;
    // Headless: the title screen is saved to this file as it waits, then
    // answered by Enter.
    const char *title_shot = nullptr;
};

// What a script's run ends with (the runner's exit status).
constexpr int kScenarioPassed = 0;
constexpr int kScenarioFailed = 1;       // an expectation failed, or a modal screen waited for ever
constexpr int kScenarioScriptError = 2;  // before anything ran
constexpr int kScenarioNoStart = 3;      // the game did not start (pictures, font, video)

// Runs the script; prints failures and "N passed, N failed". Returns one of
// the statuses above.
int run_scenario_file(const char *path, const ScenarioHooks &hooks = ScenarioHooks());
