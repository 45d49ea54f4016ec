// Kerbwick: Rizidaduri. Without options the game just starts; the options
// record a game, or play, verify or time a recorded one, and --classic
// plays with the game's first pictures only (session/session.h). It reads no
// configuration.
#include "session/session.h"
#include "platform/platform.h"
#include "platform/system.h"

#include <cstdio>

int main(int argc, char **argv) {
    static GameState g;
    SessionOptions options;
    switch (session_options_from_args(argc, argv, options)) {
    case SessionArgs::HELP: fputs(kSessionUsage, stdout); return 0;
    case SessionArgs::BAD: fputs(kSessionUsage, stderr); return 2;
    case SessionArgs::DUMP: return dump_replay(options.replay_path);
    case SessionArgs::LIST: return list_saved_games();
    case SessionArgs::RUN: break;
    }
    SessionEnd end = run_session(g, options);
    if (!end.line.empty()) printf("%s\n", end.line.c_str());
    if (!end.timing.empty()) printf("%s\n", end.timing.c_str());
    // Started from Explorer, a console of its own shows why, then closes.
    if (options.recorder == ReplayMode::OFF) sys::hold_console_on_error(end.status);
    return plat_leave(end.status);
}
