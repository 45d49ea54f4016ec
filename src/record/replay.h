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

// Start recording for `path`, the recorder round `inner` (the platform it
// hands on and alone calls) becoming the game's platform:
// written as a part file of its own beside PATH until startup_done() gives
// it PATH's name, so an old PATH survives a game that does not start (stop()
// removes the part). False and `err` when it cannot be written.
bool start_recording(Platform &inner, const char *path, unsigned seed, const Checked &checked, std::string &err);
// Start replaying `bytes`, checked first, the replay round `inner` (whose
// clock paces a shown replay, whose events the viewer's keys come from and
// which shows the picture) becoming the game's platform;
// an empty string or the reason. Verifying, nothing is shown: SDL's video
// driver is the one that shows nothing.
std::string start_replaying(Platform &inner, std::vector<uint8_t> bytes, ReplayMode mode, unsigned &seed,
                            const Checked &checked);
// Recording: the title offers this saved game (its file's bytes); the
// header holds it once start-up is done, whether the player continued it
// or not (the title waits for C in its own way while it offers one).
void set_offered(const std::string &saved_game);
// Recording, before start-up is done: how much has been recorded so far,
// and back to such a mark, the items after it dropped, with the events
// `instead` written in their place (each followed by the empty queue):
// what the title took while a screen of its own read the player's files is
// no part of the recording. Nothing happens when not recording or once
// start-up is done.
size_t startup_mark();
void startup_back_to(size_t mark, const std::vector<GameEvent> &instead = {});
// Replaying: the saved game the recording's title offered, or empty.
const std::string &offered_save();
// Back to no replay at all and the window's platform (tests run several
// games in one process).
void stop();

ReplayMode mode();
bool replaying();
bool recording();

// Replaying: the game was stopped from outside (a signal).
void stopped_from_outside();

// After start-up and after every pass of the main loop that did not end it.
void startup_done();
void pass_done();

// What a replay's end says, and `kerbwick --verify`'s exit status.
enum Result {
    MATCH = 0,        // every checkpoint matched up to the game's end
    DIFFERS = 1,      // play went another way
    NOT_A_REPLAY = 2, // not a file this game reads
    CUT_SHORT = 3,    // verified: it matched as far as it goes, but it holds no end (or no pass)
    INTERRUPTED = 4,  // verified: stopped from outside (a signal) before its end
};

// The main loop has ended. Recording: writes the last checkpoint and closes
// the file (returns 0, or 1 when the file could not be written whole).
// Replaying: a Result with a one-line `message`. A replay shown in the
// window ends with MATCH when the viewer stops it or it runs out; a
// verification says CUT_SHORT or INTERRUPTED instead.
int finish(std::string &message);

// Passes run so far in this recording or replay.
uint64_t passes_done();

}  // namespace replay
