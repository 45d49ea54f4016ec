#include "shell/options_screen.h"

#include "shell/language.h"

#include "platform/key_map.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/settings.h"
#include "tables/tr.h"
#include "shell/assets.h"
#include "shell/card_text.h"
#include "tables/pause_layout.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using card::Rgb;

constexpr int kCardX = HELP_CARD_X, kCardY = HELP_CARD_Y;
constexpr int kStep = 16;
constexpr int kLabelX = 28, kValueX = 250;
// The keys' page: the action, two keys, two controller inputs. Each cell's
// frame begins 4 pixels before its name; the action's bold label before the
// first; the widest names a player can bind ("Keypad Enter", "right stick
// press") inside theirs.
constexpr int kCellX[4] = {196, 290, 384, 496};
constexpr int kCellW[4] = {90, 90, 108, 108};
constexpr Rgb kChosen{196, 186, 150};
// A label ends this far before the column beside it begins; a name this far
// inside its cell's frame.
constexpr int kGap = 6, kInCell = 2;

// The rows of the first page, in order.
enum class Row { SCALE, FULLSCREEN, WHOLE_PIXELS, LANGUAGE, SPEED, CAPTIONS, WARNING, HINTS, CLASSIC, TO_KEYS };
struct RowText {
    Row row;
    const char *section;  // a section's title above it, or null
    const char *label;
};
const RowText kRows[] = {
    // TRANSLATORS: options screen, section titles and row labels, at most 200 px in the 12 px font
    {Row::SCALE, N_("WINDOW"), N_("Scale")},
    {Row::FULLSCREEN, nullptr, N_("Fullscreen")},
#ifdef __EMSCRIPTEN__
    {Row::WHOLE_PIXELS, nullptr, N_("Whole pixels only")},
#endif
    {Row::LANGUAGE, nullptr, N_("Language")},
    {Row::SPEED, N_("PACE"), N_("Game speed")},
    {Row::CAPTIONS, N_("EXTRAS"), N_("Captions over the road")},
    {Row::WARNING, nullptr, N_("The meters' warning")},
    {Row::HINTS, nullptr, N_("Key hints")},
    {Row::CLASSIC, nullptr, N_("Classic pictures only")},
    {Row::TO_KEYS, N_("KEYS AND BUTTONS"), N_("Set the keys and the controller's buttons >")},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// The keys' page: row 0 goes back, rows 1.. the actions, the last the defaults.
constexpr int kKeyRows = keys::ACTION_COUNT + 2;

struct Screen : OptionsView {
    GameState &g;
    std::vector<uint8_t> under;
    bool dirty = true;
    explicit Screen(GameState &game) : g(game) {}
};

void save_under(SDL_Surface *s, std::vector<uint8_t> &to) {
    if (!s) return;
    const uint8_t *p = static_cast<const uint8_t *>(s->pixels);
    to.assign(p, p + static_cast<size_t>(s->pitch) * s->h);
}
void put_back(SDL_Surface *s, const std::vector<uint8_t> &from) {
    if (s && from.size() == static_cast<size_t>(s->pitch) * s->h) memcpy(s->pixels, from.data(), from.size());
}

std::string on_off(bool b) { return b ? tr("on") : tr("off"); }

std::string value_of(Row r) {
    const settings::Settings &s = settings::in_use();
    char text[96];
    switch (r) {
    case Row::SCALE:
        if (s.scale == 0) return tr("fit: the largest that fits");
        snprintf(text, sizeof text, "%dx", s.scale);
        return text;
    case Row::FULLSCREEN: return on_off(s.fullscreen);
    case Row::WHOLE_PIXELS: return on_off(s.whole_pixels);
    case Row::LANGUAGE:
        // TRANSLATORS: the options screen's Language row when the file names none: the
        // system's language is used (%s: its name, "suomi")
        if (s.language.empty()) return std::string(tr("the system's: ")) + language_name(system_language());
        return language_name(s.language);
    case Row::SPEED:
        snprintf(text, sizeof text, "%d %%", s.speed);
        return text;
    case Row::CAPTIONS: return on_off(s.captions);
    case Row::WARNING: return on_off(s.meter_warning);
    case Row::HINTS: return on_off(s.hints);
    case Row::CLASSIC: return on_off(s.classic);
    case Row::TO_KEYS: return "";
    }
    return "";
}

// The setting in use and the file's alike, then the file written.
// Nothing is written when nothing changed (Right at the fastest speed).
bool changed(Screen &sc, void (*change)(settings::Settings &, int), int step) {
    settings::Settings before = settings::saved(), before_in_use = settings::in_use();
    change(settings::in_use(), step);
    change(settings::saved(), step);
    if (settings::saved() == before && settings::in_use() == before_in_use) return false;
    const settings::Settings &s = settings::in_use();
    keys::use_bindings(s.keys);
    plat_set_speed(s.speed);
    sc.g.classic = s.classic ? 1 : 0;
    std::string why, words;
    if (settings::save(settings::file(), settings::saved(), why, &words)) {
#ifdef __EMSCRIPTEN__
        // The page's folder is no place a player can open: his browser keeps it.
        // TRANSLATORS: the options screen's foot in the browser, once a setting is written
        sc.message = tr("Saved in this browser");
#else
        sc.message = tr("Saved in ") + settings::file().path;
#endif
    } else {
        sc.message = tr("Not saved: ") + words;
        printf("The settings are not saved: %s\n", why.c_str());
        fflush(stdout);
    }
    sc.dirty = true;
    return true;
}

// The next value along: Left and Right stop at the ends, Enter (step 0)
// goes round.
int next_in(const int *values, int n, int now, int step) {
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (values[i] == now) at = i;
    if (step == 0) return values[(at + 1) % n];
    at += step;
    return values[at < 0 ? 0 : at >= n ? n - 1 : at];
}

void change_row(Screen &sc, Row r, int step) {
    switch (r) {
    case Row::SCALE:
        if (changed(sc, [](settings::Settings &s, int st) {
                static const int kScales[] = {0, 1, 2, 3, 4};
                s.scale = next_in(kScales, 5, s.scale, st);
            }, step))
            sc.message += tr(" (the window takes its scale at the next start)");
        break;
    case Row::FULLSCREEN:
        if (changed(sc, [](settings::Settings &s, int) { s.fullscreen = !s.fullscreen; }, step)) plat_toggle_fullscreen();
        break;
    case Row::WHOLE_PIXELS:
        changed(sc, [](settings::Settings &s, int) { s.whole_pixels = !s.whole_pixels; }, step);
        break;
    case Row::LANGUAGE:
        // The system's, then each language the game speaks; the words change
        // at once, the pictures that hold words at the next start.
        if (changed(sc, [](settings::Settings &s, int st) {
                std::vector<std::string> all = {""};
                for (const std::string &code : game_languages()) all.push_back(code);
                size_t at = 0;
                for (size_t i = 0; i < all.size(); ++i)
                    if (all[i] == s.language) at = i;
                if (st == 0) at = (at + 1) % all.size();
                else if (st > 0 && at + 1 < all.size()) ++at;
                else if (st < 0 && at > 0) --at;
                s.language = all[at];
            }, step)) {
            const std::string &code = settings::in_use().language;
            if (!sc.g.classic) use_language(code.empty() ? system_language() : code);
            // TRANSLATORS: after the Language row changed, beside "Saved in ..."
            sc.message += tr(" (the signs and plates change at the next start)");
        }
        break;
    case Row::SPEED:
        // Right is faster, Left slower.
        changed(sc, [](settings::Settings &s, int st) {
            s.speed = next_in(settings::SPEEDS, 6, s.speed, -st);  // the table runs from the fastest
        }, step);
        break;
    case Row::CAPTIONS: changed(sc, [](settings::Settings &s, int) { s.captions = !s.captions; }, step); break;
    case Row::WARNING:
        changed(sc, [](settings::Settings &s, int) { s.meter_warning = !s.meter_warning; }, step);
        break;
    case Row::HINTS: changed(sc, [](settings::Settings &s, int) { s.hints = !s.hints; }, step); break;
    case Row::CLASSIC: changed(sc, [](settings::Settings &s, int) { s.classic = !s.classic; }, step); break;
    case Row::TO_KEYS:
        sc.page = 1;
        sc.row = 1;
        sc.cell = 0;
        sc.dirty = true;
        break;
    }
}

// A key (or an input) for the chosen cell of an action.
keys::Bindings g_next;
void take_bindings(settings::Settings &s, int) { s.keys = g_next; }

void set_cell(Screen &sc, int key, keys::PadInput input, bool clear) {
    keys::Action a = static_cast<keys::Action>(sc.row - 1);
    keys::Bindings b = settings::saved().keys;
    std::string why;
    bool pad = sc.cell >= 2;
    int slot = sc.cell % 2;
    bool ok;
    if (clear) {
        int other = pad ? b.pad[a][1 - slot] : b.key[a][1 - slot];
        ok = other != 0;
        if (!ok) why = tr("an action keeps one key at least");
        if (ok && pad) b.pad[a][slot] = keys::PAD_NONE;
        if (ok && !pad) b.key[a][slot] = 0;
    } else {
        ok = pad ? keys::bind_pad(b, a, slot, input, why) : keys::bind_key(b, a, slot, key, why);
    }
    if (!ok) {
        sc.message = tr("Not set: ") + why;
        sc.dirty = true;
        return;
    }
    g_next = b;
    changed(sc, take_bindings, 0);
}

void draw(Screen &sc) {
    put_back(sc.g.screen, sc.under);
    draw_options_card(sc.g.screen, sc);
    plat_present(sc.g.screen);
    report_screen(sc.capturing ? "options key" : sc.page == 0 ? "options" : "options keys");
    sc.dirty = false;
}

enum class Nav { NONE, UP, DOWN, LEFT, RIGHT, CHOOSE, CLEAR, LEAVE };

Nav nav_of(const RawInput &in) {
    if (in.type == RawInput::KEY) {
        switch (in.key) {
        case SDLK_UP: return Nav::UP;
        case SDLK_DOWN: return Nav::DOWN;
        case SDLK_LEFT: return Nav::LEFT;
        case SDLK_RIGHT: return Nav::RIGHT;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return Nav::CHOOSE;
        case SDLK_DELETE:
        case SDLK_BACKSPACE: return Nav::CLEAR;
        case SDLK_ESCAPE: return Nav::LEAVE;
        default: return Nav::NONE;
        }
    }
    if (in.type == RawInput::TOUCH) {  // the page's touch pad: the game's keys, as the arrow keys
        switch (in.touched) {
        case GameKey::UP: return Nav::UP;
        case GameKey::DOWN: return Nav::DOWN;
        case GameKey::LEFT: return Nav::LEFT;
        case GameKey::RIGHT: return Nav::RIGHT;
        case GameKey::RETURN: return Nav::CHOOSE;
        case GameKey::ESCAPE: return Nav::LEAVE;
        default: return Nav::NONE;
        }
    }
    if (in.type == RawInput::PAD) {
        switch (in.pad) {
        case keys::PAD_DPAD_UP:
        case keys::PAD_STICK_UP: return Nav::UP;
        case keys::PAD_DPAD_DOWN:
        case keys::PAD_STICK_DOWN: return Nav::DOWN;
        case keys::PAD_DPAD_LEFT:
        case keys::PAD_STICK_LEFT: return Nav::LEFT;
        case keys::PAD_DPAD_RIGHT:
        case keys::PAD_STICK_RIGHT: return Nav::RIGHT;
        case keys::PAD_A: return Nav::CHOOSE;
        case keys::PAD_Y: return Nav::CLEAR;
        case keys::PAD_B:
        case keys::PAD_START: return Nav::LEAVE;
        default: return Nav::NONE;
        }
    }
    return Nav::NONE;
}

// One press; false when the screen is left.
bool take(Screen &sc, const RawInput &in) {
    if (in.type == RawInput::CLOSE) return false;
    if (sc.capturing) {
        // Esc always leaves (the old key kept); any other key or input is taken.
        if (in.type == RawInput::KEY && in.key == SDLK_ESCAPE) return false;
        bool pad_cell = sc.cell >= 2;
        if (in.type == RawInput::KEY && !pad_cell) {
            sc.capturing = false;
            set_cell(sc, in.key, keys::PAD_NONE, false);
        } else if (in.type == RawInput::PAD && pad_cell) {
            sc.capturing = false;
            set_cell(sc, 0, in.pad, false);
        } else if ((in.type == RawInput::PAD && in.pad == keys::PAD_B) || in.type == RawInput::TOUCH) {
            // B on a key's cell, or the touch pad (no key of its own to set): the old key kept;
            // the touch pad's Esc leaves, as the keyboard's does.
            if (in.type == RawInput::TOUCH && in.touched == GameKey::ESCAPE) return false;
            sc.capturing = false;
            sc.dirty = true;
        }
        return true;
    }
    if (in.type == RawInput::KEY && keys::is_fullscreen_key(in.key)) {
        plat_toggle_fullscreen();
        return true;
    }
    Nav n = nav_of(in);
    if (n == Nav::LEAVE) return false;
    int rows = sc.page == 0 ? kRowCount : kKeyRows;
    switch (n) {
    case Nav::UP: sc.row = (sc.row + rows - 1) % rows; break;
    case Nav::DOWN: sc.row = (sc.row + 1) % rows; break;
    case Nav::LEFT:
    case Nav::RIGHT: {
        int step = n == Nav::LEFT ? -1 : 1;
        if (sc.page == 0) {
            if (kRows[sc.row].row != Row::TO_KEYS) change_row(sc, kRows[sc.row].row, step);
        } else {
            sc.cell = (sc.cell + 4 + step) % 4;
        }
        break;
    }
    case Nav::CHOOSE:
        if (sc.page == 0) {
            change_row(sc, kRows[sc.row].row, 0);
        } else if (sc.row == 0) {
            sc.page = 0;
            sc.row = kRowCount - 1;
        } else if (sc.row == kKeyRows - 1) {
            g_next = keys::default_bindings();
            changed(sc, take_bindings, 0);
        } else {
            sc.capturing = true;
        }
        break;
    case Nav::CLEAR:
        if (sc.page == 1 && sc.row > 0 && sc.row < kKeyRows - 1) set_cell(sc, 0, keys::PAD_NONE, true);
        break;
    default: return true;
    }
    sc.dirty = true;
    return true;
}

}  // namespace

int options_row_count(int page) { return page == 0 ? kRowCount : kKeyRows; }

std::vector<std::string> draw_options_card(SDL_Surface *s, const OptionsView &sc) {
    std::vector<std::string> overruns;
    if (!s) return overruns;
    SDL_Surface *paper = load_image(PIC_HELP);
    if (paper) {
        draw_image_at(paper, s, kCardX, kCardY);
        free_image(paper);
    } else {
        card::paper(s, kCardX, kCardY);
    }
    card::Faces f;
    const int left = kCardX + 8, right = kCardX + HELP_CARD_W - 8;
    // Prints `text` at x and notes it when it ends past `end`.
    auto put = [&](const char *what, TTF_Font *face, int x, int y, const std::string &text, Rgb ink, int end) {
        int w = card::print(s, face, x, y, text, ink);
        if (x + w > end)
            overruns.push_back(std::string(what) + " \"" + text + "\" ends at " + std::to_string(x + w - kCardX) +
                               ", past " + std::to_string(end - kCardX));
        return w;
    };
    card::heading(s, f.bold, kCardX, kCardY, sc.page == 0 ? tr("OPTIONS") : tr("KEYS AND BUTTONS"));
    auto band = [&](int y) { card::fill(s, left, y - 12, right - left, kStep, card::kPaperDark); };
    auto underlined = [&](const char *what, int x, int y, const std::string &t, int end) {
        int w = put(what, f.bold, x, y, t, card::kHeadingInk, end);
        card::fill(s, x, y + 3, w, 1, card::kHeadingInk);
    };
    int y = kCardY + 66;
    if (sc.page == 0) {
        for (int i = 0; i < kRowCount; ++i) {
            if (kRows[i].section) {
                if (i) y += 6;
                underlined("section", kCardX + 16, y, tr(kRows[i].section), right);
                y += kStep + 2;
            }
            if (i == sc.row) band(y);
            std::string v = value_of(kRows[i].row);
            // a label ends before its value's column; the last row's, with no value, on the card
            put("label", i == sc.row ? f.bold : f.normal, kCardX + kLabelX, y, tr(kRows[i].label), card::kInk,
                v.empty() ? right : kCardX + kValueX - kGap);
            if (i == sc.row && !v.empty()) v = "<  " + v + "  >";
            put("value", f.normal, kCardX + kValueX, y, v, card::kInk, right);
            y += kStep;
        }
    } else {
        const keys::Bindings &b = settings::saved().keys;
        if (sc.row == 0) band(y);
        put("label", sc.row == 0 ? f.bold : f.normal, kCardX + kLabelX, y, tr("< Window, pace, extras"), card::kInk,
            right);
        y += kStep + 8;
        // TRANSLATORS: options screen, the keys page's column titles, at most 178 px in the bold 12 px font
        const char *titles[2] = {N_("KEYBOARD"), N_("CONTROLLER")};
        for (int c = 0; c < 2; ++c)
            underlined("column title", kCardX + kCellX[c * 2], y, tr(titles[c]),
                       c == 0 ? kCardX + kCellX[2] - 4 - kGap : right);
        y += kStep + 2;
        for (int a = 0; a < keys::ACTION_COUNT; ++a) {
            bool here = sc.row == a + 1;
            if (here) band(y);
            // the action ends before its first cell's frame
            put("action", here ? f.bold : f.normal, kCardX + kLabelX, y, trc("action", keys::kActions[a].label),
                card::kInk, kCardX + kCellX[0] - 4 - kGap);
            for (int c = 0; c < 4; ++c) {
                std::string name = c < 2 ? keys::key_name_of(b.key[a][c]) : keys::pad_name_of(b.pad[a][c - 2]);
                const int cell_x = kCardX + kCellX[c] - 4;
                if (here && c == sc.cell) {
                    card::fill(s, cell_x, y - 12, kCellW[c], kStep, kChosen);
                    card::frame(s, cell_x, y - 12, kCellW[c], kStep, card::kHeadingInk);
                    // TRANSLATORS: options screen, in a key's cell while the game waits for the key,
                    // at most 84 px; in a controller's cell, at most 102 px
                    if (sc.capturing) name = c < 2 ? tr("press a key") : tr("press a button");
                }
                if (name.empty()) name = "-";
                put(c < 2 ? "key" : "button", f.normal, kCardX + kCellX[c], y, name,
                    here && c == sc.cell && sc.capturing ? card::kHeadingInk : card::kInk,
                    cell_x + kCellW[c] - kInCell);
            }
            y += kStep;
        }
        y += 6;
        if (sc.row == kKeyRows - 1) band(y);
        put("label", sc.row == kKeyRows - 1 ? f.bold : f.normal, kCardX + kLabelX, y,
            tr("Back to the defaults (every key and button)"), card::kInk, right);
    }
    if (!sc.message.empty()) put("message", f.normal, kCardX + 16, kCardY + HELP_CARD_H - 36, sc.message, card::kInk, right);
    // TRANSLATORS: options screen, its foot, at most 580 px in the bold 12 px font
    std::string foot = sc.page == 0  ? tr("Up, Down: choose    Left, Right: change    Esc: back")
                       : sc.capturing ? tr("Press the new key (a button for the controller)    Esc: back")
                                      : tr("Enter: set the key    Delete: clear it    Esc: back");
    const int foot_x = kCardX + (HELP_CARD_W - card::width_of(f.bold, foot)) / 2;
    if (foot_x < left) overruns.push_back("foot \"" + foot + "\" is wider than the card");
    card::print(s, f.bold, foot_x, kCardY + HELP_CARD_H - 14, foot, card::kHeadingInk);
    return overruns;
}

void run_options_screen(GameState &g) {
    Screen sc(g);
    save_under(g.screen, sc.under);
    for (;;) {
        if (sc.dirty) draw(sc);
        if (plat_end_requested()) break;
        window_platform().delay(20);
        RawInput in;
        bool stay = true, any = false;
        while (stay && plat_poll_raw(in)) {
            any = true;
            stay = take(sc, in);
        }
        if (!stay) break;
        if (!any) window_platform().modal_idle();
    }
    put_back(g.screen, sc.under);
    plat_present(g.screen);
}
