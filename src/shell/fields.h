// Fields of the game record by name, for the scenario runner, the soak test
// and the replays: "player_x", "coin_pos[2]", "walker_rect.x".
#pragma once

#include "platform/replay.h"
#include "shell/game_state.h"

#include <string>
#include <vector>

struct FieldRef {
    // TEXT: a short text that holds a number (the hour the clock shows).
    enum Type { NONE, I32, U32, I16, U16, F32, TEXT } type = NONE;
    void *ptr = nullptr;
    size_t size = 0;  // TEXT: the bytes it may fill, its end included

    double get() const;
    // The value's bits as a whole number: signed and unsigned integers as
    // they are, a float by its bit pattern (so that -0 and NaN compare too),
    // a text by its first eight bytes up to its end.
    int64_t raw() const;
    void set(double v) const;
    bool is_float() const { return type == F32; }
};

// The field called `name` (a field of the play state, or one of the few
// numbers of the pictures and the panel's cache that scripts may look at),
// or a FieldRef of type NONE.
FieldRef find_field(GameState &g, const char *name);

// The name of every field of the play state (PlayState), in a fixed order:
// the scalars, then the arrays and the rectangles member by member. Replays
// check exactly these.
const std::vector<std::string> &play_field_names();

// The other names find_field knows: numbers of the pictures (key_colour,
// clip_background, full_rect) and of the panel's cache (buck_icon_x,
// labels_drawn, and the countdown numbers it shows: shave_shown, rent_shown,
// ticket_days_shown) and of what the player is told (classic, caption,
// caption_passes, best_money, meter_warning). No replay checks them.
const std::vector<std::string> &other_field_names();

// What replays check of `g`: the play state's fields by name, their values
// and how to show one (a float as a float, the hour's text as text).
replay::Checked checked_play_state(GameState &g);
