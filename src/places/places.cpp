/*
 * Finds the door the player stands at and runs the rule of its place when the up pose reaches
 * DOOR_ACTS_AT. The same lookup tells in advance whether a press would come too late to act.
 */
#include "places/places.h"

#include "city/doors.h"
#include "city/metro.h"
#include "places/handlers.h"

namespace {

void run_door(GameState &g, int door) {
    const Place *p = find_place(door);
    if (!p) return;  // the jail door, a station's own box and no door lead nowhere
    switch (p->rule) {
    case RULE_COUNTER: counter(g, p->counter); break;
    case RULE_DAY: work_day(g, *p); break;
    case RULE_DAY_THEN_COUNTER:
        // After a shift, leave_at has already moved g.hour, so the counter's opening hours are
        // tested against the leaving hour, and the day's wages are there to spend.
        work_day(g, *p);
        counter(g, p->counter);
        break;
    case RULE_STORE: store(g, *p); break;
    case RULE_TICKET_BOOTH: ticket_booth(g, *p); break;
    case RULE_PAWN_SHOP: pawn_shop(g, *p); break;
    case RULE_JUNKYARD: junkyard(g, *p); break;
    case RULE_HOTEL: hotel(g, *p); break;
    case RULE_RENTED_HOME: rented_home(g, *p); break;
    case RULE_PARK_BENCH: park_bench(g); break;
    case RULE_MUTUAL_FUNDS: mutual_funds(g, *p); break;
    case RULE_ROUTE_MAP: route_map_box(g, route_map_city(p->door, g.city)); break;
    }
}

}  // namespace

void door_phase(GameState &g) {
    int door = door_check(static_cast<int>(g.player_right), static_cast<int>(g.player_left), g.anim_frame,
                          g.city);
    if (g.face_timer == DOOR_ACTS_AT) run_door(g, door);
}

bool up_goes_unheard(const GameState &g) {
    if (g.face_timer < DOOR_ACTS_AT) return false;
    // Asks with the up frame, as if the press had already taken effect.
    int door = door_check(static_cast<int>(g.player_right), static_cast<int>(g.player_left), FRAME_UP_PLAIN, g.city);
    return find_place(door) != nullptr;
}
