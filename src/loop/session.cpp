/*
 * Runs one game from start-up to shutdown around an optional recorder, and turns the command line
 * into the options for it. The recorder starts first because a replay supplies the seed that
 * game_startup needs; the passes follow, then the game shuts down, and only then is the recorder
 * finished. A single SessionEnd gathers the outcome along the way. Its status starts as the game's
 * own result, which a replay's verdict or a broken recording may then override.
 */
#include "loop/session.h"

#include "loop/main_loop.h"
#include "platform/platform.h"
#include "shell/fields.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

const char kSessionUsage[] =
    "usage: kerbwick [--classic] [--record FILE | --play FILE | --verify FILE | --timedemo FILE | --dump FILE]\n";

namespace {

bool replaying(ReplayMode m) { return m == ReplayMode::PLAY || m == ReplayMode::VERIFY || m == ReplayMode::TIMEDEMO; }

// The recorder before start-up: a recording opened, or a replay read and
// checked (its seed taken). False when the session cannot go on, `end`
// saying why.
bool start_recorder(GameState &g, const SessionOptions &o, unsigned &seed, SessionEnd &end) {
    const char *path = o.replay_path.c_str();
    if (o.recorder == ReplayMode::RECORD) {
        std::string err;
        if (replay::start_recording(path, seed, checked_play_state(g), err)) return true;
        // Without must_record, a recording that cannot be opened is only reported and the game
        // goes on all the same.
        if (!o.must_record) {
            printf("not recording: %s\n", err.c_str());
            return true;
        }
        end.line = err;
        end.status = 1;
        end.recorder_failed = true;
        return false;
    }
    if (!replaying(o.recorder)) return true;
    std::vector<uint8_t> bytes;
    std::string err = replay::read_file(path, bytes);
    // Skipped when the read failed, so the first error is the one reported. On success `seed`
    // holds the replay's own, which run_session hands to game_startup.
    if (err.empty()) err = replay::start_replaying(std::move(bytes), o.recorder, seed, checked_play_state(g));
    if (!err.empty()) {
        end.line = std::string(path) + ": not a replay this game can read: " + err;
        end.status = replay::NOT_A_REPLAY;
        return false;
    }
    return true;
}

// The passes, until the game ends or the caller stops the session.
void run_passes(GameState &g, const SessionOptions &o, SessionEnd &end) {
    for (;;) {
        // A refusal here ends the session before the pass runs and leaves game_ended unset, which
        // tells a caller's stop from the game's own end.
        if (o.before_pass && !o.before_pass(g)) return;
        bool more = run_pass(g);
        // The pass that ends the game is not reported to the recorder, though after_pass still
        // sees it, with `more` false.
        if (more) replay::pass_done();
        if (o.after_pass) o.after_pass(g, more);
        if (!more) {
            end.game_ended = true;
            return;
        }
    }
}

// The recorder's end: a replay's verdict, a recording closed.
void finish_recorder(const SessionOptions &o, SessionEnd &end) {
    // finish gives the verdict, so it has to hear first that the end came from outside the game.
    if (replaying(o.recorder) && plat_end_from_outside()) replay::stopped_from_outside();
    bool recording = replay::recording();
    std::string message;
    int result = replay::finish(message);
    if (replaying(o.recorder)) {
        end.line = message;
        end.status = result;
    } else if (recording && result != 0) {
        end.line = message;  // "the recording is cut short ..."
        // The game's own failure outranks the recorder's: a status of 3 stays 3, while 0 becomes
        // 1.
        end.status = end.status != 0 ? end.status : 1;
        end.recorder_failed = true;
    } else if (recording) {
        end.recorded = message;
    }
}

}  // namespace

SessionEnd run_session(GameState &g, const SessionOptions &o) {
    SessionEnd end;
    unsigned seed = o.seed;
    if (!start_recorder(g, o, seed, end)) return end;
    g.classic = o.classic ? 1 : 0;
    int startup = game_startup(g, seed);
    if (startup != 0) {
        replay::stop();  // nothing was recorded: an old file stays as it was
        end.status = startup;
        return end;
    }
    end.started = true;
    replay::startup_done();
    if (o.started) o.started(g);
    auto t0 = std::chrono::steady_clock::now();
    run_passes(g, o, end);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    end.passes = replay::passes_done();
    end.game_result = game_shutdown(g);
    end.status = end.game_result;
    finish_recorder(o, end);
    if (o.recorder == ReplayMode::TIMEDEMO) {
        char text[128];
        // The time spans the passes and the caller's hooks around them, not start-up or shutdown.
        // 3000 passes in 2 s give 1500 a second; a span of zero prints 0 instead of dividing by
        // it.
        snprintf(text, sizeof text, "timedemo: %llu passes in %.2f s: %.0f passes a second",
                 static_cast<unsigned long long>(end.passes), seconds, seconds > 0 ? end.passes / seconds : 0.0);
        end.timing = text;
    }
    return end;
}

SessionArgs session_options_from_args(int argc, char **argv, SessionOptions &o) {
    o.seed = static_cast<unsigned>(time(nullptr));
    if (argc >= 2 && strcmp(argv[1], "--classic") == 0) {
        // Dropping the flag moves the rest down one: `--classic --play FILE` goes from argc 4 to
        // 3, with --play in argv[1]. The flag is recognised only in first place.
        o.classic = true;
        --argc;
        ++argv;
    }
    if (argc == 1) return SessionArgs::RUN;
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) return SessionArgs::HELP;
    static const struct { const char *option; ReplayMode mode; } kOptions[] = {
        {"--record", ReplayMode::RECORD},
        {"--play", ReplayMode::PLAY},
        {"--verify", ReplayMode::VERIFY},
        {"--timedemo", ReplayMode::TIMEDEMO},
    };
    if (argc != 3) return SessionArgs::BAD;
    o.replay_path = argv[2];
    if (strcmp(argv[1], "--dump") == 0) return SessionArgs::DUMP;
    for (const auto &opt : kOptions)
        if (strcmp(argv[1], opt.option) == 0) {
            o.recorder = opt.mode;
            return SessionArgs::RUN;
        }
    return SessionArgs::BAD;
}

int dump_replay(const std::string &path) {
    std::vector<uint8_t> bytes;
    std::string text, err = replay::read_file(path.c_str(), bytes);
    if (err.empty()) err = replay::dump(bytes, text);
    if (!err.empty()) text = "not a replay this game can read: " + err + "\n";
    fputs(text.c_str(), stdout);
    return err.empty() ? replay::MATCH : replay::NOT_A_REPLAY;
}
