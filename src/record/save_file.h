// A saved game: everything the rules read and write (the play state, field
// by field under its name), the random numbers' generator, the status panel
// as painted, the player's sheet once the win has stamped it, and the
// pause, in a small file of its own.
//
// The file: "KWSV", the format version, the length and a CRC-32 of what
// follows, then named values (a name, a type, the value). A later version
// reads this one's files by the names and keeps its own start-up value for
// a name it does not find; a name it does not know it leaves aside.
// Pictures are kept as the pixels play painted over what start-up loaded,
// as plain colours, packed.
#pragma once

#include "record/game_state.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace save {

constexpr uint32_t FORMAT_VERSION = 1;
constexpr size_t MAX_BYTES = 1u << 20;  // larger files are refused unread

// The panel and the player's sheet as start-up left them, before any pass:
// a save keeps only the pixels that play has changed since.
struct Baseline {
    int panel_w = 0, panel_h = 0;
    std::vector<uint32_t> panel;
    int player_w = 0, player_h = 0;
    std::vector<uint32_t> player;
};
void take_baseline(GameState &g, Baseline &base);

// About the game, beside its state.
struct About {
    std::string game_id;   // the game's own name (its file's)
    uint64_t passes = 0;   // passes played
    int64_t saved_at = 0;  // seconds since 1970 when saved
    uint32_t ticks = 0;    // the millisecond clock when saved
    int32_t ended = 0;     // 1: the game was lost; it is no longer offered
    int64_t seconds_played = 0;  // seconds of play, the pauses left out (0 in older saves)
};

struct Value {
    enum Type : uint8_t { INT = 1, F32 = 2, TEXT = 3, BLOB = 4 } type = INT;
    int64_t number = 0;  // INT, and a float's bits
    std::string bytes;   // TEXT, BLOB
};

struct Saved {
    uint32_t format = 0;
    std::string game_version;
    About about;
    std::map<std::string, Value> values;

    int64_t number(const std::string &name, int64_t otherwise) const;
    std::string text(const std::string &name) const;
};

// The game `g` as a save's bytes, between passes.
std::string encode(GameState &g, const About &about, const Baseline &base);

// Checks and reads a save's bytes: "" or, in a few words, why they are not
// a game this version can continue (empty, cut short, damaged, not a save,
// newer). Every value is checked: a field of play, of the panel or of what
// is told outside the range of its row of the field table, or disagreeing
// with another (a place beyond the street's end), is refused by its name
// ("damaged (energy out of range)"); so are the pause's and the pictures'.
std::string decode(const std::string &bytes, Saved &out);

// Puts a saved game into `g`, a game just started (its pictures as start-up
// loaded them, no pass run): the play state, the generator, the panel, the
// player's sheet and the pause. The pause and the next frame time count
// from `now`, the clock's reading, as if the game had been paused from the
// save to now. The city's pictures are not loaded here. "" or why not (the
// game is then as it was).
std::string apply(const Saved &s, GameState &g, const Baseline &base, uint32_t now);

// The bytes of a save holding exactly `s.values`, with the length and the
// checksum of what it holds: for the tests that change a saved value and
// must reach the check of the values.
std::string encode_values(const Saved &s);

// What the save holds, for the title and the list: "day 12, 14:00, Korso,
// $1,234 and 5 notes" (tables/money_words.h).
std::string summary(const Saved &s);

// Packing, for the tests: the bytes packed and unpacked again (at most
// `limit` bytes out; false when the packed bytes are damaged).
std::string pack(const std::string &in);
bool unpack(const std::string &in, size_t limit, std::string &out);

}  // namespace save
