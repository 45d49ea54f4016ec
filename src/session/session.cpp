#include "session/session.h"

#include "session/kept_games_screen.h"
#include "shell/options_screen.h"
#include "loop/main_loop.h"
#include "session/saves.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "record/fields.h"
#include "shell/language.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

const char kSessionUsage[] =
    "usage: kerbwick [--classic] [--lang fi|sv|en] [--record FILE | --play FILE | --verify FILE | --timedemo FILE | --dump FILE |\n"
    "                 --continue [FILE] | --saves]\n";

namespace {

bool replaying(ReplayMode m) { return m == ReplayMode::PLAY || m == ReplayMode::VERIFY || m == ReplayMode::TIMEDEMO; }

// The recorder before start-up, round the window's platform: a recording
// opened, or a replay read and checked (its seed taken); none when OFF.
// False when the session cannot go on, `end` saying why.
bool start_recorder(GameState &g, const RecorderOptions &o, unsigned &seed, std::unique_ptr<replay::Recorder> &rec,
                    SessionEnd &end) {
    const char *path = o.path.c_str();
    if (o.mode == ReplayMode::RECORD) {
        std::string err;
        rec = replay::start_recording(window_platform(), path, seed, checked_play_state(g), err);
        if (rec) return true;
        if (!o.must_record) {
            printf("not recording: %s\n", err.c_str());
            return true;
        }
        end.line = err;
        end.status = 1;
        end.recorder_failed = true;
        return false;
    }
    if (!replaying(o.mode)) return true;
    std::vector<uint8_t> bytes;
    std::string err = replay::read_file(path, bytes);
    if (err.empty()) rec = replay::start_replaying(window_platform(), std::move(bytes), o.mode, seed, checked_play_state(g), err);
    if (!rec) {
        end.line = std::string(path) + ": not a replay this game can read: " + err;
        end.status = replay::NOT_A_REPLAY;
        return false;
    }
    return true;
}

// A saved game the session may continue: its bytes, read and checked.
struct Continuing {
    bool have = false;
    std::string bytes;
    save::Saved saved;
    bool as_new_game = false;  // an older copy of a game lost later: a game of its own
    std::string refused;       // the game asked for cannot be continued now: why
};

// A save file read for continuing, after what the kept games say of it (a
// later save of its game is continued instead; one that another window
// plays is refused); a file that cannot be is said in one line.
bool read_continuing(const SaveKeeper &k, const std::string &asked, Continuing &c) {
    ContinuePlan plan = plan_continue(k.enabled ? k.folder : "", asked);
    std::string why = plan.refused;
    if (why.empty() && sys::read_small_file(plan.path, save::MAX_BYTES, c.bytes, why)) why = save::decode(c.bytes, c.saved);
    if (why.empty() && c.saved.about.ended) why = "the game it holds was lost";
    if (!why.empty()) {
        c.refused = "Saved game " + plan.path + (why == kHeldElsewhere ? ": " + why + "; it is not started twice"
                                                                        : " left aside: " + why);
        printf("%s\n", c.refused.c_str());
        return false;
    }
    if (!plan.said.empty()) printf("%s\n", plan.said.c_str());
    c.as_new_game = plan.as_new_game;
    return c.have = true;
}

// The saved game the title offers or CONTINUE continues: a replay's own,
// the file asked for, or the newest kept one (the title offers the newest
// that no other window plays).
Continuing saved_game_to_offer(const SessionOptions &o, const replay::Recorder *rec, const SaveKeeper &k) {
    Continuing c;
    if (rec && rec->replaying()) {
        c.bytes = rec->offered_save();
        c.have = !c.bytes.empty() && save::decode(c.bytes, c.saved).empty();
        return c;
    }
    const std::string &asked = o.entry == SessionEntry::CONTINUE ? o.saves.continue_path : o.saves.offer_path;
    if (!asked.empty()) {
        read_continuing(k, asked, c);
        return c;
    }
    if (!o.saves.keep) return c;
    for (const KeptGame &kept : kept_games(k.folder, false, true)) {
        bool held = sys::held_elsewhere(lock_path(k.folder, kept.saved.about.game_id));
        if (held && o.entry != SessionEntry::CONTINUE) continue;
        read_continuing(k, kept.path, c);
        break;
    }
    return c;
}

// The title chose the saved game: it takes the new game's place.
void continue_saved(const SessionOptions &o, SaveKeeper &k, GameState &g, const Continuing &c) {
    if (o.hooks) o.hooks->continuing(c.saved);
    std::string why = continue_game(k, g, c.saved, c.as_new_game);
    if (!why.empty()) printf("The saved game cannot be continued: %s\n", why.c_str());
}

// The display lost: the game is saved as the last pass left it.
SaveKeeper *g_haste_keeper = nullptr;
GameState *g_haste_game = nullptr;
void save_in_haste() {
    if (g_haste_keeper && g_haste_game) saves_in_haste(*g_haste_keeper, *g_haste_game);
}

bool g_passes_running = false;

// The passes, until the game ends or the caller stops the session.
void run_passes(GameState &g, SessionHooks *hooks, replay::Recorder *rec, SaveKeeper &k, SessionEnd &end) {
    for (;;) {
        if (hooks && !hooks->before_pass(g)) return;
        saves_before_pass(k, g);
        bool more = run_pass(g);
        if (more && rec) rec->pass_done();
        if (more) saves_after_pass(k, g);
        if (hooks) hooks->after_pass(g, more, rec ? rec->passes_done() : 0);
        if (!more) {
            end.game_ended = true;
            return;
        }
    }
}

// The recorder's end: a replay's verdict, a recording closed.
void finish_recorder(replay::Recorder *rec, SessionEnd &end) {
    if (!rec) return;
    bool replaying = rec->replaying(), recording = rec->recording();
    if (replaying && plat_end_from_outside()) rec->stopped_from_outside();
    std::string message;
    int result = rec->finish(message);
    if (replaying) {
        end.line = message;
        end.status = result;
    } else if (recording && result != 0) {
        end.line = message;  // "the recording is cut short ..."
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
    const bool is_replay = replaying(o.recorder.mode);
    g.classic = o.classic ? 1 : 0;
    // The language: --lang's, else the settings file's, else the system's;
    // classic mode is English, the game's first pictures. Chosen first: the
    // title's lines about the kept games below are in it.
    const std::string &wanted = o.language.empty() ? settings::in_use().language : o.language;
    use_language(g.classic ? ENGLISH : wanted.empty() ? system_language() : wanted);
    // The recorder, the game's platform while it lives; going, it leaves an
    // old file of its name as it was when the game never started.
    std::unique_ptr<replay::Recorder> rec;
    if (!start_recorder(g, o.recorder, seed, rec, end)) return end;
    PlatformInUse recorder_in_use(rec.get());
    // The caller's keeper is the caller's: the session fills it in, never
    // empties it (a caller that runs several sessions gives each a fresh one).
    SaveKeeper own;
    SaveKeeper &k = o.saves.keeper ? *o.saves.keeper : own;
    if (!k.clock) k.clock = plat_own_ticks;
    // Nothing is saved while a replay plays, and it reads no save folder.
    if (o.saves.keep && !is_replay) saves_open(k, o.saves.folder, k.clock);
    Continuing c = saved_game_to_offer(o, rec.get(), k);
    // A second window asked to continue a game that another one plays (or a
    // file that cannot be continued) starts nothing.
    if (o.entry == SessionEntry::CONTINUE && !c.refused.empty()) {
        end.status = 1;
        return end;
    }
    // A recording holds the saved game its title offers: played again, the
    // title offers the same (and waits the same way), and C continues it.
    if (c.have && rec) rec->set_offered(c.bytes);
    StartChoice choice;
    if (c.have) choice.offer = save::summary(c.saved);
    choice.straight = c.have && o.entry == SessionEntry::CONTINUE;
    choice.notice = k.cannot_save;
    // A kept game that another window plays is not offered: without a word
    // the title's C would seem to do nothing.
    // Once such a window lets its game go, the title offers it (a lock
    // asked about costs next to nothing; a replay reads no save folder).
    std::vector<std::string> held_locks;
    if (!c.have && choice.notice.empty()) {
        choice.notice = held_elsewhere_note(k);
        if (!choice.notice.empty() && !is_replay) held_locks = held_elsewhere_locks(k);
    }
    if (!held_locks.empty())
        choice.screens.let_go = [&held_locks] {
            size_t before = held_locks.size();
            held_locks.erase(std::remove_if(held_locks.begin(), held_locks.end(),
                                            [](const std::string &lock) { return !sys::held_elsewhere(lock); }),
                             held_locks.end());
            return held_locks.size() != before;
        };
    // The title's list of kept games: a game chosen there becomes the
    // title's offer (and the recording's), which the title then continues.
    // A replay reads no save folder: its list is empty and waits for the end.
    choice.screens.kept_games = [&](GameState &game) {
        if (is_replay) {
            kept_games_screen_in_replay(game);
            return TitleLeave::BACK;
        }
        std::string chosen;
        // (no folder at all: an empty list, which reads and moves nothing)
        KeptGamesFiles files = k.folder.empty() ? KeptGamesFiles() : kept_games_files(k.folder);
        TitleLeave leave = kept_games_screen(game, files, chosen);
        if (leave != TitleLeave::CONTINUE) return leave;
        Continuing next;
        if (!read_continuing(k, chosen, next)) return TitleLeave::BACK;  // said in one line
        c = next;
        if (rec) rec->set_offered(c.bytes);
        return TitleLeave::CONTINUE;
    };
    // The options: the player's settings, written to his settings file. The
    // line stands in a replay too (the menu's lines are the same), where it
    // is never taken: a recording holds nothing of the title from before
    // such a screen closed.
    choice.screens.options = [&](GameState &game) {
        if (!is_replay) run_options_screen(game);
        return TitleLeave::BACK;
    };
    // After the list: the newest game, which may have been deleted or brought back.
    choice.screens.offer = [&] {
        c = saved_game_to_offer(o, rec.get(), k);
        if (rec) rec->set_offered(c.have ? c.bytes : std::string());
        return c.have ? save::summary(c.saved) : std::string();
    };
    choice.screens.recorder = rec.get();
    int startup = game_startup(g, seed, &choice);
    if (startup != 0) {
        end.status = startup;  // nothing was recorded: an old file stays as it was
        return end;
    }
    end.started = true;
    saves_ready(k, g);
    if (choice.continued) continue_saved(o, k, g, c);
    g_haste_keeper = &k;
    g_haste_game = &g;
    plat_on_display_lost(save_in_haste);
    if (rec) rec->startup_done();
    if (o.hooks) o.hooks->started(g);
    auto t0 = std::chrono::steady_clock::now();
    g_passes_running = true;
    run_passes(g, o.hooks, rec.get(), k, end);
    g_passes_running = false;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Every end but a loss keeps the game (a game that never ran a pass is none).
    plat_on_display_lost(nullptr);
    g_haste_keeper = nullptr;
    g_haste_game = nullptr;
    if (end.game_ended && k.passes > 0) saves_at_end(k, g);
    sys::let_go(k.hold);
    end.passes = rec ? rec->passes_done() : 0;
    end.game_result = game_shutdown(g);
    end.status = end.game_result;
    finish_recorder(rec.get(), end);
    // The last save failed: the program's end says so, and its status.
    std::string unsaved = last_save_failure(k);
    if (!unsaved.empty()) {
        end.line = end.line.empty() ? unsaved : end.line + "\n" + unsaved;
        if (end.status == 0) end.status = 1;
    }
    if (o.recorder.mode == ReplayMode::TIMEDEMO) {
        char text[128];
        snprintf(text, sizeof text, "timedemo: %llu passes in %.2f s: %.0f passes a second",
                 static_cast<unsigned long long>(end.passes), seconds, seconds > 0 ? end.passes / seconds : 0.0);
        end.timing = text;
    }
    return end;
}

void session_save_on_leaving() {
    if (g_passes_running && g_haste_keeper && g_haste_game) saves_on_leaving(*g_haste_keeper, *g_haste_game);
}

std::string session_check_save(const std::string &path, bool &ended) {
    save::Saved saved;
    std::string why = read_save(path, saved);
    ended = why.empty() && saved.about.ended != 0;
    return why;
}

SessionArgs session_options_from_args(int argc, char **argv, SessionOptions &o) {
    o.seed = static_cast<unsigned>(time(nullptr));
    // --classic and --lang CODE come before the rest, in either order.
    for (bool more = true; more;) {
        more = false;
        if (argc >= 2 && strcmp(argv[1], "--classic") == 0) {
            if (o.classic) return SessionArgs::BAD;
            o.classic = more = true;
            --argc;
            ++argv;
        } else if (argc >= 3 && strcmp(argv[1], "--lang") == 0) {
            if (!o.language.empty() || language_code(argv[2]) != argv[2]) return SessionArgs::BAD;
            o.language = argv[2];
            more = true;
            argc -= 2;
            argv += 2;
        }
    }
    if (argc == 1) return SessionArgs::RUN;
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) return SessionArgs::HELP;
    if (argc == 2 && strcmp(argv[1], "--saves") == 0) return SessionArgs::LIST;
    if ((argc == 2 || argc == 3) && strcmp(argv[1], "--continue") == 0) {
        o.entry = SessionEntry::CONTINUE;
        if (argc == 3) o.saves.continue_path = argv[2];
        return SessionArgs::RUN;
    }
    static const struct { const char *option; ReplayMode mode; } kOptions[] = {
        {"--record", ReplayMode::RECORD},
        {"--play", ReplayMode::PLAY},
        {"--verify", ReplayMode::VERIFY},
        {"--timedemo", ReplayMode::TIMEDEMO},
    };
    if (argc != 3) return SessionArgs::BAD;
    o.recorder.path = argv[2];
    if (strcmp(argv[1], "--dump") == 0) return SessionArgs::DUMP;
    for (const auto &opt : kOptions)
        if (strcmp(argv[1], opt.option) == 0) {
            o.recorder.mode = opt.mode;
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

int list_saved_games() {
    std::string folder = sys::data_folder();
    if (folder.empty()) {
        printf("The system names no folder for saved games\n");
        return 1;
    }
    kept_games(folder, true, true);  // says the files it leaves aside
    std::vector<GameLine> kept = list_kept_games(folder);
    if (kept.empty()) printf("No saved games in %s\n", folder.c_str());
    for (const GameLine &game : kept) printf("%s\n", game_line_text(game).c_str());
    std::vector<GameLine> deleted = list_deleted_games(folder);
    if (!deleted.empty())
        printf("Deleted (kept %d days after their deletion, then removed):\n", DELETED_KEPT_DAYS);
    for (const GameLine &game : deleted) printf("%s\n", game_line_text(game).c_str());
    return 0;
}
