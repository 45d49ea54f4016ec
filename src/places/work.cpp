// Work, schooling and the fund. A shift or a class starts on the hour on its
// sign; the player has to be shaved and sober, and is turned away otherwise.
#include "places/handlers.h"
#include "places/rules.h"

namespace {

constexpr int kWornOutEnergy = 3;

int school_days(const GameState &g, Diploma course) {
    return course == HIGH_SCHOOL_DIPLOMA ? g.high_school : g.college;
}

bool holds(const GameState &g, Diploma diploma) {
    return diploma == NO_DIPLOMA || school_days(g, diploma) == COURSE_DAYS;
}

// A school day leaves the player worn out, whatever he had before.
void school_day(GameState &g, Diploma course) {
    g.energy = kWornOutEnergy;
    g.energy_dirty = 1;
    if (course == HIGH_SCHOOL_DIPLOMA) {
        g.high_school += 1;
        g.high_school_dirty = 1;
    } else {
        g.college += 1;
        g.college_dirty = 1;
    }
}

}  // namespace

void work_day(GameState &g, const Place &p) {
    const Day &d = p.day;
    if (g.hour != d.start_hour || !shaved(g) || !sober(g) || !holds(g, p.needs)) return;
    if (d.course != NO_DIPLOMA && (school_days(g, d.course) >= COURSE_DAYS || !can_pay(g, d.fee, MONEY))) return;
    go_inside(g);
    pay(g, d.fee, MONEY);
    earn(g, d.wage_bucks, NOTES);  // the panel turns every ten bucks into money
    earn(g, d.wage_money, MONEY);
    if (d.course != NO_DIPLOMA) {
        school_day(g, d.course);
        note_event(g, EVENT_CLASS_OVER, d.course, school_days(g, d.course), COURSE_DAYS);
    } else {
        note_event(g, EVENT_SHIFT_OVER, d.wage_bucks, d.wage_money);
    }
    leave_at(g, d.leave_hour);
}

// Each use puts the price in the fund, which pays the amount every day.
// Nothing to wait for: no black screen, no lock, no time passes.
void mutual_funds(GameState &g, const Place &p) {
    const Counter &c = p.counter;
    if (shaved(g) && sober(g) && holds(g, p.needs) && can_pay(g, c.price, c.purse)) {
        g.anim_frame = FRAME_STILL;
        pay(g, c.price, c.purse);
        g.daily_income = g.daily_income > DAILY_INCOME_MAX - c.amount ? DAILY_INCOME_MAX : g.daily_income + c.amount;
    }
}
