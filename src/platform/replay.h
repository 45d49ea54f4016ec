// Replays: everything the game takes from the outside world, in order, so
// that a game can be played again exactly. The platform layer hands each
// clock reading, each event taken from the queue (an empty queue too) and
// an end request from outside (a signal) to the recorder, or takes them
// from a replay instead of from SDL.
//
// A replay file: the header (magic "KWRP", format version, the game's
// version, the seed, the number of fields and a hash of their names, the
// checkpoint interval), then items of one tag byte each (kind in the top
// three bits, a small value in the low five), some followed by varints:
//
//   TICK     a clock reading, as the difference from the last one
//   EMPTY    the queue was empty
//   EVENT    an event taken from the queue (a key, a close request, other)
//   PASS     a pass of the main loop ended
//   CHECK    after every 50th pass: the pass number, a checksum of the
//            record's field values and the fields changed since the last
//            checkpoint (index step, value difference)
//   END      an end request from outside, with how many end tests before it
//            in the same spot answered no
//   FINAL    the game ended: a last checkpoint
//
// The file is written as the game goes, flushed at the end of every pass.
#pragma once

#include "platform/platform.h"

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

constexpr uint32_t FORMAT_VERSION = 1;
constexpr uint32_t CHECK_EVERY = 50;
constexpr size_t MAX_FILE_BYTES = 16u << 20;  // a day of play is about 10 MB
constexpr size_t MAX_VERSION_TEXT = 64;

struct Header {
    uint32_t format = 0;
    std::string game_version;
    uint32_t seed = 0;
    uint32_t field_count = 0;
    uint32_t field_hash = 0;
    uint32_t check_every = 0;
};

// What a whole-file check found: passes, checkpoints, whether the recording
// reached the game's end (a FINAL item) or was cut short.
struct Summary {
    Header header;
    uint64_t passes = 0;
    uint64_t checkpoints = 0;
    uint64_t events = 0;
    uint64_t ticks = 0;
    bool has_final = false;
    bool cut_inside_item = false;  // the bytes end in the middle of an item
    size_t whole_bytes = 0;        // the bytes up to the end of the last whole pass
};

// Checks a replay's bytes from end to end without running the game.
// Returns an empty string, or a one-line reason why it is not a replay this
// game can read (bad header, wrong version, truncated, corrupt item).
std::string check_bytes(const std::vector<uint8_t> &bytes, Summary &out);

// The replay as text, for the checks that look into one without a reader of
// their own: the header's values, then one line for each item: its byte
// offset, its kind, its value and its tag byte, e.g.
//   37 tick 20 tag=0x14      39 event left tag=0x43      412 check 50 tag=0x80
// then what check_bytes found. 0, or NOT_A_REPLAY with the reason in `text`.
int dump(const std::vector<uint8_t> &bytes, std::string &text);

// Reads a file (at most MAX_FILE_BYTES); an empty string or the reason.
std::string read_file(const char *path, std::vector<uint8_t> &bytes);

// Start recording for `path`: written as PATH.part until startup_done()
// renames it, so an old PATH survives a game that does not start (stop()
// removes the part). False and `err` when it cannot be written.
bool start_recording(const char *path, unsigned seed, const Checked &checked, std::string &err);
// Start replaying `bytes`, checked first; an empty string or the reason.
std::string start_replaying(std::vector<uint8_t> bytes, ReplayMode mode, unsigned &seed, const Checked &checked);
// Back to no replay at all (tests run several games in one process).
void stop();

ReplayMode mode();
bool replaying();
bool recording();

// The platform layer's hooks. take_* return false when the game is not
// replaying and the platform should ask SDL; note_* record what SDL gave.
bool take_ticks(uint32_t &ticks);
void note_ticks(uint32_t ticks);
bool take_event(int &got, GameEvent &ev);
void note_event(int got, const GameEvent &ev);
// An end test: replaying, whether the recorded game was asked to end from
// outside at this test; recording, `ended` is what the test answers.
bool take_end();
void note_end_test(bool ended);
// The viewer of a replay asked it to stop (Escape, the close button).
void viewer_stopped();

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
// the file (returns 0, or 1 when the file could not be written whole). Replaying: a Result with a one-line `message`. A
// replay shown in the window ends with MATCH when the viewer stops it or it
// runs out; a verification says CUT_SHORT or INTERRUPTED instead.
int finish(std::string &message);

// Passes run and clock readings taken so far in this replay (timedemo).
uint64_t passes_done();

}  // namespace replay
