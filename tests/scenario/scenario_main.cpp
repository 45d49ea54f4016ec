// kerbwick-scenario SCRIPT: runs the real start-up and main loop headless
// with a fake clock, driven by a plain-text script. See the README.
#include "scenario.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        printf("usage: kerbwick-scenario SCRIPT\n");
        return 2;
    }
    return run_scenario_file(argv[1]);
}
