// The fields of the game record, in one table: each row a field's name, the
// part of the record that holds it, its place there, its type and the range
// of values play gives it between passes. The replays check the play rows
// after every 50th pass, a save keeps the play rows and the panel's and the
// told numbers and refuses a value outside its range, and scenario scripts
// `set` and `expect` any row by its name: "player_x", "coin_pos[2]",
// "walker_rect.x", "hour_text".
#pragma once

#include "record/replay.h"
#include "record/game_state.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FieldType : uint8_t { NONE, I32, U32, I16, U16, F32, TEXT };

// The part of the record a field lies in: its offset counts from there.
enum class Holder : uint8_t { PLAY, PANEL, TELL, PICTURES, PAUSE };

struct Field {
    const char *name;
    Holder holder;
    FieldType type;
    uint16_t offset;  // bytes from the start of its holder
    uint16_t size;    // bytes; a TEXT's buffer, its end included
    bool saved;       // kept in a save under its name
    // The values play gives the field between passes, both ends included;
    // for a TEXT, the number its digits may spell (or no digits at all).
    double lo, hi;
};

// A span of rows.
struct FieldRows {
    const Field *first = nullptr;
    size_t count = 0;
    const Field *begin() const { return first; }
    const Field *end() const { return first + count; }
    size_t size() const { return count; }
    const Field &operator[](size_t i) const { return first[i]; }
};

// Every row: the play state's first, in the order the replays check them
// (the scalars, the clock's text, then the arrays and the rectangles member
// by member), then the few numbers of the pictures, the panel's cache and
// what the player is told that scripts may look at.
FieldRows field_table();
// The play state's rows: what replays check.
FieldRows play_fields();
// The row called `name`, or null.
const Field *field_named(const std::string &name);

// One field of one game.
struct FieldRef {
    FieldType type = FieldType::NONE;
    void *ptr = nullptr;
    size_t size = 0;  // TEXT: the bytes it may fill, its end included

    double get() const;
    // The value's bits as a whole number: signed and unsigned integers as
    // they are, a float by its bit pattern (so that -0 and NaN compare too),
    // a text by its first eight bytes up to its end.
    int64_t raw() const;
    void set(double v) const;
    bool is_float() const { return type == FieldType::F32; }
};

FieldRef field_in(GameState &g, const Field &f);
// A row's field in its part of the record alone (type NONE for a row of
// another part).
FieldRef field_in(PlayState &p, const Field &f);
FieldRef field_in(PanelCache &p, const Field &f);
FieldRef field_in(TellState &t, const Field &f);
// The field called `name` of `g`, or a FieldRef of type NONE.
FieldRef find_field(GameState &g, const char *name);

// Whether `v` is a value of the row's own type (a set writes it there).
bool fits_type(const Field &f, double v);
// Whether a value lies in the row's range: a number (a float's value), or
// a TEXT's characters.
bool number_in_range(const Field &f, double v);
bool text_in_range(const Field &f, const char *text, size_t size);
// Whether the field's value in `g` lies in its row's range.
bool in_range(const GameState &g, const Field &f);

// The values that lie in their ranges but must agree with each other (a
// position within its street, the bottles with the bag): "" when they all
// do, or the first that does not, its name first ("player_x beyond the
// street's end").
std::string first_disagreement(const PlayState &p);
// Every saved field of `g` in its range and every agreement kept: "", or
// the first value that is not, its name first ("energy out of range").
std::string first_value_out_of_range(const GameState &g);

// The names of every field of the play state, in the table's order.
const std::vector<std::string> &play_field_names();
// The other names the table knows (numbers of the pictures, the panel's
// cache and what the player is told). No replay checks them.
const std::vector<std::string> &other_field_names();

// What replays check of `g`: the play state's fields by name, their values
// and how to show one (a float as a float, the hour's text as text).
replay::Checked checked_play_state(GameState &g);
