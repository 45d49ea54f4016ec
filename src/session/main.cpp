// Kerbwick: Rizidaduri. Without options the game just starts; the options
// record a game, or play, verify or time a recorded one, and --classic
// plays with the game's first pictures only (session/session.h). It reads the
// player's settings file (session/run_settings.h), never while it verifies a
// replay; --scale, --fullscreen, --windowed and --speed set one run, and
// --options opens the options screen alone.
#include "session/run_settings.h"
#include "session/session.h"
#include "platform/platform.h"
#include "platform/system.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    static GameState g;
    SessionOptions options;
    RunSettings run;
    std::string why;
    if (!take_run_options(argc, argv, run, why)) {
        fprintf(stderr, "%s\n%s%s", why.c_str(), kSessionUsage, kRunOptionsUsage);
        return 2;
    }
    if (argc == 2 && std::string(argv[1]) == "--options") {
        start_settings(run, options);
        return plat_leave(run_options_alone(g));
    }
    switch (session_options_from_args(argc, argv, options)) {
    case SessionArgs::HELP: fputs(kSessionUsage, stdout); fputs(kRunOptionsUsage, stdout); return 0;
    case SessionArgs::BAD: fputs(kSessionUsage, stderr); fputs(kRunOptionsUsage, stderr); return 2;
    case SessionArgs::DUMP: return dump_replay(options.recorder.path);
    case SessionArgs::LIST: return list_saved_games();
    case SessionArgs::RUN: break;
    }
    start_settings(run, options);
    SessionEnd end = run_session(g, options);
    if (!end.line.empty()) printf("%s\n", end.line.c_str());
    if (!end.timing.empty()) printf("%s\n", end.timing.c_str());
    // Started from Explorer, a console of its own shows why, then closes.
    if (options.recorder.mode == ReplayMode::OFF) sys::hold_console_on_error(end.status);
    return plat_leave(end.status);
}
