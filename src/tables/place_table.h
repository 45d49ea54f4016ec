// What stands behind each door: what it sells and for how much, when it is
// open, what a day there pays and asks of the player, and which rule uses
// it. One row per door kind; the rules in this folder read these numbers and
// keep none of their own.
#pragma once

#include "tables/city_tables.h"
#include "tables/window_table.h"

// When a counter serves (or a bed is slept in).
enum Hours {
    ANY_HOUR,
    SHOP_HOURS,     // 8 to 19: the clock shows 7:00 to 18:00
    KITCHEN_HOURS,  // 12 to 19
    NIGHT_HOURS,    // 21 to 23 and 0 to 5
};

constexpr bool shop_hours(int hour) { return hour >= 8 && hour <= 19; }
constexpr bool kitchen_hours(int hour) { return hour >= 12 && hour <= 19; }
constexpr bool night_hours(int hour) { return (hour >= 21 && hour <= 23) || (hour >= 0 && hour <= 5); }
constexpr bool open_at(Hours hours, int hour) {
    switch (hours) {
    case SHOP_HOURS: return shop_hours(hour);
    case KITCHEN_HOURS: return kitchen_hours(hour);
    case NIGHT_HOURS: return night_hours(hour);
    default: return true;
    }
}

// The clock shows the hour counter less one (the counter's 0 shows 23:00).
constexpr int clock_shows(int hour) { return (hour + 23) % 24; }

// Small prices come out of the notes, large ones out of the money.
enum Purse { NOTES, MONEY };

// What a counter gives for its price.
enum Gain {
    GAIN_NONE = 0,
    GAIN_MEAL,       // energy + amount
    GAIN_FULL_MEAL,  // energy set to amount
    GAIN_DRINK,      // alcohol + amount
    GAIN_SHAVE,      // a fresh shave: amount days
    GAIN_BONES,      // bones filled up to amount; nothing sold when they are full
    GAIN_TICKET,     // amount more tickets, while the wallet has room
};

// A course runs COURSE_DAYS school days; the diploma is held once all are done.
enum Diploma { NO_DIPLOMA, HIGH_SCHOOL_DIPLOMA, COLLEGE_DIPLOMA };
constexpr int COURSE_DAYS = 3;

// The homes rented by the week: the housing field holds one of these, 0 for none.
enum HomeKind { NO_HOME = 0, HOME_APARTMENT = 1, HOME_OK_ROOMS = 2, HOME_LOFT = 3 };
constexpr int RENT_DAYS = 7;

constexpr int TICKET_WALLET = 5;  // single tickets held at most

constexpr int COINS_PER_BOTTLE = 2;  // what a store pays for an empty bottle

// A night's sleep, at a hotel or at home: the rest it gives, and the hour the
// clock shows when he is up again.
constexpr int NIGHTS_REST = 8;
constexpr int WAKE_HOUR = 7;

// The offers made in a message window, paid out of the money.
constexpr int BIG_BAG_PRICE = 10, BIG_BAG_CAPACITY = 40;      // at the store
constexpr int WEEK_TICKET_PRICE = 40, WEEK_TICKET_DAYS = 7;   // at the ticket booth

// Which rule a door's place follows.
enum PlaceRule {
    RULE_COUNTER,           // buys over the counter
    RULE_DAY,               // a shift or a school day
    RULE_DAY_THEN_COUNTER,  // a shift, then the counter (the meat packer's bones, the bar's night visit)
    RULE_STORE,             // the big bag is offered first; otherwise the counter
    RULE_TICKET_BOOTH,      // the week ticket is offered to a shaved man with a full wallet; then the counter
    RULE_PAWN_SHOP,         // buys a ticket back for `price` bucks
    RULE_JUNKYARD,          // trades a bone for `amount` bottles
    RULE_HOTEL,             // a night's sleep
    RULE_RENTED_HOME,       // rent for the week, sleep there at night
    RULE_PARK_BENCH,        // lie down
    RULE_MUTUAL_FUNDS,      // put `price` in the fund, which pays `amount` a day
    RULE_ROUTE_MAP,         // a metro trip
};

struct Counter {
    Hours hours = ANY_HOUR;
    int price = 0;               // 0: free
    Purse purse = NOTES;
    Gain gain = GAIN_NONE;
    int amount = 0;
    bool takes_empties = false;  // a player with bottles only returns them, and buys nothing this time
    MessageWindow window = NO_WINDOW;  // the message window a visit opens
};

// A shift or a school day: only at its start hour, shaved and sober; he is
// inside until the clock shows leave_hour.
struct Day {
    int start_hour = 0;
    int leave_hour = 0;
    int wage_bucks = 0;
    int wage_money = 0;
    Diploma course = NO_DIPLOMA;  // the course a school day counts toward
    int fee = 0;                  // paid out of the money for each school day
};

struct Place {
    DoorId door;
    PlaceRule rule;
    Counter counter = {};
    Day day = {};
    Diploma needs = NO_DIPLOMA;      // held before he may work here (or invest)
    HomeKind home = NO_HOME;         // the home rented here (a route-map box's
                                     // destination is the door table's)
};

inline constexpr Place kPlaces[] = {
    // door                 rule                 counter: hours, price, purse, gain, amount, empties, window
    //                                           day: start, leave, wage bucks, wage money, course, fee
    {DOOR_SOUP_KITCHEN, RULE_COUNTER, {KITCHEN_HOURS, 0, NOTES, GAIN_FULL_MEAL, 16}, {}, NO_DIPLOMA},
    {DOOR_TICKET_BOOTH, RULE_TICKET_BOOTH, {ANY_HOUR, 2, NOTES, GAIN_TICKET, 1}, {}, NO_DIPLOMA},
    {DOOR_STORE, RULE_STORE, {ANY_HOUR, 2, NOTES, GAIN_MEAL, 5, true}, {}, NO_DIPLOMA},
    {DOOR_PAWN_SHOP, RULE_PAWN_SHOP, {SHOP_HOURS, 1}, {}, NO_DIPLOMA},
    {DOOR_JUNKYARD, RULE_JUNKYARD, {ANY_HOUR, 0, NOTES, GAIN_NONE, 5}, {}, NO_DIPLOMA},
    {DOOR_MEAT_PACKING, RULE_DAY_THEN_COUNTER, {SHOP_HOURS, 1, NOTES, GAIN_BONES, 5},  // the 1 PM shift
     {14, 16, 5, 0, NO_DIPLOMA, 0}, NO_DIPLOMA},
    {DOOR_LUNCH, RULE_COUNTER, {ANY_HOUR, 4, NOTES, GAIN_MEAL, 8}, {}, NO_DIPLOMA},
    {DOOR_WINE_STORE, RULE_COUNTER, {SHOP_HOURS, 2, NOTES, GAIN_DRINK, 4, true}, {}, NO_DIPLOMA},
    {DOOR_HOTEL, RULE_HOTEL, {NIGHT_HOURS, 2, NOTES}, {}, NO_DIPLOMA},
    {DOOR_BARBER, RULE_COUNTER, {SHOP_HOURS, 4, NOTES, GAIN_SHAVE, 4}, {}, NO_DIPLOMA},
    {DOOR_PACKAGE_STORE, RULE_COUNTER, {ANY_HOUR, 2, NOTES, GAIN_DRINK, 4, true}, {}, NO_DIPLOMA},
    {DOOR_SNACK, RULE_COUNTER, {ANY_HOUR, 1, NOTES, GAIN_MEAL, 3}, {}, NO_DIPLOMA},
    {DOOR_CHEZ_FRANCOIS, RULE_COUNTER, {ANY_HOUR, 10, MONEY, GAIN_MEAL, 10}, {}, NO_DIPLOMA},
    {DOOR_HI_TEST, RULE_DAY, {}, {15, 17, 2, 10, NO_DIPLOMA, 0}, NO_DIPLOMA},
    // the 10 AM shift; at night urvo and heikku are in their corner, and every paid visit meets them
    {DOOR_BAR, RULE_DAY_THEN_COUNTER, {NIGHT_HOURS, 2, NOTES, GAIN_DRINK, 4, false, WINDOW_BAR_MEETING},
     {11, 12, 6, 0, NO_DIPLOMA, 0}, NO_DIPLOMA},
    {DOOR_CF_EMPLOYEES, RULE_DAY, {}, {17, 19, 6, 0, NO_DIPLOMA, 0}, NO_DIPLOMA},
    // homes: the week's rent, any hour; sleep at night
    {DOOR_APARTMENT, RULE_RENTED_HOME, {NIGHT_HOURS, 20, MONEY}, {}, NO_DIPLOMA, HOME_APARTMENT},
    {DOOR_OK_ROOMS, RULE_RENTED_HOME, {NIGHT_HOURS, 10, MONEY}, {}, NO_DIPLOMA, HOME_OK_ROOMS},
    {DOOR_LOFT, RULE_RENTED_HOME, {NIGHT_HOURS, 40, MONEY}, {}, NO_DIPLOMA, HOME_LOFT},
    {DOOR_HIGH_SCHOOL, RULE_DAY, {}, {9, 16, 0, 0, HIGH_SCHOOL_DIPLOMA, 0}, NO_DIPLOMA},
    {DOOR_COLLEGE, RULE_DAY, {}, {11, 19, 0, 0, COLLEGE_DIPLOMA, 100}, HIGH_SCHOOL_DIPLOMA},
    {DOOR_CITY_INDUSTRIES, RULE_DAY, {}, {9, 17, 0, 100, NO_DIPLOMA, 0}, HIGH_SCHOOL_DIPLOMA},
    {DOOR_EXECUTIVE_TOWERS, RULE_DAY, {}, {9, 18, 0, 5000, NO_DIPLOMA, 0}, COLLEGE_DIPLOMA},
    {DOOR_MUTUAL_FUNDS, RULE_MUTUAL_FUNDS, {ANY_HOUR, 10000, MONEY, GAIN_NONE, 2000}, {}, COLLEGE_DIPLOMA},
    {DOOR_PARK_BENCH, RULE_PARK_BENCH, {}, {}, NO_DIPLOMA},
    {DOOR_TO_KONTULA, RULE_ROUTE_MAP},
    {DOOR_TO_KORSO, RULE_ROUTE_MAP},
    {DOOR_TO_ESPOO, RULE_ROUTE_MAP},
    {DOOR_TO_KULOSAARI, RULE_ROUTE_MAP},
};

// The row of a door; -1 (nullptr) for the doors that lead nowhere: the jail,
// a station's own box, no door at all.
constexpr int place_index(int door) {
    for (int i = 0; i < static_cast<int>(sizeof kPlaces / sizeof kPlaces[0]); ++i)
        if (kPlaces[i].door == door) return i;
    return -1;
}
inline const Place *find_place(int door) {
    int i = place_index(door);
    return i < 0 ? nullptr : &kPlaces[i];
}

constexpr bool every_door_has_a_place() {
    for (int door = DOOR_SOUP_KITCHEN; door <= DOOR_MUTUAL_FUNDS; ++door)
        if (place_index(door) < 0) return false;
    return place_index(DOOR_PARK_BENCH) >= 0;
}
static_assert(every_door_has_a_place(), "a door without a place behind it");
