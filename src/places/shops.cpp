// Shops, food and drink: none of them keeps the player inside for hours.
#include "places/handlers.h"
#include "places/rules.h"
#include "status/panel.h"

#include <algorithm>

namespace {

// Whether the counter has anything to sell him.
bool wants(const GameState &g, const Counter &c) {
    switch (c.gain) {
    case GAIN_BONES: return g.bones != c.amount;
    case GAIN_TICKET: return g.metro_tickets < TICKET_WALLET;
    default: return true;
    }
}

// What each gain changes: the field, its flag for the panel (the shave has
// none), and whether the amount adds to the field or replaces it.
struct GainRule {
    Gain gain;
    int32_t GameState::*field;
    int32_t GameState::*dirty;
    bool adds;
};

const GainRule kGainRules[] = {
    {GAIN_MEAL, &GameState::energy, &GameState::energy_dirty, true},  // the panel cuts anything above 16
    {GAIN_FULL_MEAL, &GameState::energy, &GameState::energy_dirty, false},
    {GAIN_DRINK, &GameState::alcohol, &GameState::alcohol_dirty, true},
    {GAIN_SHAVE, &GameState::days_to_shave, nullptr, false},  // a fresh shave, not more days
    {GAIN_BONES, &GameState::bones, &GameState::bones_dirty, false},
    {GAIN_TICKET, &GameState::metro_tickets, &GameState::tickets_dirty, true},
};

void give(GameState &g, const Counter &c) {
    for (const GainRule &r : kGainRules) {
        if (r.gain != c.gain) continue;
        g.*r.field = r.adds ? g.*r.field + c.amount : c.amount;
        if (r.dirty) g.*r.dirty = 1;
        note_event(g, EVENT_BOUGHT, c.gain, c.amount, g.*r.field);
    }
}

// A window offering something for money; it opens in the next pass.
void offer(GameState &g, MessageWindow window) {
    g.player_busy = 1;
    g.anim_frame = FRAME_STILL;
    g.pending_message = window;
}

}  // namespace

// The empties go back, COINS_PER_BOTTLE coins a bottle; the count box on the panel goes blank.
void bottle_return(GameState &g) {
    note_event(g, EVENT_BOTTLES_RETURNED, g.bottles, COINS_PER_BOTTLE * g.bottles);
    g.coins = std::min(g.coins + COINS_PER_BOTTLE * g.bottles, COINS_MAX);
    g.bottles = 0;
    g.coins_dirty = 1;
    g.bottles_dirty = 1;
    clear_bottle_count(g);
}

void counter(GameState &g, const Counter &c) {
    if (c.takes_empties && g.bottles != 0) {
        bottle_return(g);  // at any hour
        return;
    }
    if (c.gain == GAIN_NONE || !open_at(c.hours, g.hour) || !wants(g, c) || !can_pay(g, c.price, c.purse)) return;
    if (c.window != NO_WINDOW) {
        g.player_busy = 1;
        g.pending_message = c.window;
    }
    give(g, c);
    pay(g, c.price, c.purse);
}

void store(GameState &g, const Place &p) {
    // Once the big bag is bought the store has nothing more to offer.
    if (g.bottles == 0 && g.bag_capacity != BIG_BAG_CAPACITY && g.money >= BIG_BAG_PRICE) {
        offer(g, WINDOW_BAG_OFFER);
    } else {
        counter(g, p.counter);
    }
}

// The station's ticket booth. A shaved regular with a full wallet is offered
// the weekly ticket (the offer costs nothing to make); otherwise single
// tickets are sold while the wallet has room.
void ticket_booth(GameState &g, const Place &p) {
    if (g.metro_tickets == TICKET_WALLET && shaved(g)) offer(g, WINDOW_TICKET_OFFER);
    counter(g, p.counter);
}

void pawn_shop(GameState &g, const Place &p) {
    if (open_at(p.counter.hours, g.hour) && g.metro_tickets != 0) {
        g.metro_tickets -= 1;
        g.tickets_dirty = 1;
        earn(g, p.counter.price, NOTES);
        note_event(g, EVENT_TICKET_SOLD, p.counter.price);
    }
}

void junkyard(GameState &g, const Place &p) {
    if (g.bones != 0 && g.bottles != g.bag_capacity) {
        g.bones -= 1;
        g.bones_dirty = 1;
        g.bottles += p.counter.amount;  // the panel cuts this back to what the bag holds
        g.bottles_dirty = 1;
    }
}
