// The replay file's format: how its bytes are written, read and checked,
// without the game, the platform or any file (unit-tested on their own).
//
// A replay file: the header (magic "KWRP", format version, the game's
// version, the seed, the number of fields and a hash of their names, the
// checkpoint interval, and from format 2 on the saved game the recording's
// title offered: its length, 0 for none, and its bytes), then items of one tag byte each (kind in the top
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
#pragma once

#include "platform/game_event.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

// Format 2 adds the saved game a recording's title offered (and C may have
// continued) at the end of the header; format 1 files are read as ever.
constexpr uint32_t FORMAT_VERSION = 2;
constexpr uint32_t OLDEST_FORMAT = 1;
constexpr size_t MAX_SAVED_GAME_BYTES = 1u << 20;
constexpr uint32_t CHECK_EVERY = 50;
constexpr size_t MAX_FILE_BYTES = 16u << 20;  // a day of play is about 10 MB
constexpr size_t MAX_VERSION_TEXT = 64;

enum Kind : uint8_t { TICK = 0, EMPTY = 1, EVENT = 2, PASS = 3, CHECK = 4, END = 5, FINAL = 6 };
const char *kind_name(uint8_t kind);  // "a clock reading", ...

struct Header {
    uint32_t format = 0;
    std::string game_version;
    uint32_t seed = 0;
    uint32_t field_count = 0;
    uint32_t field_hash = 0;
    uint32_t check_every = 0;
    std::string saved_game;  // the saved game the recording's title offered, or empty
};

struct Change {
    uint32_t index;
    int64_t delta;
};

struct Item {
    uint8_t kind = 0;
    size_t at = 0;       // its byte offset
    uint64_t value = 0;  // TICK: the difference; END: the end tests before it; CHECK, FINAL: the pass
    GameEvent event;     // EVENT
    uint32_t hash = 0;   // CHECK, FINAL
    std::vector<Change> changes;
};

// The checksum of a checkpoint's values, and the hash of the fields' names.
uint32_t hash_values(const std::vector<int64_t> &values);
uint32_t field_list_hash(const std::vector<std::string> &names);

// ---- writing: each appends to `out` ----

void write_header(std::string &out, const Header &h);
void write_tick(std::string &out, uint32_t difference);
void write_empty(std::string &out);
void write_event(std::string &out, const GameEvent &ev);
void write_pass(std::string &out);
void write_end(std::string &out, uint64_t end_tests_before);
// A CHECK or FINAL item: the values `now` against those of the last
// checkpoint (all 0 before the first).
void write_checkpoint(std::string &out, Kind kind, uint64_t pass, const std::vector<int64_t> &now,
                      const std::vector<int64_t> &last);

// ---- reading ----

struct Reader {
    const uint8_t *p = nullptr;
    size_t n = 0;
    size_t pos = 0;

    bool byte(uint8_t &b);
    // At most 10 bytes; values above `max` are refused (`bad`).
    bool varint(uint64_t &v, uint64_t max, bool &bad);
};

// The header, the reader left after it; an empty string or the reason.
std::string read_header(Reader &r, Header &h);
// 1 an item, 0 the end of the bytes, -1 a bad item, -2 an item cut off by
// the end of the bytes (`err` either way).
int read_item(Reader &r, const Header &h, Item &it, std::string &err);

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

// Checks a replay's bytes from end to end without running the game: the
// header (format, version text, the checkpoint interval the game keeps),
// every item, and a checkpoint after every interval's pass and nowhere
// else. Returns an empty string, or a one-line reason why it is not a
// replay this game can read. Bytes that end inside an item other than the
// game's end are a recording cut short (`cut_inside_item`); the game's end
// itself, there but not whole, is a bad file.
std::string check_bytes(const std::vector<uint8_t> &bytes, Summary &out);

// The replay as text, for the checks that look into one without a reader of
// their own: the header's values, then one line for each item: its byte
// offset, its kind, its value and its tag byte, e.g.
//   37 tick 20 tag=0x14      39 event left tag=0x43      412 check 50 tag=0x80
// then what check_bytes found. An empty string, or the reason it is not a
// replay this game can read (`text` untouched).
std::string dump(const std::vector<uint8_t> &bytes, std::string &text);

}  // namespace replay
