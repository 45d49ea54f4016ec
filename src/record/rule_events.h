// What the rules just did, in their own words: a short list that a rule
// adds to when something happens to the player or for him (robbed of so
// many notes, a meal, a ride), and that the captions read and empty. It is
// not play: no rule reads it, no replay checks it and no save keeps it; a
// full list drops what comes after, and a rule that did nothing notes
// nothing.
#pragma once

#include <cstdint>

enum RuleEventKind {
    EVENT_NONE = 0,
    EVENT_ROBBED,            // a: the notes taken
    EVENT_TAXED,             // a: the dollars taken
    EVENT_ARRESTED,          // unshaven, taken to the jail door
    EVENT_BENCH_DRINK,       // a: the ALCOHOL poured by the companion on the bench
    EVENT_TICKET_SOLD,       // a: what the pawn shop paid, in notes
    EVENT_SLEPT,             // a: the REST & FOOD a night gives, b: the hour he is up, c: 1 at home, 0 at a hotel
    EVENT_SHIFT_OVER,        // a: the wage in notes, b: the wage in dollars
    EVENT_CLASS_OVER,        // a: the Diploma the day counts toward, b: the days done, c: the days it takes
    EVENT_NEW_GAME,          // a: 1 when the last game was drunk away on the bench
    EVENT_BOTTLES_RETURNED,  // a: the bottles, b: the coins paid for them
    EVENT_BOUGHT,            // a: the Gain, b: its amount, c: the counter's value now
    EVENT_METRO_RIDE,        // a: the city he rode to, b: 1 when the week ticket paid
    EVENT_BENCH_REST,        // lay down on the park bench: the next hour takes no REST & FOOD
    EVENT_BAG_FULL,          // a: the bottles the bag holds; the bottle stays on the street
    EVENT_UP_UNHEARD,        // Up pressed at a door too soon after the last: no door hears it
    EVENT_SAVE_FAILED,       // not a rule's: the game could not be saved (session/saves.cpp)
    EVENT_KINDS,
};

struct RuleEvent {
    int32_t kind = EVENT_NONE;
    int32_t a = 0, b = 0, c = 0;
};

constexpr int RULE_EVENTS_HELD = 16;

struct RuleEvents {
    RuleEvent rule_events[RULE_EVENTS_HELD] = {};
    int32_t rule_event_count = 0;
};

// A rule notes what it did; once the list is full the rest is dropped.
inline void note_event(RuleEvents &e, RuleEventKind kind, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
    if (e.rule_event_count >= RULE_EVENTS_HELD) return;
    e.rule_events[e.rule_event_count++] = RuleEvent{kind, a, b, c};
}
