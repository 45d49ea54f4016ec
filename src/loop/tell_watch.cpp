/*
 * Works out what to tell the player by comparing the play state from before a phase with the state
 * after it. The watchers look for the trace a rule leaves, such as a day counter that rose or a
 * purse that emptied, and pass a sentence to tell. A door that turned the player away leaves no
 * such trace and yields no caption.
 */
#include "loop/tell_watch.h"

#include "city/city_tables.h"
#include "city/doors.h"
#include "loop/game_start.h"
#include "places/place_table.h"
#include "status/tell.h"
#include "street/sprites.h"

#include <string>

namespace {

std::string dollars(int n) { return "$" + std::to_string(n); }

std::string notes(int n) { return std::to_string(n) + (n == 1 ? " note" : " notes"); }

// What a shift paid, in the words of its sign: "$5", "$2 in notes and $10".
std::string wage(const Day &d) {
    if (d.wage_bucks && d.wage_money) return dollars(d.wage_bucks) + " in notes and " + dollars(d.wage_money);
    if (d.wage_bucks) return dollars(d.wage_bucks) + " in notes";
    return dollars(d.wage_money);
}

void tell_school_day(GameState &g, const Day &d) {
    bool high = d.course == HIGH_SCHOOL_DIPLOMA;
    // work_day has already counted today's class, so reaching COURSE_DAYS here means this visit
    // earned the diploma.
    int days = high ? g.high_school : g.college;
    std::string what = high ? "SCHOOL DAY OVER: " : "COLLEGE DAY OVER: ";
    if (days >= COURSE_DAYS)
        what += high ? "the high school diploma!" : "the college degree!";
    else
        what += (high ? "HIGH " : "COLLEGE ") + std::to_string(days) + " of " + std::to_string(COURSE_DAYS);
    tell(g, CAPTION_SCHOOL_DAY_OVER, what);
}

}  // namespace

void watch_bench(GameState &g, const PlayState &before) {
    if (frame_has_pose(g.anim_frame, POSE_LYING) && g.alcohol > before.alcohol)
        tell(g, CAPTION_BENCH_DRINK, "HARMAKKI SHARES HIS BOTTLE: ALCOHOL +" + std::to_string(g.alcohol - before.alcohol));
}

void watch_doors(GameState &g, const PlayState &before) {
    // door_phase runs a door only at this count, so on other passes there is nothing to compare.
    if (before.face_timer != 12) return;
    // Looked up from the state before the phase: a rule may have changed the frame since, as
    // go_inside does with FRAME_STILL, and door_check takes the frame into account.
    int door = door_check(static_cast<int>(before.player_right), static_cast<int>(before.player_left),
                          before.anim_frame, before.city);
    const Place *p = find_place(door);
    if (!p) return;
    bool went_inside = g.black_seconds_asked > before.black_seconds_asked;
    switch (p->rule) {
    case RULE_PAWN_SHOP:
        if (g.metro_tickets < before.metro_tickets)
            tell(g, CAPTION_TICKET_SOLD, "PAWN SHOP: your metro ticket, sold for " + dollars(p->counter.price));
        break;
    case RULE_HOTEL:
    case RULE_RENTED_HOME:
        // Paying the rent alone does not move the day, so a home rented outside its sleeping hours
        // gets no caption.
        if (g.day_number > before.day_number)
            tell(g, CAPTION_SLEPT, std::string(p->rule == RULE_HOTEL ? "A NIGHT AT THE HOTEL" : "A NIGHT AT HOME") +
                                       ": REST & FOOD +" + std::to_string(NIGHTS_REST) + ", up at 7:00");
        break;
    case RULE_DAY:
    case RULE_DAY_THEN_COUNTER:
        // Of the rules behind these doors only work_day goes inside; a purchase at the counter
        // alone is not a shift.
        if (!went_inside) break;
        if (p->day.course != NO_DIPLOMA)
            tell_school_day(g, p->day);
        else
            tell(g, CAPTION_SHIFT_OVER, "SHIFT OVER: paid " + wage(p->day));
        break;
    default: break;
    }
}

void watch_encounters(GameState &g, const PlayState &before) {
    if (g.walker_is_robber && before.bucks > 0 && g.bucks == 0)
        tell(g, CAPTION_ROBBED, "ROBBED: " + notes(before.bucks));
    if (g.walker_is_taxman && before.money > 0 && g.money == 0)
        tell(g, CAPTION_TAXED, "TAXED: " + dollars(before.money));
    // The arrest: taken to the jail door, with three more of REST & FOOD.
    if (g.walker_is_police && g.player_x == JAIL_DOOR_X && g.energy == before.energy + 3)
        tell(g, CAPTION_ARRESTED, "ARRESTED: unshaven - back at the jail");
}

void watch_new_game(GameState &g, const PlayState &before) {
    // Asked of the old state, since the new game has replaced the values that show the loss.
    if (!game_is_lost(before)) return;
    tell_new_game(g);
    if (before.restart_requested == 1) tell(g, CAPTION_DRANK_TO_DEATH, "DRANK HIMSELF TO DEATH ON THE BENCH - a new game");
}
