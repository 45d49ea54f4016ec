#include "record/fields.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace {

template <class T> struct TypeOf;
template <> struct TypeOf<int32_t> { static constexpr FieldType type = FieldType::I32; };
template <> struct TypeOf<uint32_t> { static constexpr FieldType type = FieldType::U32; };
template <> struct TypeOf<int16_t> { static constexpr FieldType type = FieldType::I16; };
template <> struct TypeOf<uint16_t> { static constexpr FieldType type = FieldType::U16; };
template <> struct TypeOf<float> { static constexpr FieldType type = FieldType::F32; };
template <size_t N> struct TypeOf<char[N]> { static constexpr FieldType type = FieldType::TEXT; };

static_assert(std::is_standard_layout_v<PlayState> && std::is_standard_layout_v<PanelCache> &&
                  std::is_standard_layout_v<TellState> && std::is_standard_layout_v<Pictures> &&
                  std::is_standard_layout_v<PauseState>,
              "fields are found by their offsets within their part of the record");

#define KW_MEMBER(part, member) std::declval<part &>().member
#define KW_FIELD(part, holder, member, saved, lo, hi)                                                         \
    Field {                                                                                                   \
        #member, Holder::holder, TypeOf<std::remove_reference_t<decltype(KW_MEMBER(part, member))>>::type,    \
            static_cast<uint16_t>(offsetof(part, member)), static_cast<uint16_t>(sizeof(KW_MEMBER(part, member))), \
            saved, static_cast<double>(lo), static_cast<double>(hi)                                           \
    }
#define PLAY(member, lo, hi) KW_FIELD(PlayState, PLAY, member, true, lo, hi)
#define FLAG(member) PLAY(member, 0, 1)
// A rectangle as the clipping rule leaves it on the window: x anywhere a
// 16-bit x goes (a pickup's is its street place less the camera), y, width
// and height on the window.
#define RECT(r)                                                                                       \
    PLAY(r.x, INT16_MIN, INT16_MAX), PLAY(r.y, 0, SCREEN_H), PLAY(r.w, 0, SCREEN_W), PLAY(r.h, 0, SCREEN_H)
#define EACH6(what, lo, hi) \
    PLAY(what[0], lo, hi), PLAY(what[1], lo, hi), PLAY(what[2], lo, hi), PLAY(what[3], lo, hi), PLAY(what[4], lo, hi), PLAY(what[5], lo, hi)
#define EACH6_RECT(what) RECT(what[0]), RECT(what[1]), RECT(what[2]), RECT(what[3]), RECT(what[4]), RECT(what[5])

// The longest street a 16-bit street x can walk, and the widest pass: a
// frame time of the whole millisecond clock.
constexpr int kLongestStreet = INT16_MAX;
constexpr double kLongestPass = 4294967.296;
// A street x or an edge of the player's or the walker's box.
constexpr double kStreetLo = 2.0 * INT16_MIN, kStreetHi = 2.0 * INT16_MAX;
// The black seconds asked for within one pass: a metro trip with its arrest.
constexpr int kBlackSecondsAtOnce = 4;

// Every field, with the values play gives it between passes (the rules' own:
// the meters 0 to 16 and a night's sleep or a meal over them until the panel
// cuts them, the clock's hours 0 to 23 and up to 26 after a late night at
// the bar, the countdowns of a week, a wallet of five tickets, ...).
const Field kTable[] = {
    // ---- play, in the replays' order ----
    FLAG(quit_requested),
    PLAY(prev_ticks, 0, UINT32_MAX),
    PLAY(frame_dt, 0, kLongestPass),
    FLAG(exit_code),
    FLAG(restart_requested),
    PLAY(player_x, 0, kLongestStreet - PLAYER_FRAME_W),
    PLAY(player_y, 0, SCREEN_H),
    PLAY(player_w, 0, PLAYER_FRAME_W),
    PLAY(player_h, 0, SCREEN_H),
    PLAY(speed_x, -80, 130),
    FLAG(moving),
    PLAY(anim_frame, 0, PLAYER_FRAME_COUNT - 1),
    PLAY(face_timer, 0, 23),
    PLAY(player_left, kStreetLo, kStreetHi),
    PLAY(player_right, kStreetLo, kStreetHi),
    PLAY(street_length, SCREEN_W, kLongestStreet),
    PLAY(camera_x, 0, kLongestStreet - SCREEN_W),
    PLAY(sky_offset, 0, INT16_MAX),
    PLAY(sky_w, 0, UINT16_MAX),
    PLAY(sky_h, 0, UINT16_MAX),
    PLAY(city, 0, CITY_COUNT - 1),
    FLAG(signs_dirty),
    PLAY(housing, 0, 3),
    PLAY(daily_income, 0, DAILY_INCOME_MAX),
    PLAY(buck_pos, -kLongestStreet, 0),
    FLAG(coins_placed),
    FLAG(bottles_placed),
    FLAG(buck_placed),
    PLAY(item_offset, -SCREEN_W, kLongestStreet),
    PLAY(walker_side, 0, 9),
    FLAG(walker_side_rolled),
    PLAY(walker_kind, 0, WALKER_KIND_COUNT - 1),
    PLAY(walker_hostility, 0, 9),
    FLAG(walker_active),
    PLAY(walker_speed, -200, 150),
    FLAG(walker_turned),
    PLAY(walker_slide, 0, 50),
    PLAY(walker_push, WALKER_PUSH_MIN, 0),
    PLAY(walker_frame, 0, 7),
    FLAG(walker_is_robber),
    FLAG(walker_is_police),
    FLAG(walker_is_taxman),
    PLAY(walker_edge_passes, 0, WALKER_EDGE_PASSES_MAX),
    PLAY(walker_left, kStreetLo, kStreetHi),
    PLAY(walker_right, kStreetLo, kStreetHi),
    PLAY(tick, 0, 23),
    PLAY(hour_units, 0, 24),
    PLAY(units_per_hour, 12, 32),
    PLAY(hour, 0, 26),
    PLAY(day_number, 1, DAY_MAX),
    FLAG(hour_advance_requested),
    PLAY(last_step_day, 0, DAY_MAX),
    FLAG(alcohol_decay_count),
    PLAY(energy_decay_count, 0, 1),  // 2 only within the hour step that makes REST & FOOD fall
    PLAY(money, 0, MONEY_MAX),
    PLAY(bucks, -10, 30),
    PLAY(coins, 0, COINS_MAX),
    PLAY(bottles, 0, 45),
    PLAY(bag_capacity, 5, 40),
    PLAY(bones, 0, 5),
    PLAY(metro_tickets, 0, 5),
    PLAY(metro_ticket_days, 0, 7),
    PLAY(rent_days_left, -1, 7),
    PLAY(days_to_shave, 0, 31),
    PLAY(energy, 0, 32),
    PLAY(alcohol, 0, 32),
    PLAY(high_school, 0, 3),
    PLAY(college, 0, 3),
    FLAG(clock_dirty),
    FLAG(energy_dirty),
    FLAG(alcohol_dirty),
    FLAG(money_dirty),
    FLAG(bucks_dirty),
    FLAG(coins_dirty),
    FLAG(bottles_dirty),
    FLAG(bones_dirty),
    FLAG(tickets_dirty),
    FLAG(high_school_dirty),
    FLAG(college_dirty),
    FLAG(education_clear_pending),
    FLAG(player_busy),
    PLAY(pending_message, NO_WINDOW, LAST_WINDOW),
    PLAY(win_state, 0, 2),
    PLAY(credits_offset, -701, 0),
    PLAY(black_seconds_asked, 0, kBlackSecondsAtOnce),
    PLAY(hour_text, 0, 23),
    EACH6(coin_pos, -kLongestStreet, 0),
    EACH6(bottle_pos, -kLongestStreet, 0),
    EACH6_RECT(coin_rect),
    EACH6_RECT(bottle_rect),
    RECT(walker_rect),
    RECT(buck_rect),
    RECT(companion_rect),

    // ---- beside play: scripts may look at them, no replay checks them ----
    KW_FIELD(Pictures, PICTURES, key_colour, false, 0, UINT32_MAX),
    KW_FIELD(Pictures, PICTURES, clip_background, false, 0, 1),
    KW_FIELD(PanelCache, PANEL, buck_icon_x, true, PANEL_BUCKS.x, SCREEN_W),
    KW_FIELD(PanelCache, PANEL, labels_drawn, true, 0, 1),
    KW_FIELD(PanelCache, PANEL, shave_shown, true, -1, 31),
    KW_FIELD(PanelCache, PANEL, rent_shown, true, -1, 31),
    KW_FIELD(PanelCache, PANEL, ticket_days_shown, true, -1, 31),
    KW_FIELD(TellState, TELL, classic, false, 0, 1),  // the program's choice, not the game's
    KW_FIELD(TellState, TELL, caption, true, 0, 63),
    KW_FIELD(TellState, TELL, caption_passes, true, 0, 1000),
    KW_FIELD(TellState, TELL, best_money, true, 0, MONEY_MAX),
    KW_FIELD(TellState, TELL, best_notes, true, -10, 30),   // as the notes held may be
    KW_FIELD(TellState, TELL, best_coins, true, 0, 120),
    KW_FIELD(TellState, TELL, up_unheard_told, true, 0, 1),
    KW_FIELD(TellState, TELL, meter_warning, true, 0, 1),
    KW_FIELD(TellState, TELL, warning_beat, true, 0, WARNING_BEAT_WRAP - 1),
    KW_FIELD(PauseState, PAUSE, help_page, false, 0, 1),
    KW_FIELD(Pictures, PICTURES, full_rect.x, false, INT16_MIN, INT16_MAX),
    KW_FIELD(Pictures, PICTURES, full_rect.y, false, INT16_MIN, INT16_MAX),
    KW_FIELD(Pictures, PICTURES, full_rect.w, false, 0, UINT16_MAX),
    KW_FIELD(Pictures, PICTURES, full_rect.h, false, 0, UINT16_MAX),
};

#undef EACH6_RECT
#undef EACH6
#undef RECT
#undef FLAG
#undef PLAY
#undef KW_FIELD
#undef KW_MEMBER

constexpr size_t kRows = sizeof kTable / sizeof kTable[0];

// The play rows come first.
size_t play_rows() {
    static const size_t n = [] {
        size_t i = 0;
        while (i < kRows && kTable[i].holder == Holder::PLAY) ++i;
        return i;
    }();
    return n;
}

char *holder_of(GameState &g, Holder h) {
    switch (h) {
    case Holder::PLAY: return reinterpret_cast<char *>(static_cast<PlayState *>(&g));
    case Holder::PANEL: return reinterpret_cast<char *>(static_cast<PanelCache *>(&g));
    case Holder::TELL: return reinterpret_cast<char *>(static_cast<TellState *>(&g));
    case Holder::PICTURES: return reinterpret_cast<char *>(static_cast<Pictures *>(&g));
    case Holder::PAUSE: return reinterpret_cast<char *>(static_cast<PauseState *>(&g));
    }
    return nullptr;
}

}  // namespace

FieldRows field_table() { return FieldRows{kTable, kRows}; }

FieldRows play_fields() { return FieldRows{kTable, play_rows()}; }

const Field *field_named(const std::string &name) {
    static const std::unordered_map<std::string_view, const Field *> by_name = [] {
        std::unordered_map<std::string_view, const Field *> m;
        for (const Field &f : kTable) m.emplace(f.name, &f);
        return m;
    }();
    auto it = by_name.find(name);
    return it == by_name.end() ? nullptr : it->second;
}

double FieldRef::get() const {
    switch (type) {
    case FieldType::I32: return *static_cast<int32_t *>(ptr);
    case FieldType::U32: return *static_cast<uint32_t *>(ptr);
    case FieldType::I16: return *static_cast<int16_t *>(ptr);
    case FieldType::U16: return *static_cast<uint16_t *>(ptr);
    case FieldType::F32: return *static_cast<float *>(ptr);
    case FieldType::TEXT: return std::atof(static_cast<const char *>(ptr));
    default: return 0;
    }
}

int64_t FieldRef::raw() const {
    switch (type) {
    case FieldType::I32: return *static_cast<int32_t *>(ptr);
    case FieldType::U32: return *static_cast<uint32_t *>(ptr);
    case FieldType::I16: return *static_cast<int16_t *>(ptr);
    case FieldType::U16: return *static_cast<uint16_t *>(ptr);
    case FieldType::F32: {
        uint32_t bits;
        std::memcpy(&bits, ptr, sizeof bits);
        return bits;
    }
    case FieldType::TEXT: {
        uint64_t bytes = 0;
        const char *text = static_cast<const char *>(ptr);
        for (size_t i = 0; i < size && i < 8 && text[i]; ++i) bytes |= static_cast<uint64_t>(static_cast<uint8_t>(text[i])) << (8 * i);
        return static_cast<int64_t>(bytes);
    }
    default: return 0;
    }
}

void FieldRef::set(double v) const {
    switch (type) {
    case FieldType::I32: *static_cast<int32_t *>(ptr) = static_cast<int32_t>(v); break;
    case FieldType::U32: *static_cast<uint32_t *>(ptr) = static_cast<uint32_t>(v); break;
    case FieldType::I16: *static_cast<int16_t *>(ptr) = static_cast<int16_t>(v); break;
    case FieldType::U16: *static_cast<uint16_t *>(ptr) = static_cast<uint16_t>(v); break;
    case FieldType::F32: *static_cast<float *>(ptr) = static_cast<float>(v); break;
    case FieldType::TEXT: snprintf(static_cast<char *>(ptr), size, "%.0f", v); break;
    default: break;
    }
}

FieldRef field_in(GameState &g, const Field &f) { return FieldRef{f.type, holder_of(g, f.holder) + f.offset, f.size}; }

namespace {
FieldRef field_of(void *part, Holder holder, const Field &f) {
    if (f.holder != holder) return FieldRef{};
    return FieldRef{f.type, static_cast<char *>(part) + f.offset, f.size};
}
}  // namespace

FieldRef field_in(PlayState &p, const Field &f) { return field_of(&p, Holder::PLAY, f); }
FieldRef field_in(PanelCache &p, const Field &f) { return field_of(&p, Holder::PANEL, f); }
FieldRef field_in(TellState &t, const Field &f) { return field_of(&t, Holder::TELL, f); }

FieldRef find_field(GameState &g, const char *name) {
    const Field *f = field_named(name);
    return f ? field_in(g, *f) : FieldRef{};
}

bool fits_type(const Field &f, double v) {
    switch (f.type) {
    case FieldType::I32: return v >= INT32_MIN && v <= INT32_MAX;
    case FieldType::U32: return v >= 0 && v <= UINT32_MAX;
    case FieldType::I16: return v >= INT16_MIN && v <= INT16_MAX;
    case FieldType::U16: return v >= 0 && v <= UINT16_MAX;
    case FieldType::F32: return std::fabs(v) <= 3.4e38;
    case FieldType::TEXT: return v == std::floor(v) && std::fabs(v) < 1e8;  // written as its digits
    default: return false;
    }
}

bool number_in_range(const Field &f, double v) {
    return f.type != FieldType::TEXT && v >= f.lo && v <= f.hi;  // false for a float that is not a number
}

// A text's number: no digits at all (the clock before its first step), or
// digits, with a sign, that spell a number from lo to hi.
bool text_in_range(const Field &f, const char *text, size_t size) {
    if (f.type != FieldType::TEXT) return false;
    size_t n = strnlen(text, size);
    if (n >= f.size) return false;  // no room for its end
    if (n == 0) return true;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == n || n - i > 9) return false;
    for (size_t k = i; k < n; ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    double v = std::atof(std::string(text, n).c_str());
    return v >= f.lo && v <= f.hi;
}

bool in_range(const GameState &g, const Field &f) {
    FieldRef r = field_in(const_cast<GameState &>(g), f);  // only read
    if (f.type == FieldType::TEXT) return text_in_range(f, static_cast<const char *>(r.ptr), r.size);
    return number_in_range(f, r.get());
}

std::string first_disagreement(const PlayState &p) {
    // The man on his street. (The camera follows him at the next pass after
    // a city is loaded, and the pickups keep the places they were given on
    // another city's street.)
    if (p.player_x > p.street_length - PLAYER_FRAME_W)
        return "player_x beyond the street's end (street_length " + std::to_string(p.street_length) + ")";
    // The two bags, and what one holds: the junkyard's five may come after
    // the bookkeeping has cut the count to the bag.
    if (p.bag_capacity != 5 && p.bag_capacity != 40) return "bag_capacity neither the small bag nor the big one";
    if (p.bottles > p.bag_capacity + 5) return "bottles more than the bag holds";
    // Past midnight only until the step that was asked for.
    if (p.hour > 23 && p.hour_advance_requested != 1) return "hour past midnight with no hour step asked for";
    if (p.housing != 0 && p.rent_days_left <= 0) return "housing with no rent paid";
    if (p.walker_is_robber + p.walker_is_police + p.walker_is_taxman > 1) return "walker_is_robber with another kind's flag";
    // A meter above the panel's 16 is cut at the next bookkeeping, which
    // the rule that raised it asked for.
    if (p.energy > METER_MAX && p.energy_dirty != 1) return "energy above the meter with no repaint asked for";
    if (p.alcohol > METER_MAX && p.alcohol_dirty != 1) return "alcohol above the meter with no repaint asked for";
    // It counts down from 50 by two: an odd count would end below 0.
    if (p.walker_slide % 2 != 0) return "walker_slide an odd count";
    if (p.win_state == 1) return "win_state neither playing nor won";
    return "";
}

std::string first_value_out_of_range(const GameState &g) {
    for (const Field &f : kTable)
        if (f.saved && !in_range(g, f)) return std::string(f.name) + " out of range";
    return first_disagreement(g);
}

const std::vector<std::string> &play_field_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Field &f : play_fields()) out.push_back(f.name);
        return out;
    }();
    return names;
}

const std::vector<std::string> &other_field_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (size_t i = play_rows(); i < kRows; ++i) out.push_back(kTable[i].name);
        return out;
    }();
    return names;
}

namespace {

std::string show_value(const Field &f, int64_t v) {
    char text[48];
    if (f.type == FieldType::F32) {
        uint32_t bits = static_cast<uint32_t>(v);
        float x;
        std::memcpy(&x, &bits, sizeof x);
        snprintf(text, sizeof text, "%.6g", x);
    } else if (f.type == FieldType::TEXT) {
        char bytes[9] = {0};
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(static_cast<uint64_t>(v) >> (8 * i));
        snprintf(text, sizeof text, "\"%s\"", bytes);
    } else {
        snprintf(text, sizeof text, "%" PRId64, v);
    }
    return text;
}

}  // namespace

replay::Checked checked_play_state(GameState &g) {
    replay::Checked c;
    c.names = play_field_names();
    GameState *game = &g;
    c.read = [game](std::vector<int64_t> &values) {
        values.clear();
        for (const Field &f : play_fields()) values.push_back(field_in(*game, f).raw());
    };
    c.show = [](size_t i, int64_t v) { return show_value(play_fields()[i], v); };
    return c;
}
