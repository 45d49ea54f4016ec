// kerbwick-scenario SCRIPT: runs the real start-up and main loop headless
// with a fake clock, driven by a plain-text script. See docs/scenarios.md.
// With --record FILE it writes the game as a replay that `kerbwick --verify`
// reads (the script may then use only a player's inputs). --fields prints
// the name of every field a script may name, one a line.
#include "scenario.h"

#include "record/fields.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--fields") == 0) {
        for (const auto *names : {&play_field_names(), &other_field_names()})
            for (const std::string &name : *names) printf("%s\n", name.c_str());
        return 0;
    }
    ScenarioHooks hooks;
    SessionEnd end;
    for (; argc >= 3; --argc, ++argv) {
        if (std::strcmp(argv[1], "--window") == 0)
            hooks.window = true;
        else if (std::strcmp(argv[1], "--classic") == 0)
            hooks.classic = true;
        else if (std::strcmp(argv[1], "--lang") == 0 && argc >= 4) {
            hooks.language = argv[2];
            --argc;
            ++argv;
        } else if (std::strcmp(argv[1], "--title-shot") == 0 && argc >= 4) {
            hooks.title_shot = argv[2];  // the loop steps over the option, this over its file
            --argc;
            ++argv;
        } else
            break;
    }
    if (argc >= 4 && std::strcmp(argv[1], "--record") == 0) {
        hooks.record = argv[2];
        hooks.inputs_only = true;
        hooks.session_end = &end;
        argc -= 2;
        argv += 2;
    }
    if (argc != 2) {
        printf("usage: kerbwick-scenario [--window] [--classic] [--lang CODE] [--title-shot FILE] [--record FILE] SCRIPT | --fields\n");
        return 2;
    }
    int rc = run_scenario_file(argv[1], hooks);
    if (!hooks.record || rc == kScenarioScriptError) return rc;
    // "recorded N passes to FILE", or "the recording is cut short ...".
    const std::string &said = end.recorded.empty() ? end.line : end.recorded;
    if (end.started && !said.empty()) printf("%s\n", said.c_str());
    return end.recorder_failed ? 2 : rc;
}
