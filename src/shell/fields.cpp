/*
 * Reaches the fields of a GameState by name and lets a replay check compare them as plain
 * integers. Two macro lists supply the scalar names, and both the lookup in find_field and the
 * name lists expand them, so a field added to a list appears in both. For checking, field_slots
 * resolves the play names once into types and offsets, and checked_play_state reads any GameState
 * through those without comparing strings. The order of play_field_names ties it together: names,
 * values and slots share one index.
 */
#include "shell/fields.h"

#include <cinttypes>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The field's C++ type picks the overload and so the tag; a listed field of a type without an
// overload does not compile.
FieldRef ref(int32_t *p) { return FieldRef{FieldRef::I32, p}; }
FieldRef ref(uint32_t *p) { return FieldRef{FieldRef::U32, p}; }
FieldRef ref(int16_t *p) { return FieldRef{FieldRef::I16, p}; }
FieldRef ref(uint16_t *p) { return FieldRef{FieldRef::U16, p}; }
FieldRef ref(float *p) { return FieldRef{FieldRef::F32, p}; }
// Taking the array by reference keeps its length: N is the whole buffer, terminator included, and
// set() and raw() use it as their limit.
template <size_t N> FieldRef ref(char (&text)[N]) { return FieldRef{FieldRef::TEXT, text, N}; }

// In SDL 1.2 x and y are signed and w and h unsigned 16-bit numbers, so the overloads give I16 and
// U16. An unknown member gives a default FieldRef, as a failed find_field does.
FieldRef rect_member(SDL_Rect &r, const std::string &m) {
    if (m == "x") return ref(&r.x);
    if (m == "y") return ref(&r.y);
    if (m == "w") return ref(&r.w);
    if (m == "h") return ref(&r.h);
    return FieldRef{};
}

// The play state's fields, in the order the replays check them.
#define KERBWICK_PLAY_SCALARS(X)                                                                        \
    X(quit_requested) X(prev_ticks) X(frame_dt) X(exit_code) X(restart_requested)                        \
    X(player_x) X(player_y) X(player_w) X(player_h) X(speed_x) X(moving) X(anim_frame) X(face_timer)     \
    X(player_left) X(player_right) X(street_length) X(camera_x)                                          \
    X(sky_offset) X(sky_w) X(sky_h) X(city) X(signs_dirty) X(housing) X(daily_income) X(buck_pos)        \
    X(coins_placed) X(bottles_placed) X(buck_placed) X(item_offset) X(walker_side)                       \
    X(walker_side_rolled) X(walker_kind) X(walker_hostility) X(walker_active) X(walker_speed)            \
    X(walker_turned) X(walker_slide) X(walker_push) X(walker_frame) X(walker_is_robber)                  \
    X(walker_is_police) X(walker_is_taxman) X(walker_edge_passes) X(walker_left) X(walker_right)         \
    X(tick) X(hour_units) X(units_per_hour) X(hour) X(day_number) X(hour_advance_requested)              \
    X(last_step_day) X(alcohol_decay_count) X(energy_decay_count) X(money) X(bucks) X(coins)             \
    X(bottles) X(bag_capacity) X(bones) X(metro_tickets) X(metro_ticket_days) X(rent_days_left)          \
    X(days_to_shave) X(energy) X(alcohol) X(high_school) X(college)                                      \
    X(clock_dirty) X(energy_dirty) X(alcohol_dirty) X(money_dirty) X(bucks_dirty) X(coins_dirty)         \
    X(bottles_dirty) X(bones_dirty) X(tickets_dirty) X(high_school_dirty) X(college_dirty)               \
    X(education_clear_pending) X(player_busy) X(pending_message) X(win_state) X(credits_offset)          \
    X(black_seconds_asked)

// Numbers of the pictures and of the panel's cache that scripts may read and set.
#define KERBWICK_OTHER_SCALARS(X)                                                                   \
    X(key_colour) X(clip_background) X(buck_icon_x) X(labels_drawn) X(shave_shown) X(rent_shown)    \
    X(ticket_days_shown) X(classic) X(caption) X(caption_passes) X(best_money) X(meter_warning) X(warning_beat) X(help_page)

}  // namespace

// A double holds each of these number types exactly. Text is read as a number from its start: "08"
// gives 8, and text that does not begin with a number gives 0.
double FieldRef::get() const {
    switch (type) {
    case I32: return *static_cast<int32_t *>(ptr);
    case U32: return *static_cast<uint32_t *>(ptr);
    case I16: return *static_cast<int16_t *>(ptr);
    case U16: return *static_cast<uint16_t *>(ptr);
    case F32: return *static_cast<float *>(ptr);
    case TEXT: return std::atof(static_cast<const char *>(ptr));
    default: return 0;
    }
}

// The value as an integer for exact comparison, where get() gives it as a number.
int64_t FieldRef::raw() const {
    switch (type) {
    case I32: return *static_cast<int32_t *>(ptr);
    case U32: return *static_cast<uint32_t *>(ptr);
    case I16: return *static_cast<int16_t *>(ptr);
    case U16: return *static_cast<uint16_t *>(ptr);
    case F32: {
        uint32_t bits;
        // The float's bits are copied, not its value converted, so the smallest difference counts;
        // even 0.0 and -0.0 differ.
        std::memcpy(&bits, ptr, sizeof bits);
        return bits;
    }
    case TEXT: {
        uint64_t bytes = 0;
        const char *text = static_cast<const char *>(ptr);
        // Up to eight characters are packed, the first in the lowest byte: "12" is 0x31 and 0x32,
        // giving 0x3231, or 12849. Packing stops at the terminator, so leftovers behind it do not
        // count. The cast to uint8_t keeps a negative char from spreading its sign over the higher
        // bytes.
        for (size_t i = 0; i < size && i < 8 && text[i]; ++i) bytes |= static_cast<uint64_t>(static_cast<uint8_t>(text[i])) << (8 * i);
        return static_cast<int64_t>(bytes);
    }
    default: return 0;
    }
}

// const, because it changes what ptr points to and not the reference itself. Whole-number fields
// drop the fraction, 2.9 becoming 2 and -2.9 becoming -2; v must fit the field's type once cut.
void FieldRef::set(double v) const {
    switch (type) {
    case I32: *static_cast<int32_t *>(ptr) = static_cast<int32_t>(v); break;
    case U32: *static_cast<uint32_t *>(ptr) = static_cast<uint32_t>(v); break;
    case I16: *static_cast<int16_t *>(ptr) = static_cast<int16_t>(v); break;
    case U16: *static_cast<uint16_t *>(ptr) = static_cast<uint16_t>(v); break;
    case F32: *static_cast<float *>(ptr) = static_cast<float>(v); break;
    // Text receives v rounded to a whole number, without leading zeros, cut to the buffer if need
    // be.
    case TEXT: snprintf(static_cast<char *>(ptr), size, "%.0f", v); break;
    default: break;
    }
}

// Splits a name into base, index and member, then matches them: "coin_rect[2].x" gives
// "coin_rect", 2 and "x". The reference points into `g` and is good for as long as `g` lives. A
// name that fits nothing gives a default FieldRef.
FieldRef find_field(GameState &g, const char *name) {
    std::string full(name);
    std::string base = full, member;
    int index = -1;
    size_t dot = full.find('.');
    if (dot != std::string::npos) {
        member = full.substr(dot + 1);
        base = full.substr(0, dot);
    }
    size_t open = base.find('[');
    if (open != std::string::npos) {
        size_t close = base.find(']', open);
        // The closing bracket must end the base, so "coin_pos[1]z" is refused.
        if (close == std::string::npos || close != base.size() - 1) return FieldRef{};
        std::string digits = base.substr(open + 1, close - open - 1);
        // Digits alone pass, so "[-1]" cannot be mistaken for the -1 that means no index was
        // given.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return FieldRef{};
        index = std::atoi(digits.c_str());
        base = base.substr(0, open);
    }

    // An indexed name is settled here: a scalar with an index, an index past the array's end, or a
    // position with a member finds nothing.
    if (index >= 0) {
        if (base == "coin_pos" && index < COIN_COUNT && member.empty()) return ref(&g.coin_pos[index]);
        if (base == "bottle_pos" && index < BOTTLE_COUNT && member.empty()) return ref(&g.bottle_pos[index]);
        if (base == "coin_rect" && index < COIN_COUNT) return rect_member(g.coin_rect[index], member);
        if (base == "bottle_rect" && index < BOTTLE_COUNT) return rect_member(g.bottle_rect[index], member);
        return FieldRef{};
    }
    // Members belong to these rectangles alone, so "money.x" finds nothing. A rectangle named
    // without a member falls through and matches no scalar either.
    if (!member.empty()) {
        if (base == "walker_rect") return rect_member(g.walker_rect, member);
        if (base == "buck_rect") return rect_member(g.buck_rect, member);
        if (base == "companion_rect") return rect_member(g.companion_rect, member);
        if (base == "full_rect") return rect_member(g.full_rect, member);
        return FieldRef{};
    }
    // Kept out of the macro lists because they pass a pointer to the field, while the text
    // overload needs the array itself.
    if (base == "hour_text") return ref(g.hour_text);
// Each listed field becomes one comparison with its own name, tried in turn. That makes a lookup a
// walk through strings, which is why field_slots keeps the results.
#define KERBWICK_MATCH(f) \
    if (base == #f) return ref(&g.f);
    KERBWICK_PLAY_SCALARS(KERBWICK_MATCH)
    KERBWICK_OTHER_SCALARS(KERBWICK_MATCH)
#undef KERBWICK_MATCH
    return FieldRef{};
}

// Values are matched to names by position, so a field inserted or moved shifts all that follow it.
// Each name must be one find_field resolves, since field_slots takes an offset from the pointer it
// returns.
const std::vector<std::string> &play_field_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
#define KERBWICK_NAME(f) out.push_back(#f);
        KERBWICK_PLAY_SCALARS(KERBWICK_NAME)
#undef KERBWICK_NAME
        out.push_back("hour_text");
        const char *members[] = {"x", "y", "w", "h"};
        for (int i = 0; i < COIN_COUNT; ++i) out.push_back("coin_pos[" + std::to_string(i) + "]");
        for (int i = 0; i < BOTTLE_COUNT; ++i) out.push_back("bottle_pos[" + std::to_string(i) + "]");
        // The rectangles go item by item: x, y, w and h of coin 0, then those of coin 1.
        for (int i = 0; i < COIN_COUNT; ++i)
            for (const char *m : members) out.push_back("coin_rect[" + std::to_string(i) + "]." + m);
        for (int i = 0; i < BOTTLE_COUNT; ++i)
            for (const char *m : members) out.push_back("bottle_rect[" + std::to_string(i) + "]." + m);
        for (const char *r : {"walker_rect", "buck_rect", "companion_rect"})
            for (const char *m : members) out.push_back(std::string(r) + "." + m);
        return out;
    }();
    return names;
}

// These names can be looked up like the others but take no part in checked_play_state.
const std::vector<std::string> &other_field_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
#define KERBWICK_NAME(f) out.push_back(#f);
        KERBWICK_OTHER_SCALARS(KERBWICK_NAME)
#undef KERBWICK_NAME
        for (const char *m : {"x", "y", "w", "h"}) out.push_back(std::string("full_rect.") + m);
        return out;
    }();
    return names;
}

namespace {

// A play field's place in the record, found once by name.
struct FieldSlot {
    FieldRef::Type type;
    // Bytes from the start of the GameState, so one slot serves every instance.
    std::ptrdiff_t offset;
    // Matters for text, where it bounds how far raw() reads.
    size_t size;
};

const std::vector<FieldSlot> &field_slots() {
    static const std::vector<FieldSlot> slots = [] {
        // Just the probe's addresses are used; the values in it play no part.
        static GameState probe;
        std::vector<FieldSlot> out;
        for (const std::string &name : play_field_names()) {
            FieldRef f = find_field(probe, name.c_str());
            out.push_back({f.type, static_cast<char *>(f.ptr) - reinterpret_cast<char *>(&probe), f.size});
        }
        return out;
    }();
    return slots;
}

// Undoes FieldRef::raw() for display, so `v` must have come from a field of the slot's type.
std::string show_value(const FieldSlot &s, int64_t v) {
    char text[48];
    if (s.type == FieldRef::F32) {
        uint32_t bits = static_cast<uint32_t>(v);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Six significant digits: two floats that differ in their last bits can print alike
        // although their raw values differ.
        snprintf(text, sizeof text, "%.6g", f);
    } else if (s.type == FieldRef::TEXT) {
        // The ninth byte stays 0, which ends the string even when all eight characters are in use.
        // The loop takes the lowest byte first, so 12849 comes back as "12".
        char bytes[9] = {0};
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(static_cast<uint64_t>(v) >> (8 * i));
        snprintf(text, sizeof text, "\"%s\"", bytes);
    } else {
        snprintf(text, sizeof text, "%" PRId64, v);
    }
    return text;
}

}  // namespace

// The reader keeps a pointer to `g`, so `g` must outlive the returned value and stay at its
// address.
replay::Checked checked_play_state(GameState &g) {
    replay::Checked c;
    c.names = play_field_names();
    GameState *game = &g;
    c.read = [game](std::vector<int64_t> &values) {
        // The caller's vector is emptied and refilled on each read, so value i belongs to names[i]
        // every time.
        values.clear();
        for (const FieldSlot &s : field_slots())
            values.push_back(FieldRef{s.type, reinterpret_cast<char *>(game) + s.offset, s.size}.raw());
    };
    // Needs no game: the slot's type and the raw value are enough to print it. `i` must be an
    // index into names.
    c.show = [](size_t i, int64_t v) { return show_value(field_slots()[i], v); };
    return c;
}
