// Fields of the game record by name, for the scenario runner and the soak
// test: "player_x", "coin_pos[2]", "walker_rect.x".
#pragma once

#include "shell/game_state.h"

#include <string>
#include <vector>

struct FieldRef {
    enum Type { NONE, I32, U32, I16, U16, F32 } type = NONE;
    void *ptr = nullptr;

    double get() const;
    // The value's bits as a whole number: signed and unsigned integers as
    // they are, a float by its bit pattern (so that -0 and NaN compare too).
    int64_t raw() const;
    void set(double v) const;
    bool is_float() const { return type == F32; }
};

// The field called `name`, or a FieldRef of type NONE.
FieldRef find_field(GameState &g, const char *name);

// The name of every field find_field knows, in a fixed order: the scalars,
// then the arrays and the rectangles member by member.
const std::vector<std::string> &all_field_names();
