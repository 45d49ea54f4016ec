// Fields of the game record by name, for the scenario runner and the soak
// test: "player_x", "coin_pos[2]", "walker_rect.x".
#pragma once

#include "shell/game_state.h"

struct FieldRef {
    enum Type { NONE, I32, U32, I16, U16, F32 } type = NONE;
    void *ptr = nullptr;

    double get() const;
    void set(double v) const;
    bool is_float() const { return type == F32; }
};

// The field called `name`, or a FieldRef of type NONE.
FieldRef find_field(GameState &g, const char *name);
