// One session of the game, the same for every way into it: the native
// program, the browser's page and the scenario runner each fill in a
// SessionOptions and call run_session(), which holds the whole sequence:
//
//   the recorder (record a new game, or replay a recorded one)
//   start-up, the title and one second of black (game_startup)
//   the passes of the main loop, each handed to the recorder
//   the end: the game's shutdown, the recorder's verdict
//
// A new way into the game is one more SessionEntry: how the first game of
// the session begins. The session does the rest the same way for all.
#pragma once

#include "record/replay.h"
#include "record/game_state.h"

#include <cstdint>
#include <string>

// How the session's first game begins.
//   TITLE: the title screen, then a new game (the game as it always was);
//     when a saved game is offered, C continues it instead.
//   CONTINUE: no title: the saved game `saves.continue_path` (or the newest
//     kept one) is continued at once; one that cannot be read is said in one
//     line and the title comes as ever.
// Recording, replaying and the passes stay as they are for a continued game;
// a recording holds the saved game it continued, and replaying it continues
// that one (never a file of the save folder).
enum class SessionEntry { TITLE, CONTINUE };

struct SaveKeeper;
namespace save {
struct Saved;
}

// The recorder (record/replay.h): OFF; RECORD a new game into `path`; or
// PLAY, VERIFY or TIMEDEMO the replay in `path` (which brings its own seed).
struct RecorderOptions {
    ReplayMode mode = ReplayMode::OFF;
    std::string path;
    // Recording: a recording that cannot be started ends the session before
    // the game starts (the native game), or is said in one line and the game
    // is played unrecorded (the browser, which records every game).
    bool must_record = true;
};

// Saved games (session/saves.h): with `keep` the game saves itself in
// `folder` ("" for the player's data folder) and the title offers the
// newest unfinished one; never while replaying. `offer_path`: a file the
// title offers instead. `continue_path`: the file CONTINUE continues ("":
// the newest kept one). `keeper`: the session's keeper, when the caller
// wants to save too; the clock it holds, when it holds one, is the one a
// save notes (SDL's own, never read through the replay, by default).
struct KeptGamesOptions {
    bool keep = true;
    std::string folder;
    std::string offer_path;
    std::string continue_path;
    SaveKeeper *keeper = nullptr;
};

// What the caller does around the passes; each does nothing unless the
// caller's own hooks say otherwise.
class SessionHooks {
public:
    virtual ~SessionHooks() = default;
    // Start-up went well and the first pass is next.
    virtual void started(GameState &) {}
    // Before each pass: false ends the session there, its game still
    // running (a scenario script that ran out).
    virtual bool before_pass(GameState &) { return true; }
    // After each pass: `more` false when the main loop has ended; `passes`
    // the passes the recorder has counted (0 with no recorder).
    virtual void after_pass(GameState &, bool /*more*/, uint64_t /*passes*/) {}
    // Right before a saved game is put in place (the scenario runner sets its clock).
    virtual void continuing(const save::Saved &) {}
};

struct SessionOptions {
    SessionEntry entry = SessionEntry::TITLE;
    unsigned seed = 0;  // the new game's seed (not replaying)
    // Classic mode: the game's pictures only, none of what this game adds to
    // them (the title's key board, captions, the meters' warning, the
    // game-over screen's story, the PAUSED plate's new place). Not
    // remembered: a run is classic when it is started so.
    bool classic = false;
    // The language the player reads (shell/language.h): "" for the system's;
    // classic mode is always English. Play never depends on it.
    std::string language;
    RecorderOptions recorder;
    KeptGamesOptions saves;
    SessionHooks *hooks = nullptr;  // none: the session alone
};

struct SessionEnd {
    int status = 0;          // the program's exit status
    int game_result = 0;     // what the game's own shutdown returned
    bool started = false;    // start-up went well
    bool game_ended = false; // the main loop ended (a quit), not the caller
    bool recorder_failed = false;  // a recording that could not start or be written whole
    std::string line;        // a line to print: a replay's verdict, a failure; or ""
    std::string recorded;    // recording: "recorded N passes" when the file is whole
    std::string timing;      // a timedemo's passes a second
    uint64_t passes = 0;     // passes the recorder counted
};

SessionEnd run_session(GameState &g, const SessionOptions &options);

// Called from outside the passes while one waits (the browser's page, when
// it is hidden or left): the running game is saved as the last pass left
// it and plays on. Nothing before the first pass, after the last, or while
// a replay runs.
void session_save_on_leaving();

// Whether the file `path` is a saved game this version can continue: "" or
// why not, in the words the game says it in ("it is cut short", ...).
std::string session_check_save(const std::string &path, bool &ended);

// The game's own options, shared by the native program and the browser:
//   (none)  play;  --record FILE;  --play FILE;  --verify FILE;  --timedemo FILE
// each of them after --classic too; and --dump FILE, no game: the replay as
// text (DUMP, its path in recorder.path). A new game's seed is the time in
// seconds.
//   --continue [FILE]  continue the newest kept game, or FILE;  --saves  list the kept games
enum class SessionArgs { RUN, HELP, BAD, DUMP, LIST };
SessionArgs session_options_from_args(int argc, char **argv, SessionOptions &options);
extern const char kSessionUsage[];

// --dump: prints the replay at `path` as text (replay::dump); the status.
int dump_replay(const std::string &path);

// `kerbwick --saves`: the kept games, newest first, one line each (their
// files, what they hold); refused files said too. The program's status.
int list_saved_games();
