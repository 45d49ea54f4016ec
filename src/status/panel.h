// Condition meters, possessions and the status panel.
#pragma once

#include "record/game_state.h"

// Phase 13: the panel onto the screen, its labels and its clock painted.
// Phase 13: the panel's pending countdowns and labels, the panel copied to
// the window and the clock's hour and day painted when its row is dirty
// (paint_status, which changes only the panel's own memory); then the clock
// row's flag, a play field, lowered (clock_row_painted): kept on purpose
// (docs/kept-on-purpose.md).
void status_phase(GameState &g);
void paint_status(const PlayState &play, const Pictures &pics, PanelCache &panel);

// The panel the status phase would show now is whole: its labels on it and
// no row waiting for the bookkeeping to paint it (the rows whose flags stay
// up by design, the college before the diploma and a bottle count, aside).
bool panel_whole(const PlayState &play, const PanelCache &panel);
void clock_row_painted(PlayState &play);

// What the bookkeeping's rules changed that the panel must paint, in the
// order it paints it. The rules take the rows' redraw flags (a flag stays up
// while its row cannot show the value yet) and say here which rows to paint
// and which exchanges to show.
struct BookkeepingNews {
    bool bottles = false;
    bool bones = false;
    bool coins_changed = false;    // ten coins went into a buck...
    bool buck_from_coins = false;  // ...and it fitted among the notes: one buck icon more
    bool coins = false;
    bool bucks_changed = false;    // ten bucks went into the money
    bool bucks = false;
    bool money = false;
    bool energy = false;
    bool alcohol = false;
    bool education_cleared = false;
    bool high_school = false;
    bool college = false;
    bool tickets = false;
};

// Phase 22: the bookkeeping's rules (the rent, the exchanges of coins, bucks
// and tens, the bag's limit, the meters cut to their rows), then the panel
// paints what they changed. The rules change values and flags only; the
// painting changes nothing but the panel.
BookkeepingNews bookkeeping_rules(PlayState &g);
void paint_bookkeeping(GameState &g, const BookkeepingNews &news);
void bookkeeping_phase(GameState &g);

void erase_hour_digits(GameState &g);
void add_buck_icon(GameState &g);
void clear_bottle_count(GameState &g);
