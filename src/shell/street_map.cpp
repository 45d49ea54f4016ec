#include "shell/street_map.h"

#include "tables/city_tables.h"
#include "tables/place_table.h"
#include "tables/tr.h"
#include "shell/assets.h"
#include "tables/pause_layout.h"
#include "tables/sprites.h"

#include <algorithm>

namespace {

const MapColour kPaper{241, 235, 203}, kInk{33, 29, 41}, kFaint{111, 99, 83}, kBand{28, 34, 54},
    kRoad{113, 117, 125}, kRoadEdge{73, 77, 85}, kYou{255, 221, 0}, kWhite{255, 255, 255};

// The words of the key under the strip, in MapKind's order.
const char *const kKindWords[MAP_KIND_COUNT] = {N_("food"),   N_("drink"),  N_("a bed"), N_("a job"),
                                                 N_("school"), N_("a shop"), N_("metro"), N_("jail")};

// The cities on the metro line in the order of the route map's boxes on
// his street, left to right.
std::vector<int> line_order(int here) {
    std::vector<std::pair<int, int>> boxes;  // street x, city
    for (int i = 0; i < kDoorCounts[here]; ++i) {
        const DoorEntry &d = kDoorTables[here][i];
        if (d.kind == DOOR_KIND_ROUTE_MAP) boxes.push_back({d.lo, route_map_city(d.id, here)});
    }
    std::sort(boxes.begin(), boxes.end());
    std::vector<int> order;
    for (const auto &b : boxes) order.push_back(b.second);
    return order;
}

std::string clock_hour(int hour) { return std::to_string(clock_shows(hour)) + ":00"; }

// The hours the clock shows while a counter serves, from the rule that
// tests them: "7-18" is from the clock's 7:00 until it turns 19:00.
std::string open_hours(Hours h) {
    bool open[24];
    int count = 0;
    for (int c = 0; c < 24; ++c) count += open[clock_shows(c)] = open_at(h, c);
    if (count == 24 || count == 0) return "";
    int first = 0;  // the one run of open hours, found from the closed hour before it
    while (!(open[first] && !open[(first + 23) % 24])) ++first;
    int last = first;
    while (open[(last + 1) % 24]) last = (last + 1) % 24;
    return std::to_string(first) + "-" + std::to_string(last);
}

std::string day_hours(const Day &d) {
    return std::string(d.course != NO_DIPLOMA ? tr("class ") : tr("job ")) + clock_hour(d.start_hour);
}

std::string place_hours(const Place &p) {
    switch (p.rule) {
    case RULE_DAY: return day_hours(p.day);
    case RULE_DAY_THEN_COUNTER: {
        std::string counter = open_hours(p.counter.hours);
        return day_hours(p.day) + (counter.empty() ? "" : ", " + counter);
    }
    case RULE_COUNTER:
    case RULE_STORE:
    case RULE_PAWN_SHOP:
    case RULE_HOTEL:
    case RULE_RENTED_HOME: return open_hours(p.counter.hours);
    default: return "";
    }
}

MapKind place_kind(const Place &p) {
    switch (p.rule) {
    case RULE_COUNTER:
        switch (p.counter.gain) {
        case GAIN_MEAL:
        case GAIN_FULL_MEAL: return MAP_FOOD;
        case GAIN_DRINK: return MAP_DRINK;
        case GAIN_TICKET: return MAP_METRO;
        default: return MAP_SHOP;
        }
    case RULE_STORE: return MAP_FOOD;
    case RULE_TICKET_BOOTH:
    case RULE_ROUTE_MAP: return MAP_METRO;
    case RULE_HOTEL:
    case RULE_RENTED_HOME:
    case RULE_PARK_BENCH: return MAP_BED;
    case RULE_DAY: return p.day.course != NO_DIPLOMA ? MAP_SCHOOL : MAP_JOB;
    case RULE_DAY_THEN_COUNTER: return MAP_JOB;
    default: return MAP_SHOP;
    }
}

bool in_station(const DoorEntry &d) { return d.kind == DOOR_KIND_ROUTE_MAP || d.id == DOOR_TICKET_BOOTH; }

Uint32 pixel(const Pictures &pics, MapColour c) { return SDL_MapRGB(pics.screen->format, c.r, c.g, c.b); }

void fill(const Pictures &pics, int x, int y, int w, int h, MapColour c) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(pics.screen, &r, pixel(pics, c));
}

void frame(const Pictures &pics, int x, int y, int w, int h, MapColour c) {
    fill(pics, x, y, w, 1, c);
    fill(pics, x, y + h - 1, w, 1, c);
    fill(pics, x, y, 1, h, c);
    fill(pics, x + w - 1, y, 1, h, c);
}

void text(const Pictures &pics, TTF_Font *font, MapColour c, int x, int y, const std::string &words) {
    SDL_Color colour = {c.r, c.g, c.b, 0};
    my_rendertext(pics.screen, pics.screen_rect, font, colour, x, y, words.c_str());
}

int width(const Pictures &pics, const std::string &words) { return text_width(pics.text_font, words.c_str()); }

// A mark's span on the strip: its door's, at least MAP_MARK_W wide.
void mark_span(const MapMark &m, int street_length, int &x0, int &x1) {
    x0 = map_x(m.lo, street_length);
    x1 = map_x(m.hi, street_length);
    if (x1 - x0 < MAP_MARK_W) {
        int mid = (x0 + x1) / 2;
        x0 = mid - MAP_MARK_W / 2;
        x1 = x0 + MAP_MARK_W;
    }
}

// The labels hang in rows above and below the strip, the nearest first. A
// label starts at its mark (or ends there, near the right end) and takes the
// first row where it clears the labels of that row, and where its leader to
// the strip crosses no label of a nearer row.
constexpr int kRows = 8, kRowH = 34, kGap = 10;

struct Placed {
    int row, x0, x1;
};

// How badly a label would sit in a row: 0 clear, 1 its leader crosses a
// nearer label, 2 it covers a label of the row.
int row_clash(const std::vector<Placed> &placed, int row, int x0, int x1, int leader) {
    int clash = 0;
    for (const Placed &p : placed) {
        if (p.row == row && x0 < p.x1 + kGap && p.x0 < x1 + kGap) return 2;
        bool same_side = p.row % 2 == row % 2, nearer = p.row / 2 < row / 2;
        if (same_side && nearer && leader >= p.x0 - 3 && leader <= p.x1 + 3) clash = 1;
    }
    return clash;
}
int row_y(int row) {
    int step = row / 2 + 1;
    return row % 2 == 0 ? MAP_MARK_Y - 6 - step * kRowH : MAP_STRIP_Y + MAP_STRIP_H + 6 + (step - 1) * kRowH;
}

void draw_labels(const Pictures &pics, const std::vector<MapMark> &marks, int street_length) {
    struct Label {
        const MapMark *mark;
        std::string name;
        int lx, left, w, row;
        bool from_right;
    };
    std::vector<Placed> placed;
    std::vector<Label> labels;
    const int line_h = text_line_height(pics.text_font);
    for (const MapMark &m : marks) {
        int x0, x1;
        mark_span(m, street_length, x0, x1);
        Label l{&m, tr(m.name.c_str()), (x0 + x1) / 2, 0, 0, 0, false};
        l.w = std::max(width(pics, l.name), width(pics, m.hours)) + 6;
        l.from_right = l.lx + l.w > MAP_CARD_X + MAP_CARD_W - 8;
        l.left = l.from_right ? l.lx - l.w + 1 : l.lx;
        int best = 3;
        for (int r = 0; r < kRows && best > 0; ++r) {
            int clash = row_clash(placed, r, l.left, l.left + l.w, l.lx);
            if (clash < best) {
                best = clash;
                l.row = r;
            }
        }
        placed.push_back({l.row, l.left, l.left + l.w});
        labels.push_back(l);
    }
    // The leaders first: a label is drawn over any it must cross.
    for (const Label &l : labels) {
        int y = row_y(l.row);
        MapColour c = map_kind_colour(l.mark->kind);
        if (l.row % 2 == 0)
            fill(pics, l.lx, y + 1, 1, MAP_MARK_Y - y - 1, c);
        else
            fill(pics, l.lx, MAP_STRIP_Y + MAP_STRIP_H, 1, y - (MAP_STRIP_Y + MAP_STRIP_H) + 2, c);
    }
    for (const Label &l : labels) {
        int y = row_y(l.row);
        int h = l.mark->hours.empty() ? line_h : 2 * line_h - 4;
        int tx = l.from_right ? l.left : l.left + 5;
        fill(pics, tx - 1, y + 1, l.w - 5, h - 1, kPaper);
        fill(pics, l.from_right ? l.lx - 1 : l.lx, y + 1, 2, h - 2, map_kind_colour(l.mark->kind));
        text(pics, pics.text_font, kInk, tx, y, l.name);
        if (!l.mark->hours.empty()) text(pics, pics.text_font, kFaint, tx, y + line_h - 4, l.mark->hours);
    }
}

// Him on the strip: an arrow the way he faces (a dot while he faces a door
// or the ground), and "YOU" beside it.
void draw_him(const Pictures &pics, const PlayState &play) {
    int x = map_x(play.player_x + play.player_w / 2, play.street_length);
    int facing = FACING_NONE;
    if (play.moving && play.speed_x < 0)
        facing = FACING_LEFT;
    else if (play.moving && play.speed_x > 0)
        facing = FACING_RIGHT;
    else if (play.anim_frame >= 0 && play.anim_frame < PLAYER_FRAME_COUNT)
        facing = kPlayerFrames[play.anim_frame].facing;
    const int mid = MAP_STRIP_Y + MAP_STRIP_H / 2;
    for (int i = 0; i < 9; ++i) {
        int h = 2 * (facing == FACING_NONE ? std::min(i, 8 - i) : i) + 1;
        int col = facing == FACING_LEFT ? x - 4 + i : x + 4 - i;
        fill(pics, col - 1, mid - h / 2 - 1, 3, h + 2, kInk);
    }
    for (int i = 0; i < 9; ++i) {
        int h = 2 * (facing == FACING_NONE ? std::min(i, 8 - i) : i) - 1;
        int col = facing == FACING_LEFT ? x - 4 + i : x + 4 - i;
        fill(pics, col, mid - h / 2, 1, h, kYou);
    }
    std::string you = tr("YOU");
    int w = width(pics, you) + 6;
    int tx = facing == FACING_LEFT ? x + 7 : x - 7 - w;
    if (tx < MAP_STRIP_X0) tx = x + 7;
    if (tx + w > MAP_STRIP_X1) tx = x - 7 - w;
    const int h = text_line_height(pics.text_font);
    fill(pics, tx, mid - h / 2, w, h, kInk);
    text(pics, pics.text_font, kYou, tx + 3, mid - h / 2, you);
}

// The four cities on the metro line, his own lit; under each the colours of
// what it has.
void draw_line(const Pictures &pics, int here, int y) {
    if (here < 0 || here >= CITY_COUNT) return;
    const std::vector<int> line = line_order(here);
    if (line.size() < 2) return;
    const int box_h = 30, span = MAP_STRIP_X1 - MAP_STRIP_X0;
    // The boxes as wide as the widest city's name needs (120 at least), and
    // never so wide that they meet.
    int box_w = 120;
    for (int city : line) box_w = std::max(box_w, text_width(pics.sign_font, trc("city", kCities[city].name)) + 6);
    box_w = std::min(box_w, span / static_cast<int>(line.size()) - 12);
    const int step = (span - box_w) / static_cast<int>(line.size() - 1);
    fill(pics, MAP_STRIP_X0 + box_w / 2, y + box_h / 2 - 2, span - box_w, 4, map_kind_colour(MAP_METRO));
    for (size_t i = 0; i < line.size(); ++i) {
        int city = line[i];
        int x = MAP_STRIP_X0 + static_cast<int>(i) * step;
        bool lit = city == here;
        if (lit) frame(pics, x - 3, y - 3, box_w + 6, box_h + 6, kYou);
        fill(pics, x, y, box_w, box_h, lit ? kBand : kWhite);
        frame(pics, x, y, box_w, box_h, kBand);
        std::string name = trc("city", kCities[city].name);
        text(pics, pics.sign_font, lit ? kYou : kInk, x + (box_w - text_width(pics.sign_font, name.c_str())) / 2,
             y + (box_h - text_line_height(pics.sign_font)) / 2, name);
        bool has[MAP_KIND_COUNT] = {};
        for (const MapMark &m : map_marks(city)) has[m.kind] = true;
        int sx = x + 4;
        for (int k = 0; k < MAP_KIND_COUNT; ++k) {
            if (!has[k]) continue;
            fill(pics, sx, y + box_h + 5, 12, 10, map_kind_colour(static_cast<MapKind>(k)));
            sx += 15;
        }
    }
}

// The colours' key in one row under the strip: 18 pixels between its words,
// fewer when a language's words are longer, so the last stays on the card.
void draw_key(const Pictures &pics, int y) {
    std::string words[MAP_KIND_COUNT];
    int used = 0;
    for (int k = 0; k < MAP_KIND_COUNT; ++k) {
        words[k] = tr(kKindWords[k]);
        used += 16 + width(pics, words[k]);
    }
    const int gap = std::max(4, std::min(18, (MAP_STRIP_X1 - MAP_STRIP_X0 - used) / (MAP_KIND_COUNT - 1)));
    int x = MAP_STRIP_X0;
    for (int k = 0; k < MAP_KIND_COUNT; ++k) {
        fill(pics, x, y + 5, 12, 10, map_kind_colour(static_cast<MapKind>(k)));
        text(pics, pics.text_font, kInk, x + 16, y, words[k]);
        x += 16 + width(pics, words[k]) + gap;
    }
}

}  // namespace

MapColour map_kind_colour(MapKind kind) {
    static const MapColour kColours[MAP_KIND_COUNT] = {
        {47, 155, 83}, {237, 137, 29}, {37, 97, 199}, {121, 71, 37},
        {153, 67, 171}, {199, 167, 95}, {219, 63, 51}, {73, 77, 85},
    };
    return kColours[kind];
}

std::vector<MapMark> map_marks(int city) {
    std::vector<MapMark> marks;
    if (city < 0 || city >= CITY_COUNT) return marks;
    MapMark station{0, 0, MAP_METRO, N_("METRO"), ""};
    bool has_station = false;
    for (int i = 0; i < kDoorCounts[city]; ++i) {
        const DoorEntry &d = kDoorTables[city][i];
        if (in_station(d)) {
            station.lo = has_station ? std::min(station.lo, d.lo) : d.lo;
            station.hi = has_station ? std::max(station.hi, d.hi) : d.hi;
            has_station = true;
            continue;
        }
        if (d.kind == DOOR_KIND_JAIL) {
            marks.push_back({d.lo, d.hi, MAP_JAIL, d.plate ? trc("door plate", d.plate) : d.what, ""});
            continue;
        }
        const Place *p = find_place(d.id);
        if (!p) continue;  // a door that leads nowhere
        // A place without a plate (the park bench) is named by its own words.
        marks.push_back({d.lo, d.hi, place_kind(*p), d.plate ? trc("door plate", d.plate) : trc("map", d.what), place_hours(*p)});
    }
    if (has_station) marks.push_back(station);
    std::sort(marks.begin(), marks.end(), [](const MapMark &a, const MapMark &b) { return a.lo < b.lo; });
    return marks;
}

void draw_map(const PlayState &play, const Pictures &pics) {
    if (!pics.screen) return;
    const int city = play.city;
    fill(pics, MAP_CARD_X, MAP_CARD_Y, MAP_CARD_W, MAP_CARD_H, kPaper);
    frame(pics, MAP_CARD_X, MAP_CARD_Y, MAP_CARD_W, MAP_CARD_H, kBand);
    frame(pics, MAP_CARD_X + 1, MAP_CARD_Y + 1, MAP_CARD_W - 2, MAP_CARD_H - 2, kBand);
    fill(pics, MAP_CARD_X, MAP_CARD_Y, MAP_CARD_W, 36, kBand);
    std::string title = std::string(tr("THE STREET OF ")) + (city >= 0 && city < CITY_COUNT ? trc("city", kCities[city].name) : "");
    text(pics, pics.sign_font, kYou, MAP_CARD_X + 14, MAP_CARD_Y + (36 - text_line_height(pics.sign_font)) / 2,
         title);
    std::string closes = tr("any key closes the map");
    text(pics, pics.text_font, kWhite, MAP_CARD_X + MAP_CARD_W - 14 - width(pics, closes),
         MAP_CARD_Y + (36 - text_line_height(pics.text_font)) / 2, closes);

    std::vector<MapMark> marks = map_marks(city);
    // the street: a road from its left end to its right end
    fill(pics, MAP_STRIP_X0, MAP_STRIP_Y, MAP_STRIP_X1 - MAP_STRIP_X0, MAP_STRIP_H, kRoad);
    fill(pics, MAP_STRIP_X0, MAP_STRIP_Y + MAP_STRIP_H - 2, MAP_STRIP_X1 - MAP_STRIP_X0, 2, kRoadEdge);
    for (int x = MAP_STRIP_X0 + 6; x + 8 < MAP_STRIP_X1; x += 16)
        fill(pics, x, MAP_STRIP_Y + MAP_STRIP_H / 2 - 1, 8, 2, kPaper);
    draw_labels(pics, marks, play.street_length);
    for (const MapMark &m : marks) {
        int x0, x1;
        mark_span(m, play.street_length, x0, x1);
        fill(pics, x0 - 1, MAP_MARK_Y - 1, x1 - x0 + 2, MAP_MARK_H + 2, kInk);
        fill(pics, x0, MAP_MARK_Y, x1 - x0, MAP_MARK_H, map_kind_colour(m.kind));
    }
    draw_him(pics, play);
    const int below = row_y(kRows - 1) + kRowH + 2;
    draw_line(pics, city, below + 6);
    fill(pics, MAP_CARD_X + 12, below + 56, MAP_CARD_W - 24, 1, kFaint);
    draw_key(pics, below + 62);
}
