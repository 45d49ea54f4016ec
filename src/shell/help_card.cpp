// The help card's lines drawn over its paper, in the look the art program
// gave the card: the heading in the title's chunky lettering (a bold face
// set small, every pixel blown up into a 2x2 square, gold over orange with
// a dark red shadow), the sections' titles underlined in red, the keys in
// bold, the words in DejaVu Sans at 12 pixels, all without smoothing.
#include "shell/help_card.h"

#include "shell/card_text.h"

#include "platform/key_map.h"
#include "platform/system.h"
#include "tables/tr.h"
#include "shell/assets.h"
#include "tables/pause_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace card {

namespace {
const Rgb kGold{255, 220, 90}, kOrange{240, 150, 40}, kShadow{120, 30, 20};
}

namespace {
std::string font_path() {
    std::string font = game_font_path();
    return font.empty() ? asset_path("fonts/DejaVuSans.ttf") : font;
}
}  // namespace

Faces::Faces() {
        if (!TTF_WasInit() && TTF_Init() != 0) return;
        std::string font = font_path();
        normal = open(font, false);
        // DejaVu's own bold face beside it; the font made bold where there is none.
        std::string dir = font.substr(0, font.find_last_of("/\\") + 1);
        bold = open(dir + "DejaVuSans-Bold.ttf", false);
        if (!bold) bold = open("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", false);
        if (!bold) bold = open(font, true);
    }
Faces::~Faces() {
        if (normal) TTF_CloseFont(normal);
        if (bold) TTF_CloseFont(bold);
    }
TTF_Font *Faces::open_game_font(int points) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    return open(font_path(), false, points);
}
TTF_Font *Faces::open(const std::string &path, bool make_bold, int points) {
        TTF_Font *f = TTF_OpenFont(path.c_str(), points);
        if (!f) return nullptr;
        TTF_SetFontHinting(f, TTF_HINTING_MONO);
        TTF_SetFontKerning(f, 0);
        if (make_bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        return f;
    }

Uint32 pixel(SDL_Surface *s, Rgb c) { return SDL_MapRGB(s->format, c.r, c.g, c.b); }

void fill(SDL_Surface *s, int x, int y, int w, int h, Rgb c) {
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(std::max(w, 0)),
                  static_cast<Uint16>(std::max(h, 0))};
    SDL_FillRect(s, &r, pixel(s, c));
}

void frame(SDL_Surface *s, int x, int y, int w, int h, Rgb c) {
    fill(s, x, y, w, 1, c);
    fill(s, x, y + h - 1, w, 1, c);
    fill(s, x, y, 1, h, c);
    fill(s, x + w - 1, y, 1, h, c);
}

int width_of(TTF_Font *f, const std::string &text) {
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Sets `text` with its baseline at y; the width it took.
int print(SDL_Surface *s, TTF_Font *f, int x, int y, const std::string &text, Rgb c) {
    if (!f || text.empty()) return 0;
    SDL_Color colour = {c.r, c.g, c.b, 0};
    SDL_Surface *set = TTF_RenderUTF8_Solid(f, text.c_str(), colour);
    if (!set) return 0;
    SDL_Rect to = {static_cast<Sint16>(x), static_cast<Sint16>(y - TTF_FontAscent(f)), 0, 0};
    SDL_BlitSurface(set, nullptr, s, &to);
    SDL_FreeSurface(set);
    return width_of(f, text);
}

// The heading: set small in bold, each pixel of its ink a 2x2 square,
// centred on the card's band.
void heading(SDL_Surface *s, TTF_Font *bold, int card_x, int card_y, const std::string &text) {
    if (!bold || text.empty()) return;
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface *set = TTF_RenderUTF8_Solid(bold, text.c_str(), white);
    if (!set) return;
    // The small picture's pixel (sx, sy) is the set text's (sx - 1, sy - 22 +
    // ascent): the text stood at x 1 with its baseline on row 22.
    const int ascent = TTF_FontAscent(bold);
    auto ink = [&](int sx, int sy) {
        int x = sx - 1, y = sy - 22 + ascent;
        if (x < 0 || y < 0 || x >= set->w || y >= set->h) return false;
        return static_cast<const Uint8 *>(set->pixels)[y * set->pitch + x] != 0;
    };
    const int small_w = set->w + 2, small_h = 28;
    int w = 0, h = 0, top = -1;
    SDL_LockSurface(set);
    for (int y = 0; y < small_h; ++y)
        for (int x = 0; x < small_w; ++x)
            if (ink(x, y)) {
                w = std::max(w, x + 1);
                h = std::max(h, y + 1);
                if (top < 0) top = y;
            }
    if (top < 0) top = 0;
    const int px = 2, split = top + (h - top) / 2;
    const int x0 = card_x + (HELP_CARD_W - w * px) / 2, y0 = card_y + 12;
    for (int pass = 0; pass < 2; ++pass)
        for (int sy = top; sy < h; ++sy)
            for (int sx = 0; sx < w; ++sx) {
                if (!ink(sx, sy)) continue;
                int X = x0 + sx * px, Y = y0 + (sy - top) * px;
                if (pass == 0)
                    fill(s, X + px, Y + px, px, px, kShadow);
                else
                    fill(s, X, Y, px, px, sy < split ? kGold : kOrange);
            }
    SDL_UnlockSurface(set);
    SDL_FreeSurface(set);
}

// The paper where its picture is missing: its frame and the heading's band.
void paper(SDL_Surface *s, int x, int y) {
    const int W = HELP_CARD_W, H = HELP_CARD_H;
    fill(s, x, y, W, H, kPaper);
    frame(s, x, y, W, H, kEdge);
    frame(s, x + 1, y + 1, W - 2, H - 2, kEdge);
    frame(s, x + 3, y + 3, W - 6, H - 6, kPaperDark);
    fill(s, x + 4, y + 4, W - 8, 40, kBand);
    fill(s, x + 4, y + 44, W - 8, 2, kEdge);
}

}  // namespace card

namespace {

using namespace card;

constexpr int kStep = 15;       // from one line to the next
constexpr int kFirstLine = 66;  // the first line's baseline
constexpr int kColumns[2] = {16, 316};
constexpr int kColumnGap = 8;
constexpr int kSectionGap = 8;

// The names of the keys in `{...}`, filled in.
std::string fill_in(const std::string &text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        std::string name = text.substr(open + 1, close - open - 1);
        bool pad = name.compare(0, 4, "pad:") == 0;
        if (pad) name = name.substr(4);
        bool first = name.size() > 2 && name.compare(name.size() - 2, 2, ".1") == 0;
        if (first) name = name.substr(0, name.size() - 2);
        keys::Action a = keys::action_of_id(name);
        if (a == keys::ACTION_COUNT) {
            out += text.substr(open, close - open + 1);  // not a key: as written
        } else {
            // (the first key asked of the bindings: the words between two keys are the language's)
            out += pad ? keys::pad_name(a, first) : keys::key_name(a, first);
        }
        i = close + 1;
    }
    return out;
}

bool same_keys(keys::Action a, keys::Action b) {
    const keys::Bindings &k = keys::bindings();
    return std::equal(k.key[a], k.key[a] + keys::SLOTS, k.key[b]);
}

bool pad_arrows_as_ever() {
    const keys::Bindings &k = keys::bindings(), d = keys::default_bindings();
    for (keys::Action a : {keys::WALK_LEFT, keys::WALK_RIGHT, keys::USE_DOOR, keys::PICK_UP})
        if (!std::equal(k.pad[a], k.pad[a] + keys::SLOTS, d.pad[a])) return false;
    return true;
}

}  // namespace

std::string help_text(const char *text) { return fill_in(text ? tr(text) : ""); }

bool help_row_shown(const HelpLine &line) {
    switch (line.when) {
    case HelpWhen::ALWAYS: return true;
    case HelpWhen::CLOSE_IS_QUIT: return same_keys(keys::CLOSE, keys::QUIT);
    case HelpWhen::CLOSE_IS_NOT_QUIT: return !same_keys(keys::CLOSE, keys::QUIT);
    case HelpWhen::PAD_ARROWS_AS_EVER: return pad_arrows_as_ever();
    case HelpWhen::PAD_ARROWS_MOVED: return !pad_arrows_as_ever();
    case HelpWhen::NOT_BY_TOUCH: return !sys::keys_by_touch();
    }
    return true;
}

int draw_help_card(SDL_Surface *target, int x, int y, int page, SDL_Surface *paper) {
    if (!target) return 0;
    if (paper)
        draw_image_at(paper, target, x, y);
    else
        card::paper(target, x, y);
    Faces f;
    int column = 0, key_w = 0, line_y = y + kFirstLine, overruns = 0;
    bool in_section = false;
    auto fits = [&](int right_end) {
        int end = x + (column == 0 ? HELP_CARD_W / 2 : HELP_CARD_W) - kColumnGap;
        if (right_end > end) ++overruns;
    };
    for (int i = 0; i < kHelpLineCount; ++i) {
        const HelpLine &l = kHelpLines[i];
        if (l.page != page || !help_row_shown(l)) continue;
        const int cx = x + kColumns[column];
        switch (l.row) {
        case HelpRow::HEADING: card::heading(target, f.bold, x, y, help_text(l.text)); break;
        case HelpRow::LEFT:
        case HelpRow::RIGHT:
            column = l.row == HelpRow::LEFT ? 0 : 1;
            line_y = y + kFirstLine;
            in_section = false;
            break;
        case HelpRow::KEYS:
        case HelpRow::TEXT: {
            if (in_section) line_y += kSectionGap;
            std::string title = help_text(l.text);
            int w = print(target, f.bold, cx, line_y, title, kHeadingInk);
            fill(target, cx, line_y + 3, w, 1, kHeadingInk);
            line_y += kStep + 2;
            key_w = l.width;
            in_section = true;
            break;
        }
        case HelpRow::KEY: {
            // A key's name wider than its column: the player's own keys put the
            // words on the next line; a text of the card's own must fit.
            int kw = print(target, f.bold, cx + 4, line_y, help_text(l.key), kInk);
            bool own_keys = l.key && strchr(l.key, '{');
            if (kw > key_w - 4) {
                if (own_keys)
                    line_y += kStep;
                else
                    ++overruns;
            }
            int w = print(target, f.normal, cx + 4 + key_w, line_y, help_text(l.text), kInk);
            fits(cx + 4 + key_w + w);
            line_y += kStep;
            break;
        }
        case HelpRow::BULLET:
        case HelpRow::LINE: {
            if (l.row == HelpRow::BULLET) fill(target, cx + 4, line_y - 5, 3, 3, kHeadingInk);
            fits(cx + 12 + print(target, f.normal, cx + 12, line_y, help_text(l.text), kInk));
            line_y += kStep;
            break;
        }
        case HelpRow::FOOT: {
            std::string foot = help_text(l.text);
            print(target, f.bold, x + (HELP_CARD_W - width_of(f.bold, foot)) / 2, y + HELP_CARD_H - 14, foot,
                  kHeadingInk);
            break;
        }
        }
        // A line may not reach into the foot (a section's gap below it included).
        if ((l.row == HelpRow::KEY || l.row == HelpRow::BULLET || l.row == HelpRow::LINE) &&
            line_y + kSectionGap > y + HELP_CARD_H - 28)
            ++overruns;
    }
    return overruns;
}
