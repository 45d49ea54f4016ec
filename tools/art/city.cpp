#include "city.h"

#include "city/city_tables.h"
#include "layout.h"
#include "palette.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace art {
namespace {

enum Style { RUNDOWN, SHOPS, CAMPUS, GLASS, JAIL, STATION };
enum ZoneKind { VACANT, JUNKYARD, PARK, GAS_STATION, FIELD, LAWN, PARKING, WORKS };

struct Zone {
    int x0, x1;
    ZoneKind kind;
};

struct Building {
    int x0, x1, top;
    Style style;
};

class Street {
public:
    Street(int city, bool night, const Fonts &fonts)
        : city_(city), night_(night), fonts_(fonts), w_(CITY_W[city]), im_(w_, CITY_H, kKey), rng_(city * 101 + 7) {}

    Image draw();

private:
    int city_;
    bool night_;
    const Fonts &fonts_;
    int w_;
    Image im_;
    Rng rng_;
    std::vector<Board> boards_;
    std::vector<Zone> zones_;
    std::vector<Building> buildings_;

    // Day colours go through N: at night walls and ground sink into blue dark.
    Rgb N(Rgb c) const { return night_ ? mix(scale(c, 0.30), Rgb{14, 18, 48}, 0.35) : c; }
    Rgb D(int which) const { return door_colour(which, night_); }
    bool in_door(int x, int margin) const;
    bool in_zone(int x) const;

    void plan_boards();
    void plan_zones();
    void plan_buildings();
    void draw_ground();
    void draw_backdrop();
    void draw_building(const Building &b);
    void draw_windows(const Building &b, Rng &rng);
    void draw_zone(const Zone &z);
    void draw_tree(int x, int base, int size);
    void draw_lamp(int x);
    void draw_door(const DoorEntry &d);
    void draw_route_map(const DoorEntry &d);
    void draw_boards();
    void draw_furniture();
};

bool Street::in_door(int x, int margin) const {
    for (int i = 0; i < kDoorCounts[city_]; ++i) {
        const DoorEntry &d = kDoorTables[city_][i];
        if (x >= d.lo - margin && x < d.hi + margin) return true;
    }
    return false;
}

bool Street::in_zone(int x) const {
    for (const Zone &z : zones_)
        if (x >= z.x0 && x < z.x1) return true;
    return false;
}

void Street::plan_boards() {
    for (int i = 0; i < kSignCounts[city_]; ++i) {
        const SignText &s = kSignTables[city_][i];
        TextSize t = s.font == SIGN_FONT ? fonts_.sign(s.text) : fonts_.text(s.text);
        boards_.push_back({s.x - 4, std::max(s.y - 3, 0), s.x + t.w + 4, s.y + t.h + 2});
    }
    // The route map's header joins its four names into one board.
    int lo = 1 << 30, hi = 0;
    for (int i = 0; i < kSignCounts[city_]; ++i) {
        const SignText &s = kSignTables[city_][i];
        if (s.font != ROUTE_MAP_FONT) continue;
        TextSize t = fonts_.text(s.text);
        lo = std::min(lo, s.x - 10);
        hi = std::max(hi, s.x + t.w + 10);
    }
    for (int i = 0; i < kDoorCounts[city_]; ++i) {
        const DoorEntry &d = kDoorTables[city_][i];
        if (std::strncmp(d.what, "route map", 9) == 0) {
            lo = std::min(lo, d.lo);
            hi = std::max(hi, d.hi);
        }
    }
    if (hi > lo) boards_.push_back({lo, 6, hi, 44});
}

void Street::plan_zones() {
    switch (city_) {
    case CITY_KONTULA:
        zones_ = {{0, 600, VACANT}, {640, 1090, JUNKYARD}, {6290, 6960, PARK}};
        break;
    case CITY_KORSO:
        zones_ = {{0, 560, VACANT}, {5600, 5860, WORKS}, {6440, 6900, GAS_STATION}, {7260, CITY_W[1], FIELD}};
        break;
    case CITY_ESPOO:
        zones_ = {{0, 400, LAWN}, {1140, 1400, LAWN}, {1700, 1960, LAWN}, {3260, 3300, LAWN},
                  {4140, CITY_W[2], LAWN}};
        break;
    default:
        zones_ = {{0, 640, PARKING}, {4160, 4520, WORKS}, {5060, CITY_W[3], PARKING}};
        break;
    }
}

void Street::plan_buildings() {
    Rng rng(city_ * 31 + 3);
    int x = 0;
    while (x < w_) {
        if (in_zone(x)) {
            ++x;
            continue;
        }
        int end = x + rng.range(170, 360);
        // never cut through a door or run into a zone
        while (end < w_ && in_door(end, 14)) ++end;
        int zone_start = w_;
        for (const Zone &z : zones_)
            if (z.x0 > x) zone_start = std::min(zone_start, z.x0);
        end = std::min(end, zone_start);
        if (zone_start - end < 120 && !in_door(zone_start - 1, 14)) end = zone_start;
        if (w_ - end < 120) end = w_;
        Style st = city_ == CITY_KONTULA ? RUNDOWN : city_ == CITY_KORSO ? SHOPS : city_ == CITY_ESPOO ? CAMPUS : GLASS;
        int top;
        switch (st) {
        case RUNDOWN: top = rng.range(10, 90); break;
        case SHOPS: top = rng.range(40, 110); break;
        case CAMPUS: top = rng.range(20, 80); break;
        default: top = rng.chance(60) ? 0 : rng.range(0, 40); break;
        }
        for (const Board &b : boards_) {
            int mid = (b.x0 + b.x1) / 2;
            if (mid >= x && mid < end && b.y1 < WALL_BASE_Y - 30) top = std::min(top, b.y0 - 10);
        }
        top = std::max(top, 0);
        buildings_.push_back({x, end, top, st});
        x = end;
    }
    // Special houses: the jail, the stations.
    for (Building &b : buildings_) {
        if (city_ == CITY_KONTULA && b.x1 >= 7952) b.style = JAIL;
        for (int i = 0; i < kDoorCounts[city_]; ++i) {
            const DoorEntry &d = kDoorTables[city_][i];
            bool station = d.id == DOOR_TICKET_BOOTH || std::strncmp(d.what, "route map", 9) == 0;
            if (station && d.lo >= b.x0 && d.hi <= b.x1) b.style = STATION;
        }
    }
}

void Street::draw_ground() {
    Rgb slab = N({176, 172, 164}), joint = N({140, 136, 130}), kerb = N({200, 198, 190});
    Rgb road = N({70, 70, 76}), road_d = N({58, 58, 64}), lane = N({230, 220, 150});
    im_.rect(0, WALL_BASE_Y, w_, 300 - WALL_BASE_Y, slab);
    for (int y = WALL_BASE_Y + 14; y < 300; y += 18) im_.hline(0, w_, y, joint);
    for (int x = 0; x < w_; x += 48) {
        int off = ((x / 48) % 2) * 24;
        for (int y = WALL_BASE_Y; y < 300; y += 18) im_.vline(x + off, y, std::min(y + 14, 300), joint);
    }
    im_.rect(0, 300, w_, 5, kerb);
    im_.rect(0, 305, w_, CITY_H - 305, road);
    Rng rng(city_ + 900);
    for (int i = 0; i < w_ / 6; ++i) im_.set(rng.range(0, w_ - 1), rng.range(306, CITY_H - 1), road_d);
    for (int x = 20; x < w_; x += 120) im_.rect(x, 390, 60, 4, lane);
}

// Low far walls between the houses, so that the sky is seen only above roofs.
void Street::draw_backdrop() {
    Rgb far = N(city_ == CITY_KULOSAARI ? Rgb{96, 110, 124} : Rgb{110, 100, 96});
    Rgb far_d = N(city_ == CITY_KULOSAARI ? Rgb{84, 96, 110} : Rgb{96, 86, 84});
    im_.rect(0, 170, w_, WALL_BASE_Y - 170, far);
    for (int y = 176; y < WALL_BASE_Y; y += 8) im_.hline(0, w_, y, far_d);
}

void Street::draw_windows(const Building &b, Rng &rng) {
    int w = b.x1 - b.x0;
    int ww = b.style == GLASS ? 20 : 18, wh = b.style == GLASS ? 22 : 26, gap = b.style == GLASS ? 6 : 22;
    int cols = std::max(1, (w - 20) / (ww + gap));
    int left = b.x0 + (w - (cols * (ww + gap) - gap)) / 2;
    Rgb glass = N({120, 150, 176}), glass_l = N({170, 196, 214}), sill = N({210, 204, 190});
    Rgb dark = night_ ? Rgb{20, 24, 40} : Rgb{50, 58, 72};
    Rgb lit = {255, 214, 110}, lit2 = {250, 236, 170};
    for (int y = b.top + 14; y + wh < 140; y += wh + 14) {
        for (int c = 0; c < cols; ++c) {
            int x = left + c * (ww + gap);
            int state = rng.range(0, 99);
            if (b.style == RUNDOWN && state < 14) {  // boarded up
                im_.rect(x, y, ww, wh, N({96, 74, 50}));
                for (int k = 3; k < wh; k += 6) im_.hline(x - 1, x + ww + 1, y + k, N({126, 98, 66}));
                continue;
            }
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
    trim = scale(wall, 0.7);
    line = scale(wall, 0.86);
    im_.rect(b.x0, b.top, w, WALL_BASE_Y - b.top, N(wall));
    // texture
    if (b.style == RUNDOWN || b.style == CAMPUS) {
        for (int y = b.top + 6; y < WALL_BASE_Y; y += 6) {
            im_.hline(b.x0, b.x1, y, N(line));
            int off = ((y / 6) % 2) * 8;
            for (int x = b.x0 + off; x < b.x1; x += 16) im_.vline(x, y - 5, y, N(line));
        }
    } else if (b.style == GLASS) {
        for (int x = b.x0 + 6; x < b.x1; x += 26) im_.vline(x, b.top, WALL_BASE_Y, N({50, 60, 72}));
        for (int y = b.top + 10; y < WALL_BASE_Y; y += 36) im_.hline(b.x0, b.x1, y, N({50, 60, 72}));
    } else if (b.style == JAIL || b.style == STATION) {
        for (int y = b.top + 20; y < WALL_BASE_Y; y += 20) im_.hline(b.x0, b.x1, y, N(line));
    }
    // cornice, plinth and the house's edges
    im_.rect(b.x0, b.top, w, 5, N(trim));
    if (b.style == CAMPUS) im_.rect(b.x0, b.top + 5, w, 2, N({232, 226, 212}));
    im_.rect(b.x0, WALL_BASE_Y - 10, w, 10, N(trim));
    im_.vline(b.x0, b.top, WALL_BASE_Y, N(scale(wall, 0.5)));
    im_.vline(b.x1 - 1, b.top, WALL_BASE_Y, N(scale(wall, 0.5)));
    draw_windows(b, rng);
    if (b.style == JAIL) {  // bars over the windows
        for (int x = b.x0 + 4; x < b.x1; x += 6) im_.vline(x, b.top + 10, 136, N({60, 60, 64}));
    }
    // ground floor: shop windows between the doors
    for (int x = b.x0 + 12; x + 60 < b.x1 - 8; x += 84) {
        bool clear = true;
        for (int k = x - 10; k < x + 70; ++k)
            if (in_door(k, 0)) clear = false;
        if (!clear) continue;
        if (b.style == RUNDOWN && rng.chance(40)) {  // tags on the wall
            static const Rgb tags[] = {{220, 60, 160}, {60, 200, 220}, {240, 200, 40}, {120, 220, 80}};
            Rgb t = N(tags[rng.range(0, 3)]);
            int y = rng.range(190, 220);
            for (int k = 0; k < 5; ++k) im_.line(x + k * 11, y + (k % 2) * 10, x + k * 11 + 8, y + ((k + 1) % 2) * 10, t, 2);
            continue;
        }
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
    case PARK:
    case LAWN:
    case FIELD:
        im_.rect(z.x0, 216, w, WALL_BASE_Y - 216, grass);
        for (int i = 0; i < w / 3; ++i) im_.set(z.x0 + rng.range(0, w - 1), rng.range(217, WALL_BASE_Y - 1), grass_d);
        for (int x = z.x0 + 40; x < z.x1 - 30; x += rng.range(90, 150))
            if (!in_door(x, 30)) draw_tree(x, 222, rng.range(16, 26));
        if (z.kind == PARK) {  // a low iron fence
            for (int x = z.x0; x < z.x1; x += 8)
                if (!in_door(x, 6)) im_.vline(x, 226, WALL_BASE_Y, N({40, 44, 40}));
            im_.hline(z.x0, z.x1, 228, N({40, 44, 40}));
            draw_lamp(z.x0 + w / 2 - 120);
        }
        break;
    case VACANT:
    case WORKS:
        im_.rect(z.x0, 200, w, WALL_BASE_Y - 200, N({134, 120, 100}));
        for (int i = 0; i < w / 14; ++i)
            im_.rect(z.x0 + rng.range(0, w - 8), rng.range(210, WALL_BASE_Y - 6), rng.range(3, 10), rng.range(2, 6), N({110, 100, 90}));
        if (z.kind == WORKS) {  // a striped barrier
            for (int x = z.x0 + 20; x < z.x1 - 20; ++x)
                im_.rect(x, 214, 1, 10, (x / 10) % 2 ? N({240, 120, 30}) : N({240, 240, 236}));
            im_.rect(z.x0 + 24, 224, 4, 22, N({60, 60, 60}));
            im_.rect(z.x1 - 28, 224, 4, 22, N({60, 60, 60}));
        }
        break;
    case JUNKYARD:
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
    case GAS_STATION: {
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
    case PARKING:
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
    int lo = d.lo, hi = d.hi, w = hi - lo;
    bool map_box = std::strncmp(d.what, "route map", 9) == 0;
    im_.rect(lo, SILL_Y0, w, SILL_Y1 - SILL_Y0, D(DC_SILL));
    if (map_box) {
        draw_route_map(d);
        return;
    }
    switch (d.id) {
    case DOOR_PARK_BENCH: {
        Rgb wood = D(DC_WOOD), dark = D(DC_WOOD_DARK), iron = D(DC_METAL_DARK);
        im_.rect(lo, 188, w, 6, wood);
        im_.rect(lo, 198, w, 6, wood);
        im_.rect(lo, BENCH_SEAT_Y, w, 7, wood);
        im_.rect(lo, BENCH_SEAT_Y + 7, w, 3, dark);
        for (int x : {lo + 6, hi - 12}) {
            im_.rect(x, 186, 6, WALL_BASE_Y - 186, iron);
        }
        im_.rect(lo + 6, 236, w - 12, 3, iron);
        return;
    }
    case DOOR_TICKET_BOOTH:
    case DOOR_SNACK: {
        bool snack = d.id == DOOR_SNACK;
        im_.rect(lo, 140, w, WALL_BASE_Y - 140, D(DC_FRAME));
        im_.rect(lo + 4, 150, w - 8, 52, D(DC_GLASS));
        im_.rect(lo + 8, 154, 10, 30, D(DC_GLASS_LIGHT));
        im_.rect(lo, 202, w, 8, D(DC_COUNTER));
        im_.rect(lo + 2, 210, w - 4, WALL_BASE_Y - 210, snack ? D(DC_RED) : D(DC_WOOD));
        for (int x = lo + 10; x < hi - 6; x += 16) im_.rect(x, 216, 8, 24, snack ? D(DC_RED_LIGHT) : D(DC_WOOD_DARK));
        if (snack)  // striped awning
            for (int x = lo - 4; x < hi + 4; ++x)
                if (x >= lo && x < hi) im_.rect(x, 132, 1, 12, ((x - lo) / 10) % 2 ? D(DC_RED) : D(DC_RED_LIGHT));
        if (!snack) im_.rect(lo + w / 2 - 10, 196, 20, 6, D(DC_METAL_DARK));  // ticket slot
        return;
    }
    default:
        break;
    }
    Rgb leaf = D(DC_WOOD), leaf_d = D(DC_WOOD_DARK);
    bool glass_door = false, metal = false;
    int top = 140;
    switch (d.id) {
    case DOOR_NOWHERE:  // the jail's steel door
    case DOOR_JUNKYARD:
    case DOOR_MEAT_PACKING:
        metal = true;
        leaf = D(DC_METAL);
        leaf_d = D(DC_METAL_DARK);
        break;
    case DOOR_STORE:
    case DOOR_PAWN_SHOP:
    case DOOR_LUNCH:
    case DOOR_BARBER:
    case DOOR_PACKAGE_STORE:
    case DOOR_WINE_STORE:
    case DOOR_CITY_INDUSTRIES:
    case DOOR_MUTUAL_FUNDS:
    case DOOR_EXECUTIVE_TOWERS:
    case DOOR_LOFT:
        glass_door = true;
        break;
    case DOOR_COLLEGE:
    case DOOR_HIGH_SCHOOL:
        top = 128;
        leaf = D(DC_RED);
        break;
    default:
        break;
    }
    im_.rect(lo, top, w, WALL_BASE_Y - top, D(DC_FRAME));
    int leaves = w >= 100 ? 2 : 1;
    int lw = (w - 8 - (leaves - 1) * 2) / leaves;
    for (int k = 0; k < leaves; ++k) {
        int x = lo + 4 + k * (lw + 2);
        int lx1 = (k == leaves - 1) ? hi - 4 : x + lw;
        int ww = lx1 - x;
        im_.rect(x, top + 4, ww, WALL_BASE_Y - top - 4, leaf);
        if (glass_door) {
            im_.rect(x + 4, top + 8, ww - 8, 80, D(DC_GLASS));
            im_.rect(x + 6, top + 10, 5, 40, D(DC_GLASS_LIGHT));
        } else if (metal) {
            for (int y = top + 8; y < WALL_BASE_Y - 4; y += 8) im_.rect(x + 2, y, ww - 4, 2, leaf_d);
            if (d.id == DOOR_NOWHERE)  // a barred hatch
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

// Stations along the line, as the route map's header names them from left to right.
const char *const kLineStations[4] = {"kulosaari", "espoo", "kontula", "korso"};
const int kStationOfCity[4] = {2, 3, 1, 0};  // Kontula, Korso, Espoo, Kulosaari on the line

// A route map box: the line with its four stations, the one this box takes
// you to large and in the box's own colour, a pin where you stand.
void Street::draw_route_map(const DoorEntry &d) {
    int lo = d.lo, hi = d.hi, w = hi - lo;
    int dest = 0;
    for (int i = 0; i < 4; ++i)
        if (std::strstr(d.what, kLineStations[i])) dest = i;
    int here = kStationOfCity[city_];
    Rgb own = D(DC_MAP_KULOSAARI + dest), frame = D(DC_FRAME), face = D(DC_MAP), line = D(DC_MAP_LINE);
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

void Street::draw_boards() {
    Rgb rim = board_rim(night_), face = board_face(night_);
    Rgb post = N({70, 70, 76});
    // posts under boards that stand in the open
    for (const Board &b : boards_) {
        bool on_wall = false;
        for (const Building &h : buildings_)
            if ((b.x0 + b.x1) / 2 >= h.x0 && (b.x0 + b.x1) / 2 < h.x1 && h.top <= b.y0) on_wall = true;
        if (on_wall || b.y1 >= WALL_BASE_Y) continue;
        for (int x : {b.x0 + 6, b.x1 - 10})
            if (!in_door(x, 2) && !in_door(x + 4, 2)) im_.rect(x, b.y1, 4, WALL_BASE_Y - b.y1, post);
    }
    for (const Board &b : boards_) im_.rect(b.x0 - 2, b.y0 - 2, b.x1 - b.x0 + 4, b.y1 - b.y0 + 4, rim);
    for (const Board &b : boards_) im_.rect(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, face);
}

void Street::draw_furniture() {
    Rng rng(city_ * 5 + 1);
    for (int x = 300; x < w_ - 100; x += rng.range(380, 700)) {
        if (in_door(x, 20) || in_zone(x)) continue;
        draw_lamp(x);
    }
}

Image Street::draw() {
    plan_boards();
    plan_zones();
    plan_buildings();
    draw_ground();
    draw_backdrop();
    for (const Zone &z : zones_) draw_zone(z);
    for (const Building &b : buildings_) draw_building(b);
    draw_furniture();
    for (int i = 0; i < kDoorCounts[city_]; ++i) draw_door(kDoorTables[city_][i]);
    draw_boards();
    return std::move(im_);
}

}  // namespace

Image make_city(int city, bool night, const Fonts &fonts) {
    Street s(city, night, fonts);
    return s.draw();
}

}  // namespace art
