#include "city.h"

#include "letters.h"

#include "tables/city_tables.h"
#include "layout.h"
#include "palette.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace art {
namespace {

// Where each city's station lies on the line, as the route map's header names
// them from left to right: kulosaari, espoo, kontula, korso.
const int kStationOfCity[4] = {2, 3, 1, 0};  // Kontula, Korso, Espoo, Kulosaari on the line

enum Style { RUNDOWN, SHOPS, CAMPUS, GLASS, JAIL, STATION };

// A stretch of open ground from x0 up to but not including x1. plan_zones sets the stretch, and
// plan_buildings may shrink it where a house needs the room, so the final edges are known after
// that step.
struct Zone {
    int x0, x1;
    ZoneKind kind;
};

// A house covers the columns x0 to x1 - 1 and the rows from top down to WALL_BASE_Y. Rows count
// downwards, so a smaller top makes a taller house.
struct Building {
    int x0, x1, top;
    Style style;
    // An index into places_, so that vector must keep its order once the houses are planned. It is
    // -1 for the plain houses, and for a station as long as no ticket booth has joined it.
    int place = -1;  // the place whose own house this is
};

// What a player must be able to tell from the picture about a door: what kind
// of place it is (the pictogram on its badge), its name (on a plate over the
// door) and which signs name it (their boards share the plate's colour).
enum Picto { P_NONE, P_BARS, P_BOTTLE, P_BOWL, P_COIN, P_BED, P_METRO, P_FORK, P_BONE, P_WARNING,
             P_BURGER, P_PUMP, P_MUG, P_SCISSORS, P_BRIEFCASE, P_BOOK };

// How a door stretch is built.
enum DoorStyle {
    PANELLED,       // a wooden door (or two) with panels
    GLASS_DOOR,     // a shop's door, glazed
    STEEL,          // a ribbed steel door
    CELL_DOOR,      // the steel door with a barred hatch
    TICKET_WINDOW,  // a glazed booth over a wooden counter, with a ticket slot
    FOOD_STAND,     // a glazed stand over a striped counter, under a striped awning
    BENCH,          // the park bench
    MAP_BOX,        // a box of the metro route map (drawn by draw_route_map)
};

// The look of a door: its pictogram, how it is built, its two colours (the
// leaf and its shade: the counter and its slats at a booth or a stand, the
// bench's boards and their shadow) and the row of its top.
struct DoorLook {
    int id;  // DoorId
    Picto picto;
    DoorStyle style;
    DoorColour leaf, shade;
    int top;
};

constexpr int DOOR_TOP = 140;    // most doors
constexpr int SCHOOL_TOP = 134;  // the schools' taller doors

// One row for every DoorId a door of a street can have; a route map's box,
// whatever its DoorId, looks like kMapBox. DOOR_NOWHERE is the jail's door.
const DoorLook kDoorLooks[] = {
    {DOOR_NOWHERE, P_BARS, CELL_DOOR, DC_METAL, DC_METAL_DARK, DOOR_TOP},
    {DOOR_SOUP_KITCHEN, P_BOWL, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_TICKET_BOOTH, P_METRO, TICKET_WINDOW, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_STORE, P_BOTTLE, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_PAWN_SHOP, P_COIN, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_JUNKYARD, P_WARNING, STEEL, DC_METAL, DC_METAL_DARK, DOOR_TOP},
    {DOOR_MEAT_PACKING, P_BONE, STEEL, DC_METAL, DC_METAL_DARK, DOOR_TOP},
    {DOOR_LUNCH, P_FORK, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_WINE_STORE, P_BOTTLE, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_HOTEL, P_BED, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_BARBER, P_SCISSORS, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_PACKAGE_STORE, P_BOTTLE, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_SNACK, P_BURGER, FOOD_STAND, DC_RED, DC_RED_LIGHT, DOOR_TOP},
    {DOOR_CHEZ_FRANCOIS, P_FORK, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_HI_TEST, P_PUMP, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_BAR, P_MUG, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_CF_EMPLOYEES, P_BRIEFCASE, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_APARTMENT, P_BED, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_OK_ROOMS, P_BED, PANELLED, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_HIGH_SCHOOL, P_BOOK, PANELLED, DC_RED, DC_WOOD_DARK, SCHOOL_TOP},
    {DOOR_COLLEGE, P_BOOK, PANELLED, DC_RED, DC_WOOD_DARK, SCHOOL_TOP},
    {DOOR_CITY_INDUSTRIES, P_BRIEFCASE, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_LOFT, P_BED, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_EXECUTIVE_TOWERS, P_BRIEFCASE, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_MUTUAL_FUNDS, P_COIN, GLASS_DOOR, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},
    {DOOR_PARK_BENCH, P_NONE, BENCH, DC_WOOD, DC_WOOD_DARK, DOOR_TOP},  // no place: the bench is its own picture
};
const DoorLook kMapBox = {NO_DOOR, P_METRO, MAP_BOX, DC_FRAME, DC_MAP, DOOR_TOP};

// A door's look; the art program stops on a door whose DoorId has no row.
const DoorLook &look_of(const DoorEntry &d) {
    if (d.kind == DOOR_KIND_ROUTE_MAP) return kMapBox;
    for (const DoorLook &look : kDoorLooks)
        if (look.id == d.id) return look;
    std::fprintf(stderr, "no door look for %s (DoorId %d): give it a row in kDoorLooks\n", d.what, d.id);
    std::exit(1);
}

// The lowest a plate may hang: clear of a booth's or a stand's roof, and of
// a route map box's header.
int lowest_plate_bottom(DoorStyle style) {
    switch (style) {
    case TICKET_WINDOW:
    case FOOD_STAND: return 130;
    case MAP_BOX: return 142;
    default: return 136;
    }
}

// Plate colours, given out in table order: neighbours never share one.
const Rgb kAccents[] = {{150, 40, 40},  {36, 112, 64},  {40, 76, 150}, {112, 52, 140}, {176, 96, 24},
                        {24, 116, 120}, {150, 36, 100}, {104, 104, 28}, {40, 46, 104}, {120, 64, 34},
                        {60, 70, 92},   {132, 24, 52},  {34, 88, 40},  {156, 118, 20}};

// One door with a pictogram, filled in over several steps: plan_places sets the door, colour and
// boards, plan_buildings the lot, plan_plates the plate. Until that last step px, py and pw are 0.
struct Place {
    int door;  // index in the city's door table
    Picto picto;
    const char *name;  // empty on a route map box: its colour and map say it
    Rgb accent;
    // Sign indexes serve as board indexes, because plan_boards pushes one board per sign, in table
    // order, before it adds the header board.
    std::vector<int> boards;  // indexes of the boards that name it
    int lot_x0 = 0, lot_x1 = 0;  // its own house, when it has one
    bool has_lot = false;
    int px = 0, py = 0, pw = 0;  // the plate
};

class Street {
public:
    Street(int city, bool night, const Fonts &fonts)
        : city_(city), night_(night), fonts_(fonts), w_(CITY_W[city]), im_(w_, CITY_H, kKey), rng_(city * 101 + 7) {}

    Image draw();

private:
    int city_;
    bool night_;
    // A reference and not a copy, so the caller's Fonts must live as long as the Street does.
    const Fonts &fonts_;
    // Must stay declared before im_: members are initialised in the order of declaration, and im_
    // is built with this width.
    int w_;
    Image im_;
    Rng rng_;
    std::vector<Board> boards_;
    // Runs parallel to boards_. It starts in the common rim colour, and plan_places then replaces
    // the colour of each board that names a place.
    std::vector<Rgb> board_rims_;
    std::vector<Zone> zones_;
    std::vector<Building> buildings_;
    std::vector<Place> places_;

    // Day colours go through N: at night walls and ground sink into blue dark.
    Rgb N(Rgb c) const { return night_ ? mix(scale(c, 0.30), Rgb{14, 18, 48}, 0.35) : c; }
    // door_colour is told about the night itself, so what D returns is not put through N as well.
    Rgb D(int which) const { return door_colour(which, night_); }
    bool in_door(int x, int margin) const;
    bool in_zone(int x) const;
    int sign_names(int sign) const;

    void plan_boards();
    void plan_places();
    void plan_zones();
    Style street_style() const;
    int random_top(Rng &rng) const;
    void plan_buildings();
    std::vector<Building> place_lots(Rng &rng) const;
    void fit_lots(std::vector<Building> &lots) const;
    const char *house_name(const Building &b) const;
    void check_lots_apart(const std::vector<Building> &lots) const;
    void yield_zones(const std::vector<Building> &lots);
    void fill_between(const std::vector<Building> &lots, Rng &rng);
    void plan_plates();
    bool plate_free(int x0, int y0, int x1, int y1) const;
    void draw_plate(const Place &p);
    void draw_badge(int x, int y, Picto picto);
    void draw_ground();
    void draw_backdrop();
    void draw_building(const Building &b);
    void draw_windows(const Building &b, Rng &rng);
    void draw_zone(const Zone &z);
    void draw_tree(int x, int base, int size);
    void draw_lamp(int x);
    void draw_door(const DoorEntry &d);
    void draw_bench(const DoorEntry &d, const DoorLook &look);
    void draw_counter(const DoorEntry &d, const DoorLook &look);
    void draw_leaves(const DoorEntry &d, const DoorLook &look);
    void draw_route_map(const DoorEntry &d, const DoorLook &look);
    void draw_boards();
    void draw_cut_letters();
    void draw_furniture();
};

// True when x lies on a door or within margin pixels of it. A door from 100 to 140 with a margin
// of 20 claims the columns 80 to 159.
bool Street::in_door(int x, int margin) const {
    for (int i = 0; i < kDoorCounts[city_]; ++i) {
        const DoorEntry &d = kDoorTables[city_][i];
        if (x >= d.lo - margin && x < d.hi + margin) return true;
    }
    return false;
}

// The index in the door table of the place a sign names: of the plated doors
// with the sign's DoorId, the one whose left end lies nearest; -1 for none.
int Street::sign_names(int sign) const {
    const SignText &s = kSignTables[city_][sign];
    int best = -1;
    for (int i = 0; i < kDoorCounts[city_]; ++i) {
        const DoorEntry &d = kDoorTables[city_][i];
        // A negative names field marks a sign that names no door. Doors without a plate are passed
        // over too, since a sign's rim must match a plate.
        if (s.names < 0 || d.id != s.names || !d.plate) continue;
        // The test for best < 0 comes first, as -1 must not be used as an index. On equal
        // distances the door that stands earlier in the table is kept.
        if (best < 0 || std::abs(s.x - d.lo) < std::abs(s.x - kDoorTables[city_][best].lo)) best = i;
    }
    return best;
}

// The right edge is exclusive, so the column at x1 is free for a house. A zone that plan_buildings
// has shrunk to nothing matches no column.
bool Street::in_zone(int x) const {
    for (const Zone &z : zones_)
        if (x >= z.x0 && x < z.x1) return true;
    return false;
}

void Street::plan_boards() {
    for (int i = 0; i < kSignCounts[city_]; ++i) {
        const SignText &s = kSignTables[city_][i];
        TextSize t = s.font == SIGN_FONT ? fonts_.sign(sign_words(s)) : fonts_.text(sign_words(s));
        // A low board ends, rim and all, above the status panel's top row.
        boards_.push_back({s.x - 4, std::max(s.y - 3, 0), s.x + t.w + 4, std::min(s.y + t.h + 2, PANEL_Y - 1)});
    }
    // The route map's header joins its four names into one board.
    int lo = 1 << 30, hi = 0;
    for (int i = 0; i < kSignCounts[city_]; ++i) {
        const SignText &s = kSignTables[city_][i];
        if (s.font != ROUTE_MAP_FONT) continue;
        TextSize t = fonts_.text(sign_words(s));
        lo = std::min(lo, s.x - 10);
        hi = std::max(hi, s.x + t.w + 10);
    }
    for (int i = 0; i < kDoorCounts[city_]; ++i) {
        const DoorEntry &d = kDoorTables[city_][i];
        if (d.kind == DOOR_KIND_ROUTE_MAP) {
            lo = std::min(lo, d.lo);
            hi = std::max(hi, d.hi);
        }
    }
    if (hi > lo) boards_.push_back({lo, 6, hi, 44});
    board_rims_.assign(boards_.size(), board_rim(night_));
}

void Street::plan_places() {
    int next_accent = 0;
    for (int i = 0; i < kDoorCounts[city_]; ++i) {
        const DoorEntry &d = kDoorTables[city_][i];
        Place p;
        p.door = i;
        p.picto = look_of(d).picto;
        if (p.picto == P_NONE) continue;
        if (d.kind == DOOR_KIND_ROUTE_MAP) {
            int dest = kStationOfCity[route_map_city(d.id, city_)];
            p.name = "";
            p.accent = D(DC_MAP_KULOSAARI + dest);
            places_.push_back(p);
            continue;
        }
        if (!d.plate) {
            std::fprintf(stderr, "no plate for %s\n", d.what);
            std::exit(1);
        }
        p.name = trc("door plate", d.plate);
        p.accent = kAccents[next_accent++ % (sizeof kAccents / sizeof kAccents[0])];
        for (int k = 0; k < kSignCounts[city_]; ++k)
            if (sign_names(k) == i) {
                p.boards.push_back(k);
                board_rims_[k] = p.accent;
            }
        places_.push_back(p);
    }
    for (int k = 0; k < kSignCounts[city_]; ++k)
        if (kSignTables[city_][k].names >= 0 && sign_names(k) < 0) {
            std::fprintf(stderr, "the sign \"%s\" names no place of this street\n", kSignTables[city_][k].text);
            std::exit(1);
        }
}

void Street::plan_zones() {
    for (int i = 0; i < kZoneCounts[city_]; ++i) {
        const ZoneEntry &z = kZoneTables[city_][i];
        zones_.push_back({z.x0, std::min(z.x1, w_), z.kind});
    }
}

Style Street::street_style() const {
    switch (city_) {
    case CITY_KONTULA: return RUNDOWN;
    case CITY_KORSO: return SHOPS;
    case CITY_ESPOO: return CAMPUS;
    default: return GLASS;
    }
}

// How high a house of the street's style stands, at random.
int Street::random_top(Rng &rng) const {
    switch (street_style()) {
    case RUNDOWN: return rng.range(10, 90);
    case SHOPS: return rng.range(40, 110);
    case CAMPUS: return rng.range(20, 80);
    default: return rng.chance(60) ? 0 : rng.range(0, 40);
    }
}

// The houses of the street: the places' own, the plain ones between them
// and the open ground.
void Street::plan_buildings() {
    Rng rng(city_ * 31 + 3);
    std::vector<Building> lots = place_lots(rng);
    fit_lots(lots);
    std::sort(lots.begin(), lots.end(), [](const Building &a, const Building &b) { return a.x0 < b.x0; });
    check_lots_apart(lots);
    yield_zones(lots);
    for (const Building &b : lots)
        if (b.place >= 0) {
            places_[b.place].has_lot = true;
            places_[b.place].lot_x0 = b.x0;
            places_[b.place].lot_x1 = b.x1;
        }
    fill_between(lots, rng);
}

// Every place outside the open ground gets a house of its own round its door
// and the signs on its walls; the station is one house round the booth and
// the maps.
std::vector<Building> Street::place_lots(Rng &rng) const {
    std::vector<Building> lots;
    int station = -1;
    for (size_t i = 0; i < places_.size(); ++i) {
        const Place &p = places_[i];
        const DoorEntry &d = kDoorTables[city_][p.door];
        bool zoned = false;
        for (const Zone &z : zones_)
            if (d.lo >= z.x0 && d.hi <= z.x1) zoned = true;
        if (zoned) continue;
        int x0 = d.lo, x1 = d.hi, top = 1 << 30;
        for (int k : p.boards) {
            const Board &b = boards_[k];
            if (b.y1 >= WALL_BASE_Y - 30) continue;  // stands on the sidewalk
            x0 = std::min(x0, b.x0);
            x1 = std::max(x1, b.x1);
            top = std::min(top, b.y0 - 10);
        }
        bool on_line = d.id == DOOR_TICKET_BOOTH || p.picto == P_METRO;
        if (on_line && station >= 0) {
            Building &b = lots[station];
            b.x0 = std::min(b.x0, x0 - 12);
            b.x1 = std::max(b.x1, x1 + 12);
            b.top = std::min(b.top, top);
            if (d.id == DOOR_TICKET_BOOTH) b.place = static_cast<int>(i);
            continue;
        }
        int top_here = random_top(rng);
        Building b{x0 - 12, x1 + 12, std::min(top, top_here), on_line ? STATION : street_style(),
                   on_line && d.id != DOOR_TICKET_BOOTH ? -1 : static_cast<int>(i)};
        if (d.kind == DOOR_KIND_JAIL) b.style = JAIL;
        if (on_line) station = static_cast<int>(lots.size());
        lots.push_back(b);
    }
    return lots;
}

// The station reaches over the route map's header board; every house stays
// inside the picture.
void Street::fit_lots(std::vector<Building> &lots) const {
    for (Building &b : lots) {
        for (size_t k = kSignCounts[city_]; k < boards_.size(); ++k)
            if (b.style == STATION) {
                b.x0 = std::min(b.x0, boards_[k].x0 - 12);
                b.x1 = std::max(b.x1, boards_[k].x1 + 12);
            }
        b.x0 = std::max(b.x0, 0);
        b.x1 = std::min(b.x1, w_);
        b.top = std::max(b.top, 0);
    }
}

// What a house is called in a fault: the place it houses.
const char *Street::house_name(const Building &b) const {
    if (b.place < 0) return b.style == STATION ? "the station" : "a house";
    return kDoorTables[city_][places_[b.place].door].what;
}

// Two places' houses that overlap are a fault of the tables (a door or a
// sign too near another place's): the art program stops, naming both.
void Street::check_lots_apart(const std::vector<Building> &lots) const {
    std::vector<House> houses;
    for (const Building &b : lots) houses.push_back({b.x0, b.x1, house_name(b)});
    std::string fault = overlapping_houses(houses);
    if (fault.empty()) return;
    std::fprintf(stderr, "%s: %s\n", kCities[city_].name, fault.c_str());
    std::exit(1);
}

// Open ground gives way to the houses.
void Street::yield_zones(const std::vector<Building> &lots) {
    for (Zone &z : zones_)
        for (const Building &b : lots) {
            if (b.x0 < z.x1 && z.x0 < b.x1) {
                if (b.x0 <= z.x0) z.x0 = b.x1;
                else z.x1 = b.x0;
            }
        }
}

// Plain houses of random widths and heights between the places' houses and
// the open ground, each tall enough for the boards on its wall.
void Street::fill_between(const std::vector<Building> &lots, Rng &rng) {
    size_t next = 0;
    int x = 0;
    while (x < w_) {
        if (next < lots.size() && x >= lots[next].x0) {
            buildings_.push_back(lots[next]);
            x = lots[next++].x1;
            continue;
        }
        if (in_zone(x)) {
            ++x;
            continue;
        }
        int barrier = next < lots.size() ? lots[next].x0 : w_;
        for (const Zone &z : zones_)
            if (z.x0 > x) barrier = std::min(barrier, z.x0);
        int end = std::min(x + rng.range(170, 360), barrier);
        if (barrier - end < 120) end = barrier;
        int top = random_top(rng);
        for (const Board &b : boards_) {
            int mid = (b.x0 + b.x1) / 2;
            if (mid >= x && mid < end && b.y1 < WALL_BASE_Y - 30) top = std::min(top, b.y0 - 10);
        }
        buildings_.push_back({x, end, std::max(top, 0), street_style()});
        x = end;
    }
}

// Tells whether a rectangle keeps 5 pixels clear of the boards in all directions. A gap of exactly
// 5 will do: beside a board that ends at 200, a plate may start at 205.
bool Street::plate_free(int x0, int y0, int x1, int y1) const {
    for (const Board &b : boards_)
        if (x0 < b.x1 + 5 && b.x0 - 5 < x1 && y0 < b.y1 + 5 && b.y0 - 5 < y1) return false;
    return true;
}

// A plate over each door, as low as the signs let it hang: with the name
// when there is room, else the badge alone; the badge always inside the
// door's stretch.
void Street::plan_plates() {
    for (Place &p : places_) {
        const DoorEntry &d = kDoorTables[city_][p.door];
        int top = 0;
        for (const Building &b : buildings_)
            if (d.lo >= b.x0 && d.lo < b.x1) top = b.top;
        int lowest = lowest_plate_bottom(look_of(d).style) - PLATE_H;
        bool placed = false;
        for (int named = p.name[0] ? 1 : 0; named >= 0 && !placed; --named) {
            int w = named ? 2 + BADGE + 4 + letters_width(p.name, 1) + 5 : BADGE + 4;
            int dw = d.hi - d.lo;
            std::vector<int> xs = {d.lo + std::max(0, (dw - w) / 2)};
            for (int x = d.lo + 1; x + BADGE + 4 <= d.hi - 1; x += 2) xs.push_back(x);
            for (int y = lowest; y >= top + 8 && !placed; y -= 2)
                for (int x : xs)
                    if (plate_free(x, y, x + w, y + PLATE_H)) {
                        p.px = x;
                        p.py = y;
                        p.pw = w;
                        placed = true;
                        break;
                    }
        }
        if (!placed) {
            std::fprintf(stderr, "no room for the plate of %s\n", d.what);
            std::exit(1);
        }
        if (!p.name[0] || p.pw == BADGE + 4) p.name = "";
    }
}

void Street::draw_ground() {
    Rgb slab = N({176, 172, 164}), joint = N({140, 136, 130}), kerb = N({200, 198, 190});
    im_.rect(0, WALL_BASE_Y, w_, 300 - WALL_BASE_Y, slab);
    for (int y = WALL_BASE_Y + 14; y < 300; y += 18) im_.hline(0, w_, y, joint);
    for (int x = 0; x < w_; x += 48) {
        int off = ((x / 48) % 2) * 24;
        for (int y = WALL_BASE_Y; y < 300; y += 18) im_.vline(x + off, y, std::min(y + 14, 300), joint);
    }
    im_.rect(0, 300, w_, PANEL_Y - 300, kerb);
    // Under the panel the street gives way to the panel's own frame: it is
    // seen beside the panel and round a message window, day and night alike.
    im_.rect(0, PANEL_Y, w_, CITY_H - PANEL_Y, panel_ground());
    im_.hline(0, w_, PANEL_Y, panel_ground_light());
    im_.hline(0, w_, PANEL_Y + 1, panel_ground_dark());
    im_.hline(0, w_, CITY_H - 2, panel_ground_dark());
    im_.hline(0, w_, CITY_H - 1, panel_ground_light());
}

// Low far walls between the houses, so that the sky is seen only above roofs.
void Street::draw_backdrop() {
    Rgb far = N(city_ == CITY_KULOSAARI ? Rgb{96, 110, 124} : Rgb{110, 100, 96});
    Rgb far_d = N(city_ == CITY_KULOSAARI ? Rgb{84, 96, 110} : Rgb{96, 86, 84});
    // Has to come before the zones and houses, which cover most of it. Nothing is painted above
    // row 170, so the sky stays open there.
    im_.rect(0, 170, w_, WALL_BASE_Y - 170, far);
    for (int y = 176; y < WALL_BASE_Y; y += 8) im_.hline(0, w_, y, far_d);
}

void Street::draw_windows(const Building &b, Rng &rng) {
    int w = b.x1 - b.x0;
    int ww = b.style == GLASS ? 20 : 18, wh = b.style == GLASS ? 22 : 26, gap = b.style == GLASS ? 6 : 22;
    // Fits whole windows with a margin, and at least one. A shop 200 wide has (200 - 20) / 40 = 4
    // columns; they take 4 * 40 - 22 = 138 pixels, as the last gap does not count, and start 31 in
    // from the edge.
    int cols = std::max(1, (w - 20) / (ww + gap));
    int left = b.x0 + (w - (cols * (ww + gap) - gap)) / 2;
    Rgb glass = N({120, 150, 176}), glass_l = N({170, 196, 214}), sill = N({210, 204, 190});
    Rgb dark = night_ ? Rgb{20, 24, 40} : Rgb{50, 58, 72};
    Rgb lit = {255, 214, 110}, lit2 = {250, 236, 170};
    for (int y = b.top + 14; y + wh < 140; y += wh + 14) {
        for (int c = 0; c < cols; ++c) {
            int x = left + c * (ww + gap);
            // Drawn before the plate test, so a window hidden by a plate still uses up its number
            // and the others keep theirs. The one number decides between boarded up, lit and
            // broken, and so a window boarded up by day is boarded up at night.
            int state = rng.range(0, 99);
            bool behind_plate = false;
            // Leaves out a window within 3 pixels of a plate, so that no half window shows at its
            // rim. This is why plan_plates must run before any house is drawn.
            for (const Place &p : places_)
                if (x < p.px + p.pw + 3 && p.px - 3 < x + ww && y < p.py + PLATE_H + 3 && p.py - 3 < y + wh)
                    behind_plate = true;
            if (behind_plate) continue;
            if (b.style == RUNDOWN && state < 14) {  // boarded up
                im_.rect(x, y, ww, wh, N({96, 74, 50}));
                for (int k = 3; k < wh; k += 6) im_.hline(x - 1, x + ww + 1, y + k, N({126, 98, 66}));
                continue;
            }
            // The last digit decides, which lights about two windows in ten in glass houses and
            // four in ten elsewhere. A state of 43 gives 3: lit in a shop, dark behind a glass
            // front.
            bool on = night_ && state % 10 < (b.style == GLASS ? 2 : 4);
            im_.rect(x, y, ww, wh, on ? lit : (night_ ? dark : glass));
            if (!night_) im_.rect(x + 2, y + 2, 4, wh / 2, glass_l);
            if (on) im_.rect(x + ww / 2, y + 2, ww / 2 - 2, wh - 4, lit2);
            if (b.style != GLASS) {
                im_.vline(x + ww / 2, y, y + wh, N({80, 70, 66}));
                im_.hline(x - 2, x + ww + 2, y + wh, sill);
            }
            if (b.style == RUNDOWN && state > 90 && !on) {  // broken pane
                im_.line(x + 3, y + 3, x + ww - 4, y + wh - 5, N({200, 210, 220}));
            }
        }
    }
}

void Street::draw_building(const Building &b) {
    // Each house has its own generator, seeded from its left edge, so its look does not hang on
    // how many numbers its neighbours used. Moving the edge changes the look.
    Rng rng(static_cast<uint32_t>(b.x0 * 7 + city_));
    int w = b.x1 - b.x0;
    Rgb wall, trim, line;
    switch (b.style) {
    case RUNDOWN: {
        static const Rgb walls[] = {{142, 78, 60}, {122, 88, 70}, {150, 124, 100}, {108, 100, 94}};
        wall = walls[rng.range(0, 3)];
        break;
    }
    case SHOPS: {
        static const Rgb walls[] = {{214, 190, 150}, {178, 200, 188}, {222, 172, 150}, {196, 196, 212}, {230, 210, 120}};
        wall = walls[rng.range(0, 4)];
        break;
    }
    case CAMPUS: wall = rng.chance(50) ? Rgb{164, 74, 54} : Rgb{176, 96, 66}; break;
    case GLASS: wall = rng.chance(50) ? Rgb{70, 110, 140} : Rgb{60, 96, 120}; break;
    case JAIL: wall = {150, 150, 146}; break;
    case STATION: wall = {188, 182, 170}; break;
    }
    if (b.place >= 0 && b.style != STATION && b.style != JAIL)  // the place's house takes on its colour
        wall = mix(wall, places_[b.place].accent, 0.3);
    // Both shades are taken after the mix above, so cornice, plinth and joints follow the place's
    // colour too.
    trim = scale(wall, 0.7);
    line = scale(wall, 0.86);
    im_.rect(b.x0, b.top, w, WALL_BASE_Y - b.top, N(wall));
    // texture
    if (b.style == RUNDOWN || b.style == CAMPUS) {
        for (int y = b.top + 6; y < WALL_BASE_Y; y += 6) {
            im_.hline(b.x0, b.x1, y, N(line));
            // y grows by 6, so y / 6 changes between even and odd from one course to the next. The
            // upright joints, 16 apart, shift by 8 each time, half a brick.
            int off = ((y / 6) % 2) * 8;
            for (int x = b.x0 + off; x < b.x1; x += 16) im_.vline(x, y - 5, y, N(line));
        }
    } else if (b.style == GLASS) {
        for (int x = b.x0 + 6; x < b.x1; x += 26) im_.vline(x, b.top, WALL_BASE_Y, N({50, 60, 72}));
        // The 36 rows are a glass window's height of 22 plus the 14 between rows, so a line runs 4
        // rows above each row of windows. Change the two together.
        for (int y = b.top + 10; y < WALL_BASE_Y; y += 36) im_.hline(b.x0, b.x1, y, N({50, 60, 72}));
    } else if (b.style == JAIL || b.style == STATION) {
        for (int y = b.top + 20; y < WALL_BASE_Y; y += 20) im_.hline(b.x0, b.x1, y, N(line));
    }
    // cornice, plinth and the house's edges
    im_.rect(b.x0, b.top, w, 5, N(trim));
    if (b.style == CAMPUS) im_.rect(b.x0, b.top + 5, w, 2, N({232, 226, 212}));
    // Not put through N, because the plate and the board rims use the same accent undimmed and
    // must match this band at night.
    if (b.place >= 0) im_.rect(b.x0 + 1, b.top + 7, w - 2, 3, places_[b.place].accent);  // the place's own colour
    im_.rect(b.x0, WALL_BASE_Y - 10, w, 10, N(trim));
    im_.vline(b.x0, b.top, WALL_BASE_Y, N(scale(wall, 0.5)));
    im_.vline(b.x1 - 1, b.top, WALL_BASE_Y, N(scale(wall, 0.5)));
    // Comes after the wall's texture, which would cross the panes, and before the bars, which must
    // lie over them.
    draw_windows(b, rng);
    if (b.style == JAIL) {  // bars over the windows
        for (int x = b.x0 + 4; x < b.x1; x += 6) im_.vline(x, b.top + 10, 136, N({60, 60, 64}));
    }
    // ground floor: shop windows between the doors
    for (int x = b.x0 + 12; x + 60 < b.x1 - 8; x += 84) {
        bool clear = true;
        // Tests the window's 60 columns and 10 more at either side. A window that comes near a
        // door is left out, not moved, so the others keep their places.
        for (int k = x - 10; k < x + 70; ++k)
            if (in_door(k, 0)) clear = false;
        if (!clear) continue;
        if (b.style == RUNDOWN && rng.chance(40)) {  // tags on the wall
            static const Rgb tags[] = {{220, 60, 160}, {60, 200, 220}, {240, 200, 40}, {120, 220, 80}};
            Rgb t = N(tags[rng.range(0, 3)]);
            int y = rng.range(190, 220);
            // Five strokes make a zigzag: even ones fall by 10 rows and odd ones climb back.
            for (int k = 0; k < 5; ++k) im_.line(x + k * 11, y + (k % 2) * 10, x + k * 11 + 8, y + ((k + 1) % 2) * 10, t, 2);
            continue;
        }
        // Night colours are given outright and not through N, which would dim a lit window along
        // with the wall.
        Rgb glass = night_ ? (rng.chance(50) ? Rgb{236, 210, 130} : Rgb{28, 30, 52}) : Rgb{130, 160, 186};
        im_.rect(x, 160, 60, 66, N(trim));
        im_.rect(x + 3, 163, 54, 60, glass);
        if (!night_) im_.line(x + 8, 200, x + 24, 170, Rgb{190, 212, 228}, 2);
    }
    if (b.style == SHOPS) {  // an awning over the whole front
        Rgb a1 = N(rng.chance(50) ? Rgb{200, 50, 50} : Rgb{40, 120, 80}), a2 = N({236, 232, 220});
        for (int x = b.x0 + 4; x < b.x1 - 4; ++x) im_.rect(x, 140, 1, 12, ((x - b.x0) / 12) % 2 ? a1 : a2);
        im_.hline(b.x0 + 4, b.x1 - 4, 152, N(scale(wall, 0.5)));
    }
}

// base is the row of the trunk's foot, and all measures follow from size: at 20 the trunk is 40
// high and the crown's centre lies 50 above the foot. The dark leaves go first, so that the
// lighter ones show on top.
void Street::draw_tree(int x, int base, int size) {
    Rgb trunk = N({100, 70, 44}), leaf = N({60, 130, 60}), leaf_l = N({96, 166, 80}), leaf_d = N({40, 96, 48});
    im_.rect(x - 4, base - size * 2, 8, size * 2, trunk);
    im_.ellipse(x, base - size * 2 - size / 2, size, size * 3 / 4, leaf_d);
    im_.ellipse(x - size / 3, base - size * 2 - size * 2 / 3, size * 2 / 3, size / 2, leaf);
    im_.ellipse(x + size / 3, base - size * 2 - size / 2, size / 2, size / 3, leaf);
    im_.ellipse(x - size / 4, base - size * 2 - size, size / 3, size / 4, leaf_l);
}

void Street::draw_lamp(int x) {
    Rgb pole = N({50, 56, 62});
    im_.rect(x - 2, 120, 4, WALL_BASE_Y + 30 - 120, pole);
    im_.rect(x - 8, 114, 16, 8, pole);
    im_.rect(x - 6, 122, 12, 3, night_ ? Rgb{255, 240, 170} : Rgb{220, 220, 200});
}

void Street::draw_zone(const Zone &z) {
    Rng rng(static_cast<uint32_t>(z.x0 + 11 * city_));
    int w = z.x1 - z.x0;
    Rgb grass = N({96, 150, 70}), grass_d = N({76, 128, 58});
    switch (z.kind) {
    case ZONE_PARK:
    case ZONE_LAWN:
    case ZONE_FIELD:
        im_.rect(z.x0, 216, w, WALL_BASE_Y - 216, grass);
        for (int i = 0; i < w / 3; ++i) im_.set(z.x0 + rng.range(0, w - 1), rng.range(217, WALL_BASE_Y - 1), grass_d);
        for (int x = z.x0 + 40; x < z.x1 - 30; x += rng.range(90, 150))
            if (!in_door(x, 30)) draw_tree(x, 222, rng.range(16, 26));
        if (z.kind == ZONE_PARK) {  // a low iron fence
            for (int x = z.x0; x < z.x1; x += 8)
                if (!in_door(x, 6)) im_.vline(x, 226, WALL_BASE_Y, N({40, 44, 40}));
            im_.hline(z.x0, z.x1, 228, N({40, 44, 40}));
            draw_lamp(z.x0 + w / 2 - 120);
        }
        break;
    case ZONE_VACANT:
    case ZONE_WORKS:
        im_.rect(z.x0, 200, w, WALL_BASE_Y - 200, N({134, 120, 100}));
        for (int i = 0; i < w / 14; ++i)
            im_.rect(z.x0 + rng.range(0, w - 8), rng.range(210, WALL_BASE_Y - 6), rng.range(3, 10), rng.range(2, 6), N({110, 100, 90}));
        if (z.kind == ZONE_WORKS) {  // a striped barrier
            for (int x = z.x0 + 20; x < z.x1 - 20; ++x)
                im_.rect(x, 214, 1, 10, (x / 10) % 2 ? N({240, 120, 30}) : N({240, 240, 236}));
            im_.rect(z.x0 + 24, 224, 4, 22, N({60, 60, 60}));
            im_.rect(z.x1 - 28, 224, 4, 22, N({60, 60, 60}));
        }
        break;
    case ZONE_JUNKYARD:
        im_.rect(z.x0, 160, w, WALL_BASE_Y - 160, N({120, 108, 96}));
        for (int i = 0; i < 26; ++i) {  // heaps of scrap
            int x = z.x0 + rng.range(0, w - 40), h = rng.range(20, 60);
            static const Rgb scrap[] = {{150, 80, 50}, {110, 110, 120}, {170, 150, 60}, {90, 96, 104}};
            im_.rect(x, WALL_BASE_Y - h, rng.range(20, 50), h, N(scrap[rng.range(0, 3)]));
        }
        for (int x = z.x0; x < z.x1; x += 4)  // chain-link fence
            if (!in_door(x, 2)) im_.vline(x, 150, WALL_BASE_Y, N({150, 150, 154}));
        im_.rect(z.x0, 148, w, 3, N({90, 90, 94}));
        break;
    case ZONE_GAS_STATION: {
        im_.rect(z.x0, 200, w, WALL_BASE_Y - 200, N({150, 150, 150}));
        Rgb canopy = N({236, 236, 230}), red = N({200, 40, 40}), col = N({190, 190, 190});
        im_.rect(z.x0 + 10, 64, w - 20, 16, canopy);
        im_.rect(z.x0 + 10, 80, w - 20, 5, red);
        for (int x = z.x0 + 30; x < z.x1 - 20; x += 140)
            if (!in_door(x, 6)) im_.rect(x, 85, 8, WALL_BASE_Y - 85, col);
        for (int i = 0; i < kDoorCounts[city_]; ++i) {  // the cashier's kiosk round its door
            const DoorEntry &d = kDoorTables[city_][i];
            if (d.lo < z.x0 || d.hi > z.x1) continue;
            im_.rect(d.lo - 40, 112, d.hi - d.lo + 80, WALL_BASE_Y - 112, N({226, 222, 210}));
            im_.rect(d.lo - 40, 112, d.hi - d.lo + 80, 6, red);
            im_.rect(d.lo - 34, 150, 28, 60, N({130, 160, 186}));
            im_.rect(d.hi + 6, 150, 28, 60, N({130, 160, 186}));
        }
        for (int x = z.x0 + 70; x < z.x1 - 40; x += 220)
            if (!in_door(x, 50)) {  // pumps
                im_.rect(x, 196, 22, 50, red);
                im_.rect(x + 4, 202, 14, 10, N({230, 230, 200}));
            }
        break;
    }
    case ZONE_PARKING:
        im_.rect(z.x0, 190, w, WALL_BASE_Y - 190, N({90, 90, 96}));
        for (int x = z.x0 + 20; x < z.x1 - 80; x += rng.range(90, 130)) {  // parked cars
            static const Rgb cars[] = {{40, 40, 44}, {180, 180, 190}, {30, 60, 120}, {140, 20, 30}};
            Rgb c = N(cars[rng.range(0, 3)]);
            im_.rect(x, 222, 70, 16, c);
            im_.rect(x + 14, 210, 40, 12, c);
            im_.rect(x + 18, 213, 14, 8, N({140, 180, 210}));
            im_.rect(x + 36, 213, 14, 8, N({140, 180, 210}));
            im_.ellipse(x + 14, 238, 6, 6, N({20, 20, 20}));
            im_.ellipse(x + 56, 238, 6, 6, N({20, 20, 20}));
        }
        break;
    }
}

void Street::draw_door(const DoorEntry &d) {
    const DoorLook &look = look_of(d);
    im_.rect(d.lo, SILL_Y0, d.hi - d.lo, SILL_Y1 - SILL_Y0, D(DC_SILL));
    switch (look.style) {
    case MAP_BOX: draw_route_map(d, look); break;
    case BENCH: draw_bench(d, look); break;
    case TICKET_WINDOW:
    case FOOD_STAND: draw_counter(d, look); break;
    default: draw_leaves(d, look); break;
    }
}

void Street::draw_bench(const DoorEntry &d, const DoorLook &look) {
    int lo = d.lo, hi = d.hi, w = hi - lo;
    Rgb wood = D(look.leaf), dark = D(look.shade), iron = D(DC_METAL_DARK);
    im_.rect(lo, 188, w, 6, wood);
    im_.rect(lo, 198, w, 6, wood);
    im_.rect(lo, BENCH_SEAT_Y, w, 7, wood);
    im_.rect(lo, BENCH_SEAT_Y + 7, w, 3, dark);
    for (int x : {lo + 6, hi - 12}) {
        im_.rect(x, 186, 6, WALL_BASE_Y - 186, iron);
    }
    im_.rect(lo + 6, 236, w - 12, 3, iron);
}

// A booth or a stand: glazed above a counter whose front is the look's two
// colours in slats; a stand under a striped awning, a booth with its slot.
void Street::draw_counter(const DoorEntry &d, const DoorLook &look) {
    int lo = d.lo, hi = d.hi, w = hi - lo;
    bool stand = look.style == FOOD_STAND;
    im_.rect(lo, look.top, w, WALL_BASE_Y - look.top, D(DC_FRAME));
    im_.rect(lo + 4, look.top + 10, w - 8, 52, D(DC_GLASS));
    im_.rect(lo + 8, look.top + 14, 10, 30, D(DC_GLASS_LIGHT));
    im_.rect(lo, 202, w, 8, D(DC_COUNTER));
    im_.rect(lo + 2, 210, w - 4, WALL_BASE_Y - 210, D(look.leaf));
    for (int x = lo + 10; x < hi - 6; x += 16) im_.rect(x, 216, 8, 24, D(look.shade));
    if (stand)  // striped awning
        for (int x = lo; x < hi; ++x) im_.rect(x, look.top - 8, 1, 12, ((x - lo) / 10) % 2 ? D(look.leaf) : D(look.shade));
    else
        im_.rect(lo + w / 2 - 10, 196, 20, 6, D(DC_METAL_DARK));  // ticket slot
}

// A door of one leaf, or two when the stretch is wide: panelled wood, glazed,
// or ribbed steel (the jail's with a barred hatch).
void Street::draw_leaves(const DoorEntry &d, const DoorLook &look) {
    int lo = d.lo, hi = d.hi, w = hi - lo, top = look.top;
    Rgb leaf = D(look.leaf), leaf_d = D(look.shade);
    bool metal = look.style == STEEL || look.style == CELL_DOOR;
    im_.rect(lo, top, w, WALL_BASE_Y - top, D(DC_FRAME));
    int leaves = w >= 100 ? 2 : 1;
    int lw = (w - 8 - (leaves - 1) * 2) / leaves;
    for (int k = 0; k < leaves; ++k) {
        int x = lo + 4 + k * (lw + 2);
        int lx1 = (k == leaves - 1) ? hi - 4 : x + lw;
        int ww = lx1 - x;
        im_.rect(x, top + 4, ww, WALL_BASE_Y - top - 4, leaf);
        if (look.style == GLASS_DOOR) {
            im_.rect(x + 4, top + 8, ww - 8, 80, D(DC_GLASS));
            im_.rect(x + 6, top + 10, 5, 40, D(DC_GLASS_LIGHT));
        } else if (metal) {
            for (int y = top + 8; y < WALL_BASE_Y - 4; y += 8) im_.rect(x + 2, y, ww - 4, 2, leaf_d);
            if (look.style == CELL_DOOR)  // a barred hatch
                for (int bx = x + 8; bx < x + ww - 8; bx += 6) im_.rect(bx, top + 14, 2, 24, D(DC_FRAME));
        } else {
            im_.rect(x + 5, top + 10, ww - 10, 36, leaf_d);
            im_.rect(x + 5, top + 54, ww - 10, 40, leaf_d);
            im_.rect(x + 8, top + 14, 6, 10, D(DC_GLASS_LIGHT));
        }
        int hx = (leaves == 2 && k == 0) ? x + ww - 6 : x + 3;
        im_.rect(hx, top + 50, 3, 8, D(DC_HANDLE));
    }
}

// A route map box: the line with its four stations, the one this box takes
// you to large and in the box's own colour, a pin where you stand.
void Street::draw_route_map(const DoorEntry &d, const DoorLook &look) {
    int lo = d.lo, hi = d.hi, w = hi - lo;
    int dest = kStationOfCity[route_map_city(d.id, city_)];
    int here = kStationOfCity[city_];
    Rgb own = D(DC_MAP_KULOSAARI + dest), frame = D(look.leaf), face = D(look.shade), line = D(DC_MAP_LINE);
    im_.rect(lo, 146, w, 90, frame);
    im_.rect(lo + 4, 150, w - 8, 82, face);
    im_.rect(lo + 4, 150, w - 8, 16, own);  // the box's colour as a header band
    for (int x = lo + 10; x < hi - 10; x += 6) im_.rect(x, 157, 3, 2, face);
    for (int y = 174; y < 188; y += 5)  // a timetable in small print
        for (int x = lo + 10; x < hi - 12; x += 9) im_.rect(x, y, 6, 2, D(DC_MAP_LINE));
    int x0 = lo + 14, x1 = hi - 14;
    im_.rect(x0, 204, x1 - x0, 4, line);
    for (int i = 0; i < 4; ++i) {
        int x = x0 + (x1 - x0) * i / 3;
        if (i == dest) {
            im_.ellipse(x, 205, 7, 7, frame);
            im_.ellipse(x, 205, 5, 5, own);
            im_.ellipse(x, 205, 2, 2, face);
        } else {
            im_.ellipse(x, 205, 4, 4, frame);
            im_.ellipse(x, 205, 2, 2, face);
        }
        if (i == here) {  // you are here
            im_.rect(x - 1, 212, 3, 8, D(DC_MAP_DOT));
            im_.ellipse(x, 222, 3, 3, D(DC_MAP_DOT));
        }
    }
    im_.rect(lo + w / 2 - 4, 236, 8, 10, D(DC_METAL_DARK));
}

void Street::draw_plate(const Place &p) {
    const DoorEntry &d = kDoorTables[city_][p.door];
    int x = p.px, y = p.py, w = p.pw;
    Rgb edge = scale(p.accent, 0.55), bracket = N({50, 56, 62});
    // two brackets hold a plate that hangs just over its door
    int door_top = look_of(d).top;
    if (door_top - (y + PLATE_H) <= 14)
        for (int bx : {x + 6, x + w - 9}) im_.rect(bx, y + PLATE_H, 3, door_top - y - PLATE_H, bracket);
    im_.rect(x, y, w, PLATE_H, edge);
    im_.rect(x + 1, y + 1, w - 2, PLATE_H - 2, p.accent);
    draw_badge(x + 2, y + 2, p.picto);
    if (p.name[0]) draw_letters(im_, x + 2 + BADGE + 4, y + (PLATE_H - LETTER_H) / 2, p.name, 1, badge_face());
}

// A pictogram by kind of place, in dark ink on a light square.
void Street::draw_badge(int bx, int by, Picto picto) {
    Rgb face = badge_face(), ink = badge_ink();
    im_.rect(bx, by, BADGE, BADGE, face);
    // The helpers take coordinates from the badge's corner. R and L draw in ink, F cuts back to
    // the light face and E does either, so the order of calls within a pictogram matters.
    auto R = [&](int x, int y, int w, int h) { im_.rect(bx + x, by + y, w, h, ink); };
    auto F = [&](int x, int y, int w, int h) { im_.rect(bx + x, by + y, w, h, face); };
    auto E = [&](int x, int y, int rx, int ry, bool on) { im_.ellipse(bx + x, by + y, rx, ry, on ? ink : face); };
    auto L = [&](int x0, int y0, int x1, int y1, int t) { im_.line(bx + x0, by + y0, bx + x1, by + y1, ink, t); };
    switch (picto) {
    case P_BARS:  // a barred window
        R(3, 3, 14, 2); R(3, 15, 14, 2);
        for (int x = 4; x < 17; x += 4) R(x, 3, 2, 14);
        break;
    case P_BOTTLE:
        R(9, 2, 2, 1); R(8, 3, 4, 4); R(6, 7, 8, 11); F(7, 10, 6, 3);
        break;
    case P_BOWL:  // a steaming bowl
        // The ellipse is a whole one; the cut over rows 7 to 9 takes its upper part away and
        // leaves the bowl. The steam must come after the cut, which would erase its lower ends.
        R(3, 10, 14, 2); E(10, 12, 7, 5, true); F(2, 7, 16, 3);
        R(6, 3, 1, 4); R(9, 2, 1, 5); R(13, 3, 1, 4); R(7, 17, 6, 1);
        break;
    case P_COIN:
        E(10, 10, 8, 8, true); E(10, 10, 6, 6, false); R(9, 5, 2, 11); R(7, 7, 6, 2); R(7, 12, 6, 2);
        break;
    case P_BED:
        R(2, 5, 2, 12); R(2, 11, 16, 4); R(16, 11, 2, 6); R(5, 8, 4, 3); R(10, 9, 8, 2);
        break;
    case P_METRO:  // the metro's M in a ring
        E(10, 10, 9, 9, true); draw_letters(im_, bx + 8, by + 7, "M", 1, face);
        break;
    case P_FORK:  // fork and knife
        R(4, 2, 1, 6); R(6, 2, 1, 6); R(8, 2, 1, 6); R(4, 7, 5, 2); R(6, 9, 1, 9);
        R(12, 2, 3, 8); R(13, 10, 2, 8);
        break;
    case P_BONE:
        L(5, 15, 15, 5, 3); E(3, 15, 2, 2, true); E(5, 17, 2, 2, true); E(15, 3, 2, 2, true); E(17, 5, 2, 2, true);
        break;
    case P_WARNING:  // keep out: a triangle with a mark
        // The halved row count widens the triangle by one pixel a side every second row, from 2
        // wide at row 2 to 16 wide at row 17.
        for (int y = 2; y < 18; ++y) R(10 - (y - 2) / 2 - 1, y, 2 * ((y - 2) / 2) + 2, 1);
        F(9, 7, 2, 6); F(9, 14, 2, 2);
        break;
    case P_BURGER:
        E(10, 8, 8, 5, true); F(1, 8, 18, 6); R(2, 10, 16, 2); R(1, 13, 18, 1); R(2, 15, 16, 3);
        break;
    case P_PUMP:  // a fuel pump and its hose
        R(3, 3, 9, 15); F(5, 5, 5, 4); R(12, 6, 3, 1); R(15, 6, 1, 9); R(13, 14, 3, 1); R(2, 17, 11, 1);
        break;
    case P_MUG:  // a mug of beer with its head
        R(4, 6, 9, 12); R(13, 8, 3, 1); R(15, 8, 1, 7); R(13, 14, 3, 1); E(6, 5, 2, 2, true); E(10, 4, 3, 2, true);
        F(6, 9, 1, 6); F(9, 9, 1, 6);
        break;
    case P_SCISSORS:
        L(6, 12, 15, 2, 2); L(13, 12, 4, 2, 2); E(5, 15, 3, 3, true); E(14, 15, 3, 3, true);
        E(5, 15, 1, 1, false); E(14, 15, 1, 1, false);
        break;
    case P_BRIEFCASE:
        R(2, 7, 16, 10); R(7, 4, 6, 1); R(7, 4, 1, 3); R(12, 4, 1, 3); F(2, 11, 16, 1); R(9, 10, 2, 3);
        break;
    case P_BOOK:  // an open book
        R(2, 4, 16, 13); F(9, 4, 2, 13); R(9, 16, 2, 1);
        for (int y = 7; y < 15; y += 3) F(4, y, 4, 1), F(12, y, 4, 1);
        break;
    case P_NONE:
        break;
    }
}

void Street::draw_boards() {
    Rgb face = board_face(night_);
    Rgb post = N({70, 70, 76});
    // posts under boards that stand in the open
    for (const Board &b : boards_) {
        bool on_wall = false;
        // Judged by the board's middle, and the roof must reach at least as high as the board. One
        // that sticks out above a low house is treated as standing free.
        for (const Building &h : buildings_)
            if ((b.x0 + b.x1) / 2 >= h.x0 && (b.x0 + b.x1) / 2 < h.x1 && h.top <= b.y0) on_wall = true;
        // A board that reaches the foot of the walls leaves no height for posts.
        if (on_wall || b.y1 >= WALL_BASE_Y) continue;
        for (int x : {b.x0 + 6, b.x1 - 10})
            if (!in_door(x, 2) && !in_door(x + 4, 2)) im_.rect(x, b.y1, 4, WALL_BASE_Y - b.y1, post);
    }
    // All rims are painted before any face, so the rim of one board cannot cut into the face of a
    // close neighbour.
    for (size_t k = 0; k < boards_.size(); ++k) {
        const Board &b = boards_[k];
        int rim_y1 = std::min(b.y1 + 3, PANEL_Y);  // a low board's rim stops at the panel
        im_.rect(b.x0 - 3, b.y0 - 3, b.x1 - b.x0 + 6, rim_y1 - b.y0 + 3, board_rims_[k]);
    }
    for (const Board &b : boards_) im_.rect(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, face);
}

// A text hung so high that the picture's top edge cuts the tops of its
// letters (y -5): the game still draws it there, so its board carries the same
// letters in the text's own colour, moved down by the rows the edge cuts and
// stopping at the row where the game's letters end. The game's letters land
// over them, and together every letter is whole inside the picture, its top
// on the picture's first row, a row of ink taller than it would be in the
// open.
void Street::draw_cut_letters() {
    SignColour c = night_ ? SIGN_NIGHT_COLOUR : SIGN_DAY_COLOUR;
    Rgb colour{c.r, c.g, c.b};
    for (int i = 0; i < kSignCounts[city_]; ++i) {
        const SignText &s = kSignTables[city_][i];
        bool sign = s.font == SIGN_FONT;
        Ink k = sign ? fonts_.sign_ink(sign_words(s)) : fonts_.text_ink(sign_words(s));
        int cut = -(s.y + k.y0);
        if (cut <= 0) continue;
        // Capitals lose a row or two; marks above them (Ä, Ö, Å) would lose
        // more, and their copies would land on the letters themselves.
        if (cut > 2) {
            std::fprintf(stderr, "%s: the sign \"%s\" hangs too high for its letters (%d rows cut)\n",
                         kCities[city_].name, sign_words(s), cut);
            std::exit(1);
        }
        Mask m = sign ? fonts_.sign_mask(sign_words(s)) : fonts_.text_mask(sign_words(s));
        for (int y = k.y0; y + cut < k.y1; ++y)
            for (int x = k.x0; x < k.x1; ++x)
                if (m.at(x, y)) im_.set(s.x + x, s.y + y + cut, colour);
    }
}

void Street::draw_furniture() {
    Rng rng(city_ * 5 + 1);
    // The next step is drawn whether or not a lamp was placed, so a door or a zone leaves a gap
    // and does not shift the lamp.
    for (int x = 300; x < w_ - 100; x += rng.range(380, 700)) {
        if (in_door(x, 20) || in_zone(x)) continue;
        draw_lamp(x);
    }
}

Image Street::draw() {
    plan_boards();
    plan_places();
    plan_zones();
    plan_buildings();
    // Needs the roofs from plan_buildings and the boards, and must itself come before
    // draw_building, whose windows make way for the plates.
    plan_plates();
    draw_ground();
    draw_backdrop();
    for (const Zone &z : zones_) draw_zone(z);
    for (const Building &b : buildings_) draw_building(b);
    // Lamps go in front of the houses but behind doors, plates and boards, so they cannot hide
    // anything the player has to read.
    draw_furniture();
    for (int i = 0; i < kDoorCounts[city_]; ++i) draw_door(kDoorTables[city_][i]);
    for (const Place &p : places_) draw_plate(p);
    draw_boards();
    // Must follow draw_boards, whose faces would paint over the letters.
    draw_cut_letters();
    // im_ is a member, so a plain return would copy the whole picture; the move empties it
    // instead.
    return std::move(im_);
}

}  // namespace

std::string overlapping_houses(std::vector<House> houses) {
    std::sort(houses.begin(), houses.end(), [](const House &a, const House &b) { return a.x0 < b.x0; });
    for (size_t i = 1; i < houses.size(); ++i) {
        const House &a = houses[i - 1], &b = houses[i];
        if (b.x0 >= a.x1) continue;
        char line[256];
        std::snprintf(line, sizeof line, "the houses of %s (x %d to %d) and of %s (x %d to %d) overlap", a.name, a.x0,
                      a.x1, b.name, b.x0, b.x1);
        return line;
    }
    return "";
}

// The single way in from outside. city indexes the door, sign and width tables and the four
// entries of kStationOfCity without a check, so it must be 0 to 3.
Image make_city(int city, bool night, const Fonts &fonts) {
    Street s(city, night, fonts);
    return s.draw();
}

}  // namespace art
