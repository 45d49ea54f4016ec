// Shops, food and drink: none of them keeps the player inside for hours.
#include "places/handlers.h"
#include "places/rules.h"
#include "status/panel.h"

namespace {

void eat(GameState &g, int amount) {
    g.energy += amount;  // the panel cuts anything above 16 at its next repaint
    g.energy_dirty = 1;
}

void drink(GameState &g, int amount) {
    g.alcohol += amount;
    g.alcohol_dirty = 1;
}

}  // namespace

// The empties go back, two coins a bottle; the count box on the panel goes blank.
void bottle_return(GameState &g) {
    g.coins += 2 * g.bottles;
    g.bottles = 0;
    g.coins_dirty = 1;
    g.bottles_dirty = 1;
    clear_bottle_count(g);
}

void soup_kitchen(GameState &g) {
    if (kitchen_hours(g.hour)) {
        g.energy = 16;
        g.energy_dirty = 1;
    }
}

void store(GameState &g) {
    if (g.bottles == 0) {
        if (g.bag_capacity != 40 && g.money >= 10) {
            // the big bag: the window opens in the next pass
            g.player_busy = 1;
            g.anim_frame = 8;
            g.pending_message = 1;
        } else if (can_pay_small(g, 2)) {
            pay_small(g, 2);
            eat(g, 5);
        }
    }
    // a player with bottles only returns them: he buys nothing this time
    if (g.bottles != 0) bottle_return(g);
}

void pawn_shop(GameState &g) {
    if (shop_hours(g.hour) && g.metro_tickets != 0) {
        g.metro_tickets -= 1;
        g.tickets_dirty = 1;
        g.bucks += 1;
        g.bucks_dirty = 1;
    }
}

void junkyard(GameState &g) {
    if (g.bones != 0 && g.bottles != g.bag_capacity) {
        g.bones -= 1;
        g.bones_dirty = 1;
        g.bottles += 5;  // the panel cuts this back to what the bag holds
        g.bottles_dirty = 1;
    }
}

void meat_packing(GameState &g) {
    meat_packing_shift(g);
    // the bone counter: a dollar fills the bones up to five; after the shift
    // the hour is 16, still in shop hours, so the wage can pay for them
    if (shop_hours(g.hour) && g.bones != 5 && can_pay_small(g, 1)) {
        g.bones = 5;
        g.bones_dirty = 1;
        pay_small(g, 1);
    }
}

void lunch(GameState &g) {
    if (can_pay_small(g, 4)) {
        eat(g, 8);
        pay_small(g, 4);
    }
}

void wine_store(GameState &g) {
    if (g.bottles == 0 && can_pay_small(g, 2) && shop_hours(g.hour)) {
        drink(g, 4);
        pay_small(g, 2);
    }
    // the empties are taken back at any hour
    if (g.bottles != 0) bottle_return(g);
}

void barber(GameState &g) {
    if (can_pay_small(g, 4) && shop_hours(g.hour)) {
        g.days_to_shave = 4;  // a fresh shave, not four more days
        pay_small(g, 4);
    }
}

void package_store(GameState &g) {
    if (g.bottles != 0) {
        bottle_return(g);
        return;
    }
    if (can_pay_small(g, 2)) {
        drink(g, 4);
        pay_small(g, 2);
    }
}

void snack_stand(GameState &g) {
    if (can_pay_small(g, 1)) {
        eat(g, 3);
        pay_small(g, 1);
    }
}

void chez_francois(GameState &g) {
    if (can_pay_large(g, 10)) {
        eat(g, 10);
        pay_large(g, 10);
    }
}

void bar(GameState &g) {
    bar_shift(g);
    // at night urvo and heikku are in their corner: every paid visit meets them
    if (night_hours(g.hour) && can_pay_small(g, 2)) {
        g.player_busy = 1;
        g.pending_message = 4;
        drink(g, 4);
        pay_small(g, 2);
    }
}
