// Replays: everything the game takes from the outside world, in order, so
// that a game can be played again exactly. A recording wraps the window's
// platform (platform.h): each clock reading, each event taken from the queue
// (an empty queue too) and each end test is handed on to the game and
// written down. A replay is a platform of its own round the window's: the
// game gets the recorded readings and events instead, and checkpoints of
// the game's values are compared as it goes. The file's bytes:
// record/replay_format.h.
//
// The file is written as the game goes, flushed at the end of every pass.
#pragma once

#include "platform/platform.h"
#include "record/replay_format.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class ReplayMode { OFF, RECORD, VERIFY, PLAY, TIMEDEMO };

namespace replay {

// What a checkpoint holds: the game's values under their names. The game
// hands it to the recorder when a recording or a replay starts; the recorder
// knows nothing else of the game.
struct Checked {
    std::vector<std::string> names;
    std::function<void(std::vector<int64_t> &)> read;  // the values now, in the names' order
    std::function<std::string(size_t, int64_t)> show;  // value i as text, for a mismatch
};

// Reads a file (at most MAX_FILE_BYTES) with the platform's one small-file
// reader (sys::read_small_file); an empty string or the reason.
std::string read_file(const char *path, std::vector<uint8_t> &bytes);

// What a replay's end says, and `kerbwick --verify`'s exit status.
enum Result {
    MATCH = 0,        // every checkpoint matched up to the game's end
    DIFFERS = 1,      // play went another way
    NOT_A_REPLAY = 2, // not a file this game reads
    CUT_SHORT = 3,    // verified: it matched as far as it goes, but it holds no end (or no pass)
    INTERRUPTED = 4,  // verified: stopped from outside (a signal) before its end
};

// A recording or a replay: a platform round the one it is given (which it
// alone calls), with everything of its recording or replay inside it and
// nothing outside. Whoever starts one holds it and puts it in the window's
// platform's place (use_platform) while the game plays; two may live side
// by side (tests run several games in one process). Destroyed before its
// game started, a recording leaves an old file of its name as it was.
class Recorder : public Platform {
public:
    virtual ReplayMode mode() const = 0;
    bool replaying() const { return mode() == ReplayMode::VERIFY || mode() == ReplayMode::PLAY || mode() == ReplayMode::TIMEDEMO; }
    bool recording() const { return mode() == ReplayMode::RECORD; }

    // Recording: the title offers this saved game (its file's bytes); the
    // header holds it once start-up is done, whether the player continued it
    // or not (the title waits for C in its own way while it offers one).
    virtual void set_offered(const std::string &saved_game) = 0;
    // Recording, before start-up is done: how much has been recorded so far,
    // and back to such a mark, the items after it dropped, with the events
    // `instead` written in their place (each followed by the empty queue):
    // what the title took while a screen of its own read the player's files is
    // no part of the recording. Nothing happens when not recording or once
    // start-up is done.
    virtual size_t startup_mark() const = 0;
    virtual void startup_back_to(size_t mark, const std::vector<GameEvent> &instead = {}) = 0;
    // Replaying: the saved game the recording's title offered, or empty.
    virtual const std::string &offered_save() const = 0;
    // Replaying: the game was stopped from outside (a signal).
    virtual void stopped_from_outside() = 0;

    // After start-up and after every pass of the main loop that did not end it.
    virtual void startup_done() = 0;
    virtual void pass_done() = 0;

    // The main loop has ended. Recording: writes the last checkpoint and closes
    // the file (returns 0, or 1 when the file could not be written whole).
    // Replaying: a Result with a one-line `message`. A replay shown in the
    // window ends with MATCH when the viewer stops it or it runs out; a
    // verification says CUT_SHORT or INTERRUPTED instead. Once.
    virtual int finish(std::string &message) = 0;

    // Passes run so far in this recording or replay.
    virtual uint64_t passes_done() const = 0;
};

// A recording for `path`, round `inner`: written as a part file of its own
// beside PATH until startup_done() gives it PATH's name, so an old PATH
// survives a game that does not start. Null and `err` when it cannot be
// written.
std::unique_ptr<Recorder> start_recording(Platform &inner, const char *path, unsigned seed, const Checked &checked,
                                          std::string &err);
// A replay of `bytes`, checked first, round `inner` (whose clock paces a
// shown replay, whose events the viewer's keys come from and which shows the
// picture), its seed in `seed`; null and the reason in `err`. Verifying,
// nothing is shown: SDL's video driver is the one that shows nothing.
std::unique_ptr<Recorder> start_replaying(Platform &inner, std::vector<uint8_t> bytes, ReplayMode mode, unsigned &seed,
                                          const Checked &checked, std::string &err);

}  // namespace replay
