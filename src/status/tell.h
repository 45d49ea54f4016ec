// What the player is told beyond the pictures every game has: a caption over
// the street when something was done to him or for him (robbed, taxed,
// arrested, a drink on the bench, a ticket sold, a night, a shift or a school
// day over, bottles returned, a meal, a drink, a shave, a ticket bought, a
// ride, a rest on the bench, a full bag, and once a game an Up too soon after
// the last door), the meters' labels blinking while both are nearly empty, and
// the story of a lost game on the game-over screen. In classic mode none of
// it is drawn. Nothing here is play: it keeps to the TellState and only
// reads the rest.
#pragma once

#include "record/game_state.h"

#include <string>
#include <vector>

enum Caption {
    CAPTION_NONE = 0,
    CAPTION_ROBBED,
    CAPTION_TAXED,
    CAPTION_ARRESTED,
    CAPTION_BENCH_DRINK,
    CAPTION_TICKET_SOLD,
    CAPTION_SLEPT,
    CAPTION_SHIFT_OVER,
    CAPTION_SCHOOL_DAY_OVER,
    CAPTION_DRANK_TO_DEATH,
    // Not of play: the saving of the game (session/saves.cpp), told when a save
    // fails, once, and again after a save that worked.
    CAPTION_SAVE_FAILED,
    CAPTION_BOTTLES_RETURNED,
    CAPTION_MEAL,
    CAPTION_DRINK,
    CAPTION_SHAVED,
    CAPTION_TICKET_BOUGHT,
    CAPTION_BONES_BOUGHT,
    CAPTION_METRO_RIDE,
    CAPTION_BENCH_REST,
    CAPTION_BAG_FULL,
    CAPTION_UP_UNHEARD,
};

// How long a caption stays: passes of play (about two and a half seconds).
constexpr int CAPTION_PASSES = 125;
// Both meters at this many units or fewer: their labels blink.
constexpr int METER_WARNING_UNITS = 2;
// The warning's blink: lit for this many passes, then dark as long.
constexpr int METER_WARNING_BLINK = 20;
static_assert(WARNING_BEAT_WRAP % (2 * METER_WARNING_BLINK) == 0, "the beat starts again lit, as at 0");

// Puts a caption on the street for CAPTION_PASSES passes; the newest wins.
void tell(GameState &g, Caption kind, const std::string &words);

// Reads what the rules noted since the last call (record/rule_events.h),
// tells it, and empties the list. Called after each phase that notes.
void tell_events(GameState &g);


// Drawn over the street before the picture is presented: the caption, while
// it lasts (each drawing counts one of its passes).
void caption_phase(TellState &told, const Pictures &pics);

// Drawn over the panel's copy on the screen: the meters' labels lit on and
// off while REST & FOOD and ALCOHOL are both at METER_WARNING_UNITS or less.
void meter_warning_phase(const PlayState &play, TellState &told, const Pictures &pics);

// Kept every pass: the best money of the game.
void keep_best_money(GameState &g);

// A new game: nothing of the last one is told.
void tell_new_game(GameState &g);

// The lines under the game-over screen's text: why, how far, the best money,
// and the keys.
std::vector<std::string> game_over_story(const GameState &g);
