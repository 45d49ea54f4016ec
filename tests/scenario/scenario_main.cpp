// kerbwick-scenario SCRIPT: runs the real start-up and main loop headless
// with a fake clock, driven by a plain-text script. See the README.
#include "scenario.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    ScenarioHooks hooks;
    if (argc == 3 && std::strcmp(argv[1], "--window") == 0) {
        hooks.window = true;
        --argc;
        ++argv;
    }
    if (argc != 2) {
        printf("usage: kerbwick-scenario [--window] SCRIPT\n");
        return 2;
    }
    return run_scenario_file(argv[1], hooks);
}
