// kerbwick-places-table: the manual's table of every city's places (docs/playing.md), written
// from the door tables and the place table, so that the two cannot drift.
//   kerbwick-places-table                 prints the table
//   kerbwick-places-table --check FILE    exit 0 when FILE holds it between its
//                                         markers, 1 when it holds another, 2
//                                         without the markers
//   kerbwick-places-table --write FILE    puts it between FILE's markers
#include "tables/city_tables.h"
#include "tables/place_table.h"
#include "places/rules.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// between() finds these two markers by their exact text, so changing either one makes --check and
// --write exit 2 on every file that still holds the old wording.
const char *const kBegin = "<!-- places: written by kerbwick-places-table from the door and place tables -->";
const char *const kEnd = "<!-- end of places -->";

// A comma goes before a digit when the digits left, itself included, are a multiple of three: in
// 12500 that is at i = 2 with three left, giving $12,500. The test i > 0 keeps 500 from becoming
// $,500.
std::string dollars(int n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return "$" + out;
}

// The clock shows the hour counter minus one (counter 0 shows 23:00).
int shown(int counter) { return clock_shows(counter); }

std::string clock(int counter) { return std::to_string(shown(counter)) + ":00"; }

// The hours the clock shows while a counter serves, from the rule that tests
// them: "7:00–18:00" is from the clock's 7:00 until it turns 19:00.
std::string hours(Hours h) {
    // Indexed by the clock's hour, not by the counter. It starts uninitialised, and the loop fills
    // it only because the 24 counters show 24 different hours.
    bool open[24];
    int count = 0;
    for (int c = 0; c < 24; ++c) count += open[shown(c)] = open_at(h, c);
    // Both returns must come before the search: with every hour open or every hour closed there is
    // no step from closed to open, and the loop that looks for it would not end.
    if (count == 24) return "any hour";
    if (count == 0) return "never";
    // the one run of open hours, found from the closed hour before it
    int first = 0;
    while (!(open[first] && !open[(first + 23) % 24])) ++first;
    // The run may pass midnight, hence the remainder. Open at 22, 23, 0 and 1 gives first = 22 and
    // last = 1, written 22:00–1:00.
    int last = first;
    while (open[(last + 1) % 24]) last = (last + 1) % 24;
    return std::to_string(first) + ":00–" + std::to_string(last) + ":00";
}

std::string price(int amount, Purse purse) {
    if (amount == 0) return "free";
    return dollars(amount) + (purse == NOTES ? "" : " of the money");
}

std::string sleep() {
    return "a night's sleep: REST & FOOD +" + std::to_string(NIGHTS_REST) + ", up at " + std::to_string(WAKE_HOUR) +
           ":00 the next day";
}

// Whatever is not the high school diploma reads as a college degree, NO_DIPLOMA too, so day_rows()
// tests for that value before it calls.
std::string diploma(Diploma d) { return d == HIGH_SCHOOL_DIPLOMA ? "the high school diploma" : "a college degree"; }

// The cells that follow the place's name in one table row. The text goes into the Markdown as it
// stands, so a vertical bar in it would split the cell.
struct Row {
    std::string offer, open, cost;
};

// What the amount means hangs on the gain: an addition for a meal, a ceiling for a full meal or
// bones, days for a shave. A ticket ignores it. A gain without a case leaves the offer empty.
std::string gain(const Counter &c) {
    std::string n = std::to_string(c.amount);
    switch (c.gain) {
    case GAIN_MEAL: return "a meal: REST & FOOD +" + n;
    case GAIN_FULL_MEAL: return "a meal: REST & FOOD up to " + n + " (full)";
    case GAIN_DRINK: return "a drink: ALCOHOL +" + n;
    case GAIN_SHAVE: return "a shave, good for " + n + " days";
    case GAIN_BONES: return "bones, up to " + n;
    case GAIN_TICKET: return "a metro ticket (" + std::to_string(TICKET_WALLET) + " at most in the wallet)";
    default: return "";
    }
}

void counter_rows(const Counter &c, std::vector<Row> &rows) {
    std::string offer = gain(c);
    if (c.window == WINDOW_BAR_MEETING) offer += ", and urvo and heikku drag him to their table for free drinks";
    rows.push_back({offer, hours(c.hours), price(c.price, c.purse)});
    // Taking back empties is a row of its own because it does not keep the counter's hours.
    if (c.takes_empties)
        rows.push_back({"takes back empty bottles: a man carrying any returns them all, and buys nothing that time",
                        "any hour", "pays " + std::to_string(COINS_PER_BOTTLE) + " coins a bottle"});
}

void day_rows(const Place &p, std::vector<Row> &rows) {
    const Day &d = p.day;
    std::string offer;
    if (d.course != NO_DIPLOMA) {
        offer = std::string(d.course == HIGH_SCHOOL_DIPLOMA ? "a high school" : "a college") + " day; " +
                std::to_string(COURSE_DAYS) + " make " + diploma(d.course);
    } else {
        // The two wages are joined only when both are set: 50 in notes and 1200 of the other read
        // "$50 in notes and $1,200". A course day shows no wage, even if the fields hold one.
        offer = "a shift, paying ";
        if (d.wage_bucks) offer += dollars(d.wage_bucks) + " in notes";
        if (d.wage_bucks && d.wage_money) offer += " and ";
        if (d.wage_money) offer += dollars(d.wage_money);
    }
    offer += "; shaved and sober (ALCOHOL empty)";
    if (p.needs != NO_DIPLOMA) offer += ", with " + diploma(p.needs);
    // start_hour is an hour counter and goes through clock(), so 8 prints as 7:00, while
    // leave_hour is printed unchanged.
    rows.push_back({offer, "starts at " + clock(d.start_hour) + ", inside until " + std::to_string(d.leave_hour) + ":00",
                    d.fee ? dollars(d.fee) + " of the money a day" : "—"});
}

// The rows come out in the order they are pushed. There is no default case, so a rule added
// without one yields no rows, and its place drops out of the table without a message.
std::vector<Row> rows_of(const Place &p) {
    std::vector<Row> rows;
    const Counter &c = p.counter;
    switch (p.rule) {
    case RULE_COUNTER: counter_rows(c, rows); break;
    case RULE_DAY: day_rows(p, rows); break;
    case RULE_DAY_THEN_COUNTER:
        day_rows(p, rows);
        counter_rows(c, rows);
        break;
    case RULE_STORE:
        rows.push_back({"the ULTRA-MEGA plastic bag, which holds " + std::to_string(BIG_BAG_CAPACITY) +
                            " bottles: offered (Y buys) to a man with no bottles on him, until he has it",
                        "any hour", dollars(BIG_BAG_PRICE) + " of the money"});
        counter_rows(c, rows);
        break;
    case RULE_TICKET_BOOTH:
        counter_rows(c, rows);
        rows.push_back({"the regular customer ticket, " + std::to_string(WEEK_TICKET_DAYS) +
                            " days of free trips: offered (Y buys) to a shaved man with " +
                            std::to_string(TICKET_WALLET) + " tickets",
                        "any hour", dollars(WEEK_TICKET_PRICE) + " of the money"});
        break;
    // Here the counter's price is what the shop pays the man, not what he pays.
    case RULE_PAWN_SHOP: rows.push_back({"buys a metro ticket", hours(c.hours), "pays " + dollars(c.price)}); break;
    case RULE_JUNKYARD:
        rows.push_back({"a bone buys " + std::to_string(c.amount) + " bottles, as many as the bag holds", hours(c.hours),
                        "a bone"});
        break;
    case RULE_HOTEL: rows.push_back({sleep(), hours(c.hours), price(c.price, c.purse)}); break;
    // The rent can be paid at any hour, and the counter's hours limit only the sleep.
    case RULE_RENTED_HOME:
        rows.push_back({"a home for " + std::to_string(RENT_DAYS) + " days (it ends any other)", "any hour",
                        price(c.price, c.purse)});
        rows.push_back({"while the rent runs, " + sleep(), hours(c.hours), "free"});
        break;
    case RULE_PARK_BENCH: rows.push_back({"lie down: an hour's rest without the hour's fall of REST & FOOD", "any hour", "free"}); break;
    // The counter's price is the sum put in, and its amount is the daily return.
    case RULE_MUTUAL_FUNDS:
        rows.push_back({"puts " + dollars(c.price) + " in the fund, which pays " + dollars(c.amount) +
                            " every day; shaved and sober (ALCOHOL empty), with " + diploma(p.needs),
                        hours(c.hours), dollars(c.price) + " of the money"});
        break;
    case RULE_ROUTE_MAP: break;  // the route map's row is written with its boxes
    }
    return rows;
}

std::string lower(std::string s) {
    // Only the ASCII capitals change. Other bytes, such as those of a UTF-8 letter, pass through
    // whatever the locale.
    for (char &ch : s) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return s;
}

// The same string is printed, compared and written, so any change of wording or spacing here makes
// --check fail until the manual is written again.
std::string table() {
    std::ostringstream out;
    for (int city = 0; city < CITY_COUNT; ++city) {
        // The name must not be empty, since substr(1) would throw.
        std::string name = kCities[city].name;
        out << "**" << name.substr(0, 1) << lower(name.substr(1)) << "**, from the right end of the street:\n\n";
        out << "| place | what it offers | open (the clock shows) | price |\n|---|---|---|---|\n";
        const DoorEntry *doors = kDoorTables[city];
        for (int i = 0; i < kDoorCounts[city]; ++i) {
            const DoorEntry &d = doors[i];
            if (d.kind == DOOR_KIND_ROUTE_MAP) {
                // the station's boxes, one row: each leads to the city it names
                std::string to, here;
                // This loop moves the outer index on through neighbouring route map doors. A box
                // whose place lacks the route map rule is taken for this station's own.
                for (; i < kDoorCounts[city] && doors[i].kind == DOOR_KIND_ROUTE_MAP; ++i) {
                    const Place *p = find_place(doors[i].id);
                    std::string dest = lower(kCities[route_map_city(doors[i].id, city)].name);
                    if (p && p->rule == RULE_ROUTE_MAP) to += (to.empty() ? "" : ", ") + dest;
                    else here = dest;
                }
                // The inner loop stops one past the last box, and the outer loop adds one again.
                // With boxes at 3, 4 and 5 it stops at 6, steps back to 5, and the next door read
                // is 6.
                --i;
                out << "| metro route map | a trip to " << to << " (the box \"" << here
                    << "\" is this station's own and leads nowhere) | any hour | a ticket; free while the "
                       "regular customer ticket runs |\n";
                continue;
            }
            const Place *p = find_place(d.id);
            if (!p) {
                out << "| " << d.what << " | nothing: the door leads nowhere. A new game, and an arrest, begin here | | |\n";
                continue;
            }
            for (const Row &r : rows_of(*p))
                out << "| " << d.what << " | " << r.offer << " | " << r.open << " | " << r.cost << " |\n";
        }
        // A blank line parts the cities, but none follows the last.
        if (city + 1 < CITY_COUNT) out << "\n";
    }
    return out.str();
}

bool read(const std::string &path, std::string &text) {
    // Binary mode keeps the line endings as they are, so the comparison is byte for byte and
    // --write leaves the rest of the file unchanged.
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    text = s.str();
    return true;
}

// The text between the markers' lines, and where it lies.
bool between(const std::string &text, size_t &from, size_t &to) {
    size_t b = text.find(kBegin), e = text.find(kEnd);
    if (b == std::string::npos || e == std::string::npos || e < b) return false;
    // The span starts after the line break that ends the opening marker's line and stops right
    // before the closing marker. It may be empty, but both markers on one line are refused.
    from = text.find('\n', b);
    if (from == std::string::npos || from > e) return false;
    ++from;
    to = e;
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    std::string want = table();
    if (argc == 1) {
        std::fputs(want.c_str(), stdout);
        return 0;
    }
    std::string mode = argv[1];
    if (argc != 3 || (mode != "--check" && mode != "--write")) {
        std::printf("usage: %s [--check FILE | --write FILE]\n", argv[0]);
        return 2;
    }
    std::string text;
    size_t from, to;
    // An unreadable file and one without markers end alike, with exit code 2. The positions are
    // set only once between() has succeeded.
    if (!read(argv[2], text) || !between(text, from, to)) {
        std::printf("%s: no places table between \"%s\" and \"%s\"\n", argv[2], kBegin, kEnd);
        return 2;
    }
    std::string have = text.substr(from, to - from);
    if (mode == "--check") {
        if (have == want) return 0;
        std::istringstream h(have), w(want);
        std::string hl, wl;
        for (int line = 1;; ++line) {
            // Both texts are read on every pass, before any test, so that they stay in step when
            // one is shorter.
            bool more_h = static_cast<bool>(std::getline(h, hl)), more_w = static_cast<bool>(std::getline(w, wl));
            if (!more_h && !more_w) break;
            if (!more_h || !more_w || hl != wl) {
                std::printf("%s: the places table differs from the tables at its line %d:\n  has:    %s\n  tables: %s\n"
                            "Run kerbwick-places-table --write %s and commit it.\n",
                            argv[2], line, more_h ? hl.c_str() : "(nothing)", more_w ? wl.c_str() : "(nothing)",
                            argv[2]);
                break;
            }
        }
        return 1;
    }
    text.replace(from, to - from, want);
    // Opening empties the file, so the whole new text has to be in memory by now.
    std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
    f << text;
    return f ? 0 : 1;
}
