// kerbwick-scenario SCRIPT: runs the real start-up and main loop headless
// with a fake clock, driven by a plain-text script. See the README.
// With --record FILE it writes the game as a replay that `kerbwick --verify`
// reads (the script may then use only a player's inputs).
#include "scenario.h"

#include "platform/replay.h"
#include "shell/fields.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv) {
    ScenarioHooks hooks;
    const char *record = nullptr;
    GameState *game = nullptr;
    while (argc >= 3 && argv[1][0] == '-') {
        if (std::strcmp(argv[1], "--window") == 0) {
            hooks.window = true;
            --argc;
            ++argv;
        } else if (std::strcmp(argv[1], "--record") == 0 && argc >= 4) {
            record = argv[2];
            argc -= 2;
            argv += 2;
        } else {
            break;
        }
    }
    if (argc != 2) {
        printf("usage: kerbwick-scenario [--window] [--record FILE] SCRIPT\n");
        return 2;
    }
    bool record_failed = false;
    if (record) {
        hooks.inputs_only = true;
        hooks.game = &game;
        hooks.seed_chosen = [&](unsigned seed) {
            std::string err;
            if (!replay::start_recording(record, seed, checked_play_state(*game), err)) {
                printf("%s\n", err.c_str());
                record_failed = true;
            }
        };
        hooks.after_startup = [](GameState &) { replay::startup_done(); };
        hooks.pass_result = [](GameState &, bool more) {
            if (more) replay::pass_done();
        };
    }
    int rc = run_scenario_file(argv[1], hooks);
    if (rc == kScenarioNoStart) {
        replay::stop();  // nothing was recorded: an old file stays as it was
    } else if (record && game && replay::recording()) {
        std::string message;
        if (replay::finish(message) != 0) record_failed = true;
        printf("%s to %s\n", message.c_str(), record);
    }
    return record_failed ? 2 : rc;
}
