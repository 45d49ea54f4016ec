#include "record/save_file.h"

#include "record/codec.h"
#include "tables/tr.h"
#include "tables/random.h"
#include "record/fields.h"
#include "tables/money_words.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#ifndef KERBWICK_VERSION
#define KERBWICK_VERSION "unknown"
#endif

namespace save {

// Words a reason for refusing a save begins with, before its details in
// parentheses ("damaged (money out of range)"): the player reads them in
// his language (tr_reason), the details as they are.
// TRANSLATORS: why a saved game cannot be continued, before details in parentheses
[[maybe_unused]] const char *const kReasonHeads[] = {N_("damaged"), N_("saved by a newer version of the game")};

namespace {

const char kMagic[4] = {'K', 'W', 'S', 'V'};
constexpr size_t kHeaderBytes = 16;  // magic, format, length, CRC-32
constexpr size_t kMaxName = 64;

// ---- bytes ----

void put_u32(std::string &out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

uint32_t get_u32(const std::string &in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return v;
}

using codec::put_varint;

struct Reader {
    const std::string &in;
    size_t pos = 0;
    bool bad = false;
    explicit Reader(const std::string &s) : in(s) {}
    bool done() const { return pos >= in.size(); }
    uint64_t varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (pos >= in.size()) break;
            uint8_t b = static_cast<uint8_t>(in[pos++]);
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        bad = true;
        return 0;
    }
    std::string take(uint64_t n) {
        if (bad || n > in.size() - pos) {
            bad = true;
            return std::string();
        }
        std::string s = in.substr(pos, static_cast<size_t>(n));
        pos += static_cast<size_t>(n);
        return s;
    }
};

uint32_t crc32(const std::string &s, size_t from) { return codec::crc32(s.data() + from, s.size() - from); }

// The header, then the values.
std::string whole_file(const std::string &body) {
    std::string out(kMagic, sizeof kMagic);
    put_u32(out, FORMAT_VERSION);
    put_u32(out, static_cast<uint32_t>(body.size()));
    put_u32(out, crc32(body, 0));
    return out + body;
}

// ---- named values ----

void put_name(std::string &out, const std::string &name, Value::Type type) {
    out.push_back(static_cast<char>(name.size()));
    out += name;
    out.push_back(static_cast<char>(type));
}

void put_int(std::string &out, const std::string &name, int64_t v) {
    put_name(out, name, Value::INT);
    put_varint(out, codec::zigzag(v));
}

void put_bytes(std::string &out, const std::string &name, Value::Type type, const std::string &bytes) {
    put_name(out, name, type);
    put_varint(out, bytes.size());
    out += bytes;
}

bool read_value(Reader &r, std::string &name, Value &v) {
    uint64_t n = r.varint();
    if (r.bad || n == 0 || n > kMaxName) return false;
    name = r.take(n);
    std::string type = r.take(1);
    if (r.bad) return false;
    v.type = static_cast<Value::Type>(static_cast<uint8_t>(type[0]));
    switch (v.type) {
    case Value::INT: {
        uint64_t z = r.varint();
        v.number = codec::unzigzag(z);
        break;
    }
    case Value::F32: {
        std::string b = r.take(4);
        if (!r.bad) v.number = get_u32(b, 0);
        break;
    }
    case Value::TEXT:
    case Value::BLOB: v.bytes = r.take(r.varint()); break;
    default: return false;
    }
    return !r.bad;
}

// ---- pixels ----

bool plain_rgb(const SDL_PixelFormat *f) {
    return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
}

uint32_t rgb_of(const SDL_PixelFormat *f, uint32_t pixel) {
    if (plain_rgb(f)) return pixel & 0xFFFFFFu;
    Uint8 r, g, b;
    SDL_GetRGB(pixel, const_cast<SDL_PixelFormat *>(f), &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

uint32_t pixel_of(const SDL_PixelFormat *f, uint32_t rgb) {
    if (plain_rgb(f)) return rgb | (f->Amask ? f->Amask : 0);
    return SDL_MapRGB(const_cast<SDL_PixelFormat *>(f), static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                      static_cast<Uint8>(rgb));
}

uint32_t *row_of(SDL_Surface *s, int y) {
    return reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

bool usable(SDL_Surface *s) { return s && s->format->BytesPerPixel == 4 && s->pixels; }

void copy_pixels(SDL_Surface *s, std::vector<uint32_t> &to, int &w, int &h) {
    to.clear();
    w = h = 0;
    if (!usable(s)) return;
    w = s->w;
    h = s->h;
    for (int y = 0; y < s->h; ++y) to.insert(to.end(), row_of(s, y), row_of(s, y) + s->w);
}

// The pixels of `s` that differ from `base` (all of them without a base):
// its size, then runs of pixels left as they are and of pixels given as
// colours; packed.
std::string changed_pixels(SDL_Surface *s, const std::vector<uint32_t> *base) {
    std::string runs;
    put_varint(runs, static_cast<uint64_t>(s->w));
    put_varint(runs, static_cast<uint64_t>(s->h));
    const size_t count = static_cast<size_t>(s->w) * s->h;
    std::string colours;
    size_t i = 0, same = 0;
    auto flush_changed = [&](size_t changed) {
        put_varint(runs, same);
        put_varint(runs, changed);
        runs += colours;
        colours.clear();
        same = 0;
    };
    size_t changed = 0;
    for (int y = 0; y < s->h; ++y) {
        const uint32_t *row = row_of(s, y);
        for (int x = 0; x < s->w; ++x, ++i) {
            bool differs = !base || (*base)[i] != row[x];
            if (differs) {
                uint32_t c = rgb_of(s->format, row[x]);
                colours.push_back(static_cast<char>(c >> 16));
                colours.push_back(static_cast<char>(c >> 8));
                colours.push_back(static_cast<char>(c));
                ++changed;
            } else if (changed) {
                flush_changed(changed);
                changed = 0;
                same = 1;
            } else {
                ++same;
            }
        }
    }
    if (changed) flush_changed(changed);
    (void)count;
    return pack(runs);
}

// Paints saved pixels over `s`; false when they do not fit it.
bool paint_pixels(SDL_Surface *s, const std::string &packed) {
    if (!usable(s)) return false;
    const size_t count = static_cast<size_t>(s->w) * s->h;
    std::string runs;
    if (!unpack(packed, 16 + count * 4, runs)) return false;
    Reader r(runs);
    if (r.varint() != static_cast<uint64_t>(s->w) || r.varint() != static_cast<uint64_t>(s->h) || r.bad) return false;
    // Checked whole before a pixel is painted.
    struct Run { size_t at, n, from; };
    std::vector<Run> list;
    size_t at = 0;
    while (!r.done()) {
        uint64_t same = r.varint(), n = r.varint();
        if (r.bad || same > count - at || n > count - at - same || n * 3 > runs.size() - r.pos) return false;
        at += static_cast<size_t>(same);
        list.push_back({at, static_cast<size_t>(n), r.pos});
        r.pos += static_cast<size_t>(n) * 3;
        at += static_cast<size_t>(n);
    }
    for (const Run &run : list)
        for (size_t k = 0; k < run.n; ++k) {
            size_t p = run.at + k;
            const uint8_t *c = reinterpret_cast<const uint8_t *>(runs.data()) + run.from + 3 * k;
            uint32_t rgb = (static_cast<uint32_t>(c[0]) << 16) | (static_cast<uint32_t>(c[1]) << 8) | c[2];
            row_of(s, static_cast<int>(p / s->w))[p % s->w] = pixel_of(s->format, rgb);
        }
    return true;
}

// ---- the record ----

void put_field(std::string &out, const char *name, const FieldRef &f) {
    if (f.type == FieldType::TEXT) {
        put_bytes(out, name, Value::TEXT, std::string(static_cast<const char *>(f.ptr), strnlen(static_cast<const char *>(f.ptr), f.size - 1)));
    } else if (f.type == FieldType::F32) {
        put_name(out, name, Value::F32);
        put_u32(out, static_cast<uint32_t>(f.raw()));
    } else {
        put_int(out, name, f.raw());
    }
}

// Why a saved value cannot be the row's field ("" when it can): of another
// type, or outside the values play gives the field.
std::string value_fault(const Field &f, const Value &v) {
    if (f.type == FieldType::TEXT) {
        if (v.type != Value::TEXT || v.bytes.find('\0') != std::string::npos || v.bytes.size() >= f.size)
            return " does not fit";
        return text_in_range(f, v.bytes.c_str(), v.bytes.size() + 1) ? "" : " out of range";
    }
    if ((f.type == FieldType::F32) != (v.type == Value::F32)) return " does not fit";
    double number = static_cast<double>(v.number);
    if (f.type == FieldType::F32) {
        if (v.number < 0 || v.number > UINT32_MAX) return " does not fit";
        uint32_t bits = static_cast<uint32_t>(v.number);
        float x;
        memcpy(&x, &bits, sizeof x);
        number = x;
    }
    return number_in_range(f, number) ? "" : " out of range";
}

// A checked value into its field.
void set_field(const FieldRef &f, const Value &v) {
    if (f.type == FieldType::TEXT) {
        memset(f.ptr, 0, f.size);
        memcpy(f.ptr, v.bytes.data(), v.bytes.size());
    } else if (f.type == FieldType::F32) {
        uint32_t bits = static_cast<uint32_t>(v.number);
        memcpy(f.ptr, &bits, sizeof bits);
    } else {
        f.set(static_cast<double>(v.number));
    }
}

// The values kept outside the play state's fields.
const char kId[] = "save.game_id", kPasses[] = "save.passes", kSavedAt[] = "save.saved_at",
           kTicks[] = "save.ticks", kEnded[] = "save.ended", kSecondsPlayed[] = "save.seconds_played",
           kVersion[] = "save.game_version", kRandom[] = "random", kPanel[] = "panel.pixels",
           kPlayer[] = "player_sheet.pixels", kSecondSky[] = "second_sky", kPaused[] = "pause.paused",
           kHelp[] = "pause.help_shown", kHelpThenPlay[] = "pause.help_then_play", kHelpPage[] = "pause.help_page",
           kMapShown[] = "pause.map_shown",
           kPauseSince[] = "pause.since", kUnderPause[] = "pause.screen";
const char kCaptionText[] = "caption_text";

// The longest a game can have been played (three centuries, in seconds),
// and the last second a clock can say it was saved (the end of year 9999).
constexpr int64_t kLongestPlay = 10000000000LL, kLastSecond = 253402300799LL;

// The whole numbers kept beside the fields, with their ranges.
struct NumberRange {
    const char *name;
    int64_t lo, hi;
};
const NumberRange kNumbers[] = {
    {kPasses, 0, INT64_MAX},   {kTicks, 0, UINT32_MAX},   {kEnded, 0, 1},          {kSecondSky, 0, 1},
    {kSecondsPlayed, 0, kLongestPlay}, {kSavedAt, 0, kLastSecond},
    {kPaused, 0, 1},           {kHelp, 0, 1},             {kHelpThenPlay, 0, 1},   {kHelpPage, 0, 1},
    {kMapShown, 0, 1},
    {kPauseSince, 0, UINT32_MAX},
};
// Pictures kept as pixels: the panel, the player's sheet (the largest, 25
// frames side by side) and the screen under the pause.
const char *const kPixels[] = {kPanel, kPlayer, kUnderPause};
constexpr uint64_t kMostPixels = 2ull * SCREEN_W * SCREEN_H, kMostSide = 4096;

// Whether saved pixels are whole: packed as they should be, a size no
// larger than a picture of the game, and runs that end within it.
bool pixels_whole(const std::string &packed) {
    std::string runs;
    if (!unpack(packed, static_cast<size_t>(16 + kMostPixels * 4), runs)) return false;
    Reader r(runs);
    uint64_t w = r.varint(), h = r.varint();
    if (r.bad || w > kMostSide || h > kMostSide || w * h > kMostPixels) return false;
    const uint64_t count = w * h;
    uint64_t at = 0;
    while (!r.done()) {
        uint64_t same = r.varint(), n = r.varint();
        if (r.bad || same > count - at || n > count - at - same || n * 3 > runs.size() - r.pos) return false;
        at += same + n;
        r.pos += static_cast<size_t>(n) * 3;
    }
    return true;
}

// The caption's words: a short line of text, no control characters.
bool plain_words(const Value &v) {
    if (v.type != Value::TEXT || v.bytes.size() >= sizeof(TellState::caption_text)) return false;
    return std::none_of(v.bytes.begin(), v.bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Checks every value of `s` and puts the fields it holds into the play
// state, the panel's cache and what is told (which keep their values for a
// name the save does not hold): "" or, in a few words, the first value
// that is not as play leaves it.
std::string check_values(const Saved &s, PlayState &play, PanelCache &panel, TellState &told) {
    for (const Field &f : field_table()) {
        if (!f.saved) continue;
        auto it = s.values.find(f.name);
        if (it == s.values.end()) continue;  // an older save: the start-up value stays
        std::string fault = value_fault(f, it->second);
        if (!fault.empty()) return "damaged (" + std::string(f.name) + fault + ")";
        FieldRef at = f.holder == Holder::PLAY    ? field_in(play, f)
                      : f.holder == Holder::PANEL ? field_in(panel, f)
                                                  : field_in(told, f);
        if (at.type != FieldType::NONE) set_field(at, it->second);
    }
    std::string odd = first_disagreement(play);
    if (!odd.empty()) return "damaged (" + odd + ")";
    for (const NumberRange &n : kNumbers) {
        auto it = s.values.find(n.name);
        if (it == s.values.end()) continue;
        if (it->second.type != Value::INT || it->second.number < n.lo || it->second.number > n.hi)
            return std::string("damaged (") + n.name + " out of range)";
    }
    for (const char *name : kPixels) {
        auto it = s.values.find(name);
        if (it != s.values.end() && (it->second.type != Value::BLOB || !pixels_whole(it->second.bytes)))
            return std::string("damaged (") + name + " not whole)";
    }
    auto caption = s.values.find(kCaptionText);
    if (caption != s.values.end() && !plain_words(caption->second)) return "damaged (caption_text not plain words)";
    auto random = s.values.find(kRandom);
    uint32_t words[Random::kStateWords];
    if (random == s.values.end() || random->second.type != Value::BLOB || random->second.bytes.size() != sizeof words)
        return "damaged (random: no state of the random numbers)";
    for (int i = 0; i < Random::kStateWords; ++i) words[i] = get_u32(random->second.bytes, 4 * i);
    Random generator;
    if (!generator.set_state(words)) return "damaged (random: not a state of the random numbers)";
    return "";
}

void put_pause(std::string &out, GameState &g) {
    put_int(out, kPaused, g.paused);
    if (!g.paused) return;
    put_int(out, kHelp, g.help_shown);
    put_int(out, kHelpThenPlay, g.help_then_play);
    put_int(out, kHelpPage, g.help_page);
    put_int(out, kMapShown, g.map_shown);
    put_int(out, kPauseSince, g.pause_since);
    if (g.screen && g.under_pause.size() == static_cast<size_t>(g.screen->pitch) * g.screen->h) {
        // The picture the plate covers, in the screen's own rows.
        SDL_Surface *under = SDL_CreateRGBSurfaceFrom(g.under_pause.data(), g.screen->w, g.screen->h, 32,
                                                      g.screen->pitch, g.screen->format->Rmask,
                                                      g.screen->format->Gmask, g.screen->format->Bmask, 0);
        if (under) {
            put_bytes(out, kUnderPause, Value::BLOB, changed_pixels(under, nullptr));
            SDL_FreeSurface(under);
        }
    }
}

void apply_pause(const Saved &s, GameState &g, uint32_t now) {
    g.paused = s.number(kPaused, 0) ? 1 : 0;
    g.pause_drawn = 0;
    g.under_pause.clear();
    if (!g.paused) return;
    g.help_shown = s.number(kHelp, 0) ? 1 : 0;
    g.help_then_play = s.number(kHelpThenPlay, 0) ? 1 : 0;
    g.help_page = s.number(kHelpPage, 0) ? 1 : 0;
    g.map_shown = s.number(kMapShown, 0) ? 1 : 0;
    g.pause_since = now - (s.about.ticks - static_cast<uint32_t>(s.number(kPauseSince, s.about.ticks)));
    auto under = s.values.find(kUnderPause);
    SDL_Surface *copy = g.screen ? SDL_ConvertSurface(g.screen, g.screen->format, SDL_SWSURFACE) : nullptr;
    if (copy && copy->pitch == g.screen->pitch && under != s.values.end() && paint_pixels(copy, under->second.bytes)) {
        const uint8_t *p = static_cast<const uint8_t *>(copy->pixels);
        g.under_pause.assign(p, p + static_cast<size_t>(copy->pitch) * copy->h);
    } else {
        // Without the picture the plate covered the game plays on, as after
        // the pause.
        g.paused = g.help_shown = g.help_then_play = 0;
        g.prev_ticks += now - g.pause_since;
    }
    if (copy) SDL_FreeSurface(copy);
}

}  // namespace

void take_baseline(GameState &g, Baseline &base) {
    copy_pixels(g.status_panel(), base.panel, base.panel_w, base.panel_h);
    copy_pixels(g.image_of(g.player_sheet), base.player, base.player_w, base.player_h);
}

int64_t Saved::number(const std::string &name, int64_t otherwise) const {
    auto it = values.find(name);
    return it == values.end() || it->second.type == Value::TEXT || it->second.type == Value::BLOB ? otherwise
                                                                                                   : it->second.number;
}

std::string Saved::text(const std::string &name) const {
    auto it = values.find(name);
    return it == values.end() || it->second.type != Value::TEXT ? std::string() : it->second.bytes;
}

std::string encode(GameState &g, const About &about, const Baseline &base) {
    std::string body;
    put_bytes(body, kVersion, Value::TEXT, KERBWICK_VERSION);
    put_bytes(body, kId, Value::TEXT, about.game_id);
    put_int(body, kPasses, static_cast<int64_t>(about.passes));
    put_int(body, kSavedAt, about.saved_at);
    put_int(body, kTicks, about.ticks);
    put_int(body, kEnded, about.ended);
    put_int(body, kSecondsPlayed, about.seconds_played);
    for (const Field &f : field_table())
        if (f.saved) put_field(body, f.name, field_in(g, f));
    put_field(body, kCaptionText, FieldRef{FieldType::TEXT, g.caption_text, sizeof g.caption_text});
    put_int(body, kSecondSky, g.day_sky == PIC_SKY2 ? 1 : 0);
    uint32_t words[Random::kStateWords];
    game_random().state(words);
    std::string random;
    for (uint32_t w : words) put_u32(random, w);
    put_bytes(body, kRandom, Value::BLOB, random);
    if (usable(g.status_panel()) && base.panel_w == g.status_panel()->w && base.panel_h == g.status_panel()->h)
        put_bytes(body, kPanel, Value::BLOB, changed_pixels(g.status_panel(), &base.panel));
    SDL_Surface *sheet = g.image_of(g.player_sheet);
    if (usable(sheet) && base.player_w == sheet->w && base.player_h == sheet->h && g.win_state != 0)
        put_bytes(body, kPlayer, Value::BLOB, changed_pixels(sheet, &base.player));
    put_pause(body, g);
    return whole_file(body);
}

std::string encode_values(const Saved &s) {
    std::string body;
    for (const auto &[name, v] : s.values) {
        if (v.type == Value::INT) {
            put_int(body, name, v.number);
        } else if (v.type == Value::F32) {
            put_name(body, name, Value::F32);
            put_u32(body, static_cast<uint32_t>(v.number));
        } else {
            put_bytes(body, name, v.type, v.bytes);
        }
    }
    return whole_file(body);
}

std::string decode(const std::string &bytes, Saved &out) {
    // TRANSLATORS: why a saved game cannot be continued, on the kept games' list after
    // "This game cannot be continued now: " (details in parentheses after it stay as they are)
    if (bytes.empty()) return N_("empty");
    if (bytes.size() > MAX_BYTES) return "larger than " + std::to_string(MAX_BYTES) + " bytes";
    if (bytes.size() < sizeof kMagic || memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return N_("not a saved game of Kerbwick");
    if (bytes.size() < kHeaderBytes) return N_("cut short");
    out = Saved();
    out.format = get_u32(bytes, 4);
    if (out.format == 0) return "not a saved game of Kerbwick (format 0)";
    if (out.format > FORMAT_VERSION)
        return "saved by a newer version of the game (format " + std::to_string(out.format) + ", this one reads " +
               std::to_string(FORMAT_VERSION) + ")";
    uint64_t length = get_u32(bytes, 8);
    if (bytes.size() - kHeaderBytes < length)
        return "cut short (" + std::to_string(bytes.size()) + " of " + std::to_string(length + kHeaderBytes) + " bytes)";
    if (bytes.size() - kHeaderBytes > length) return "damaged (bytes after its end)";
    std::string body = bytes.substr(kHeaderBytes);
    if (crc32(body, 0) != get_u32(bytes, 12)) return "damaged (its checksum does not match)";
    Reader r(body);
    while (!r.done()) {
        std::string name;
        Value v;
        if (!read_value(r, name, v)) return "damaged (a value cannot be read)";
        out.values[name] = v;
    }
    out.game_version = out.text(kVersion);
    out.about.game_id = out.text(kId);
    out.about.passes = static_cast<uint64_t>(out.number(kPasses, 0));
    out.about.saved_at = out.number(kSavedAt, 0);
    out.about.ticks = static_cast<uint32_t>(out.number(kTicks, 0));
    out.about.ended = out.number(kEnded, 0) ? 1 : 0;
    out.about.seconds_played = std::max<int64_t>(0, out.number(kSecondsPlayed, 0));
    if (out.about.game_id.empty()) return "damaged (save.game_id missing: it names no game)";
    // The name becomes part of a file name: letters, digits, '-' and '_' only,
    // so that no save can make the game write outside its folder.
    if (out.about.game_id.size() > kMaxName ||
        !std::all_of(out.about.game_id.begin(), out.about.game_id.end(),
                     [](char c) { return isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }))
        return "damaged (save.game_id is not a plain name)";
    // Every value as play leaves it: a save that says otherwise was not
    // written by this game, or was damaged where its checksum could not see.
    PlayState play;
    PanelCache panel;
    TellState told;
    return check_values(out, play, panel, told);
}

std::string apply(const Saved &s, GameState &g, const Baseline &base, uint32_t now) {
    // Everything is checked and put into copies first: a save that does not
    // fit leaves the game as it was.
    PlayState play = g;
    PanelCache cache = g;
    TellState told = g;
    std::string err = check_values(s, play, cache, told);
    if (!err.empty()) return err;
    static_cast<PlayState &>(g) = play;
    static_cast<PanelCache &>(g) = cache;
    static_cast<TellState &>(g) = told;
    auto caption = s.values.find(kCaptionText);
    if (caption != s.values.end()) snprintf(g.caption_text, sizeof g.caption_text, "%s", caption->second.bytes.c_str());
    uint32_t words[Random::kStateWords];
    const std::string &random = s.values.find(kRandom)->second.bytes;  // checked: it is there
    for (int i = 0; i < Random::kStateWords; ++i) words[i] = get_u32(random, 4 * i);
    Random generator;
    generator.set_state(words);
    // A panel of another size (another version's pictures) is painted anew,
    // every row of it.
    auto panel = s.values.find(kPanel);
    if (panel != s.values.end() && !(base.panel_w > 0 && paint_pixels(g.status_panel(), panel->second.bytes))) {
        g.labels_drawn = 0;
        g.clock_dirty = g.energy_dirty = g.alcohol_dirty = g.money_dirty = g.bucks_dirty = g.coins_dirty = 1;
        g.bottles_dirty = g.bones_dirty = g.tickets_dirty = g.high_school_dirty = g.college_dirty = 1;
        g.education_clear_pending = 1;
    }
    auto player = s.values.find(kPlayer);
    if (player != s.values.end()) paint_pixels(g.image_of(g.player_sheet), player->second.bytes);
    game_random() = generator;
    // The time from the last frame-time reading to the save counts in the
    // first pass, as after a pause; the time from the save to now does not.
    g.prev_ticks = now - (s.about.ticks - g.prev_ticks);
    apply_pause(s, g, now);
    return "";
}

std::string summary(const Saved &s) {
    std::string hour = s.text("hour_text");
    if (hour.empty()) hour = std::to_string(s.number("hour", 8) - 1);  // the 7 start-up drew
    int64_t city = s.number("city", 0);
    std::string sum = money_words(s.number("money", 0), s.number("bucks", 0), s.number("coins", 0));
    char text[256];
    if (s.number("win_state", 0) != 0)
        // TRANSLATORS: a won kept game in one line (the title offers it, --saves lists it):
        // the day, the hour, the city, the money
        snprintf(text, sizeof text, tr("day %lld, %s:00, %s, %s, won"), static_cast<long long>(s.number("day_number", 1)),
                 hour.c_str(), city_name(static_cast<int>(city)), sum.c_str());
    else
        // TRANSLATORS: a kept game in one line (the title offers it after "C: continue - ",
        // --saves lists it): the day, the hour, the city, the money
        snprintf(text, sizeof text, tr("day %lld, %s:00, %s, %s"), static_cast<long long>(s.number("day_number", 1)),
                 hour.c_str(), city_name(static_cast<int>(city)), sum.c_str());
    return text;
}

// ---- packing: literals and copies of what came before (LZ77) ----

std::string pack(const std::string &in) {
    std::string out;
    put_varint(out, in.size());
    const size_t n = in.size();
    std::vector<int64_t> last(1 << 15, -1);
    size_t i = 0, literal_from = 0;
    auto word = [&](size_t at) {
        uint32_t w;
        memcpy(&w, in.data() + at, 4);
        return w;
    };
    while (i + 4 <= n) {
        uint32_t w = word(i);
        size_t slot = (w * 2654435761u) >> 17;
        int64_t seen = last[slot];
        last[slot] = static_cast<int64_t>(i);
        if (seen < 0 || word(static_cast<size_t>(seen)) != w) {
            ++i;
            continue;
        }
        size_t from = static_cast<size_t>(seen), len = 4;
        while (i + len < n && in[from + len] == in[i + len]) ++len;
        put_varint(out, i - literal_from);
        out.append(in, literal_from, i - literal_from);
        put_varint(out, len);
        put_varint(out, i - from);
        i += len;
        literal_from = i;
    }
    put_varint(out, n - literal_from);
    out.append(in, literal_from, n - literal_from);
    return out;
}

bool unpack(const std::string &in, size_t limit, std::string &out) {
    Reader r(in);
    uint64_t size = r.varint();
    if (r.bad || size > limit) return false;
    out.clear();
    out.reserve(static_cast<size_t>(size));
    while (!r.done()) {
        uint64_t literals = r.varint();
        if (r.bad || literals > size - out.size()) return false;
        out += r.take(literals);
        if (r.bad) return false;
        if (r.done()) break;
        uint64_t len = r.varint(), back = r.varint();
        if (r.bad || len < 4 || back == 0 || back > out.size() || len > size - out.size()) return false;
        size_t from = out.size() - static_cast<size_t>(back);
        for (uint64_t k = 0; k < len; ++k) out.push_back(out[from + static_cast<size_t>(k)]);
    }
    return out.size() == size;
}

}  // namespace save
