// Every text the game paints at run time, in every language it speaks, in
// its own frame: its letters all in the font (none drawn as a box), its ink
// inside the frame it is painted in (not cut by the frame's edge) and clear
// of its neighbours (the number after a countdown's label, the price beside
// an offer's line 4, the windows' pictures). The pictures that hold words
// (the signs, the plates, the help card) are checked where they are drawn,
// by the art program and its checks (tests/art); the help card, drawn at run
// time, by its own measure (draw_help_card); the PAUSED plate's line of keys
// where the plate drawn with it differs from the plate drawn without.
#include "loop/game_start.h"
#include "tables/place_table.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"
#include "shell/card_text.h"
#include "shell/help_card.h"
#include "session/kept_games_screen.h"
#include "shell/language.h"
#include "shell/options_screen.h"
#include "shell/paused_plate.h"
#include "platform/key_map.h"
#include "platform/settings.h"
#include "tables/pause_layout.h"
#include "status/game_end.h"
#include "status/messages.h"
#include "tables/panel_layout.h"
#include "status/tell.h"
#include "tables/window_table.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Box {
    int x0, y0, x1, y1;  // exclusive ends
    bool contains(const Box &o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool meets(const Box &o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::string str(const Box &b) {
    return "[" + std::to_string(b.x0) + ".." + std::to_string(b.x1) + ") x [" + std::to_string(b.y0) + ".." +
           std::to_string(b.y1) + ")";
}

class Fonts {
public:
    Fonts() {
        if (!TTF_WasInit()) TTF_Init();
        text_ = open_text_font("fonts/DejaVuSans.ttf");
    }
    ~Fonts() {
        if (text_) TTF_CloseFont(text_);
    }
    TTF_Font *text() const { return text_; }

private:
    TTF_Font *text_ = nullptr;
};

// The pixels a text sets, painted with its top-left corner at (x, y).
Box ink(TTF_Font *font, const std::string &text, int x, int y) {
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface *s = TTF_RenderUTF8_Solid(font, text.c_str(), white);
    Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    if (!s) return b;
    SDL_LockSurface(s);
    for (int r = 0; r < s->h; ++r)
        for (int c = 0; c < s->w; ++c)
            if (static_cast<const Uint8 *>(s->pixels)[r * s->pitch + c]) {
                b.x0 = std::min(b.x0, x + c);
                b.y0 = std::min(b.y0, y + r);
                b.x1 = std::max(b.x1, x + c + 1);
                b.y1 = std::max(b.y1, y + r + 1);
            }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return b;
}

// The letters of UTF-8 text the font has no glyph for.
std::string missing_letters(TTF_Font *font, const std::string &text) {
    std::string missing;
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        unsigned c = more == 0 ? b : more == 1 ? b & 0x1F : more == 2 ? b & 0x0F : b & 0x07;
        for (int k = 1; k <= more && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        if (c > 0xFFFF || !TTF_GlyphIsProvided(font, static_cast<Uint16>(c))) missing += text.substr(i, more + 1);
        i += more + 1;
    }
    return missing;
}

struct Placed {
    std::string what, text;
    int x, y;
    Box frame;
    std::vector<Box> neighbours;
};

void expect_fits(TTF_Font *font, const Placed &p) {
    if (p.text.empty()) return;
    std::string where = p.what + " \"" + p.text + "\"";
    EXPECT_EQ(missing_letters(font, p.text), "") << where << ": letters the font lacks";
    Box b = ink(font, p.text, p.x, p.y);
    EXPECT_TRUE(p.frame.contains(b)) << where << " " << str(b) << " leaves its frame " << str(p.frame);
    for (const Box &n : p.neighbours) EXPECT_FALSE(b.meets(n)) << where << " " << str(b) << " runs into " << str(n);
}

Box box_of(const PanelBox &b) { return {b.x, b.y, b.x + b.w, b.y + b.h}; }

// The message windows, in the window picture's own pixels: inside its rim,
// line 4 clear of the price and of the windows' pictures.
std::vector<Placed> window_texts(TTF_Font *font) {
    const Box inside{2, 2, MESSAGE_WINDOW_W - 2, MESSAGE_WINDOW_H - 2};
    const Box offer_picture{120, 140, 120 + OFFER_PICTURE_W, 140 + OFFER_PICTURE_H};
    const Box bar_picture{19, 141, 19 + BAR_PICTURE_W, 141 + BAR_PICTURE_H};
    std::vector<Placed> out;
    for (MessageWindow w : {WINDOW_BAG_OFFER, WINDOW_TICKET_OFFER, WINDOW_ALCOHOL_DEATH, WINDOW_BAR_MEETING}) {
        WindowWords t = window_words(w);
        std::string name = "window " + std::to_string(w);
        Box picture = w == WINDOW_BAR_MEETING ? bar_picture : offer_picture;
        std::vector<Box> beside = {picture};
        if (t.price) beside.push_back(ink(font, t.price, 340, 180));
        out.push_back({name + " title", t.title, 120, 13, inside, {picture}});
        out.push_back({name + " line 1", t.line1, 10, 50, inside, {picture}});
        out.push_back({name + " line 2", t.line2, 10, 70, inside, {picture}});
        out.push_back({name + " line 3", t.line3, 10, 90, inside, {picture}});
        out.push_back({name + " line 4", t.line4, 120, 180, inside, beside});
        if (t.keys) out.push_back({name + " keys", t.keys, 120, 200, inside, {picture}});
    }
    return out;
}

// The panel's labels and countdowns, in the panel's pixels: HIGH before the
// black slot that parts it from COLLEGE, the meter labels before the groove
// at x 259, each countdown's label before its number's box, DAY before its
// number's.
std::vector<Placed> panel_texts() {
    const int groove = 259;
    std::vector<Placed> out;
    out.push_back({"panel label", tr(PANEL_HIGH_LABEL.text), PANEL_HIGH_LABEL.x, PANEL_HIGH_LABEL.y,
                   {0, 0, groove, 100}, {box_of(PANEL_EDUCATION_SLOT)}});
    out.push_back({"panel label", tr(PANEL_COLLEGE_LABEL.text), PANEL_COLLEGE_LABEL.x, PANEL_COLLEGE_LABEL.y,
                   {PANEL_EDUCATION_SLOT.x + PANEL_EDUCATION_SLOT.w, 0, groove, 100}, {}});
    for (const PanelLabel &l : {PANEL_REST_LABEL, PANEL_ALCOHOL_LABEL})
        out.push_back({"panel label", tr(l.text), l.x, l.y, {0, 0, groove, 100}, {}});
    for (const PanelCountdown *c : {&PANEL_SHAVE_COUNTDOWN, &PANEL_RENT_COUNTDOWN, &PANEL_TICKET_COUNTDOWN})
        out.push_back({"panel countdown", tr(c->label.text), c->label.x, c->label.y, {0, 96, groove, 162},
                       {box_of(c->box)}});
    out.push_back({"panel clock", tr(PANEL_DAY_LABEL.text), PANEL_DAY_LABEL.x, PANEL_DAY_LABEL.y,
                   {507, 15, PANEL_W, 103}, {box_of(PANEL_DAY_BOX), box_of(PANEL_DAY_TOP)}});
    return out;
}

// Every caption the rules' events tell, with small and large numbers, told
// as the game tells them (into the record's field), on the plate: the words
// between its ends, as the plate is cut to them.
std::vector<Placed> caption_texts(TTF_Font *font) {
    std::vector<Placed> out;
    const int room = CAPTION_PLATE_W - 2 * CAPTION_PAD;
    static GameState g;
    for (int kind = EVENT_NONE + 1; kind < EVENT_KINDS; ++kind)
        for (int a : {0, 1, 2, 3, 9, static_cast<int>(HIGH_SCHOOL_DIPLOMA), static_cast<int>(COLLEGE_DIPLOMA), 999999})
            for (int b : {0, 2, 7, 23})
                for (int c : {0, 1, 3}) {
                    g.caption_text[0] = '\0';
                    g.up_unheard_told = 0;
                    g.rule_event_count = 1;
                    g.rule_events[0] = RuleEvent{kind, a, b, c};
                    tell_events(g);
                    std::string words = g.caption_text;
                    if (words.empty()) continue;
                    // the record keeps the words (and a saved game them) in a field of its size
                    EXPECT_LT(words.size() + 1, sizeof g.caption_text) << "caption \"" << words << "\" may be cut";
                    int x = (SCREEN_W - std::min(text_width(font, words.c_str()) + 2 * CAPTION_PAD, CAPTION_PLATE_W)) / 2;
                    out.push_back({"caption", words, x + CAPTION_PAD, CAPTION_Y + 4,
                                   {x + CAPTION_PAD, CAPTION_Y, x + CAPTION_PAD + room, CAPTION_Y + CAPTION_PLATE_H}, {}});
                }
    return out;
}

// Every key the player may bind, one the settings can name: SDL 1.2's
// keys are numbered below 512; SDL 2's are the characters a keyboard
// types (the printable ones of Latin-1 here) and its keys by place.
std::vector<int> bindable_keys() {
    std::vector<int> bindable;
    std::vector<int> candidates;
#if SDL_VERSION_ATLEAST(2, 0, 0)
    for (int k = 0x20; k < 0x100; ++k)
        if (k < 0x7f || k >= 0xa0) candidates.push_back(k);
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
        candidates.push_back(static_cast<int>(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc))));
#else
    for (int k = 1; k < 512; ++k) candidates.push_back(k);
#endif
    for (int k : candidates) {
        std::string name = keys::key_name_of(k);
        if (k && !name.empty() && keys::key_of_name(name) == k &&
            std::find(bindable.begin(), bindable.end(), k) == bindable.end())
            bindable.push_back(k);
    }
    return bindable;
}

class TextFit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ASSERT_TRUE(use_language(GetParam())); }
    void TearDown() override { use_language(ENGLISH); }
};

TEST_P(TextFit, WindowsPanelAndCaptionsHoldTheirWords) {
    Fonts f;
    ASSERT_TRUE(f.text());
    for (const Placed &p : window_texts(f.text())) expect_fits(f.text(), p);
    for (const Placed &p : panel_texts()) expect_fits(f.text(), p);
    for (const Placed &p : caption_texts(f.text())) expect_fits(f.text(), p);
}

TEST_P(TextFit, ScreensAndTheCreditsStayOnTheWindow) {
    Fonts f;
    ASSERT_TRUE(f.text());
    const Box window{0, 0, SCREEN_W, SCREEN_H};
    static GameState g;
    g.day_number = 9999;
    g.best_money = 999999;
    snprintf(g.hour_text, sizeof g.hour_text, "23");
    ScreenAdditions over = game_over_additions(g);
    ASSERT_FALSE(over.story.empty());
    for (const ScreenText &t : screen_texts(SCREEN_GAME_OVER, f.text(), over))
        expect_fits(f.text(), {"game over", t.text, t.x, t.y, window, {}});
    ScreenAdditions title;
    title.offered = true;
    title.continue_line = std::string(tr("C: continue - ")) + "day 9999, 23:00, Kulosaari, $999,999";
    std::vector<ScreenText> texts = screen_texts(SCREEN_TITLE, f.text(), title);
    for (size_t i = 0; i < texts.size(); ++i) {
        std::vector<Box> others;  // the title's lines stay apart
        for (size_t k = 0; k < texts.size(); ++k)
            if (k != i) others.push_back(ink(f.text(), texts[k].text, texts[k].x, texts[k].y));
        expect_fits(f.text(), {"title", texts[i].text, texts[i].x, texts[i].y, window, others});
    }
    for (const std::string &line : credits_lines())
        expect_fits(f.text(), {"credits", line, 0, 0, {0, -20, PANEL_W, 40}, {}});
}

TEST_P(TextFit, TheHelpCardsLinesStayInTheirColumns) {
    SDL_Surface *card = SDL_CreateRGBSurface(SDL_SWSURFACE, HELP_CARD_W, HELP_CARD_H, 32, 0xff0000, 0xff00, 0xff, 0);
    ASSERT_TRUE(card);
    for (int page : {0, 1}) EXPECT_EQ(draw_help_card(card, 0, 0, page, nullptr), 0) << "page " << page + 1;
    SDL_FreeSurface(card);
}

// The PAUSED plate's line of keys: with the default keys the whole line,
// and with any key the player may bind a form of it, inside the plate's
// room and below its word. The line's ink is where the plate drawn with it
// differs from the plate drawn without.
TEST_P(TextFit, ThePausedPlatesLineStaysUnderItsWord) {
    SDL_Surface *bare = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_Surface *lined = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0xff0000, 0xff00, 0xff, 0);
    ASSERT_TRUE(bare && lined);
    // the language's plate, as its file holds it (no window to convert it for)
    SDL_Surface *file = IMG_Load(asset_path(picture_in_language("gfx/paused.png").c_str()).c_str());
    ASSERT_TRUE(file);
    SDL_Surface *plate = SDL_ConvertSurface(file, bare->format, SDL_SWSURFACE);
    SDL_FreeSurface(file);
    ASSERT_TRUE(plate);
    // the word's lowest row: the plate's last row inside its frames that is not its ground
    const Uint32 ground = SDL_MapRGB(plate->format, 16, 18, 34);
    int word_bottom = 0;
    for (int y = 4; y < PAUSED_PLATE_H - 4; ++y)
        for (int x = 4; x < PAUSED_PLATE_W - 4; ++x)
            if (static_cast<Uint32 *>(plate->pixels)[y * plate->pitch / 4 + x] != ground) word_bottom = y;
    const Box room{PAUSED_HINT_MARGIN, word_bottom + 2, PAUSED_PLATE_W - PAUSED_HINT_MARGIN, PAUSED_PLATE_H - 4};
    TTF_Font *font = card::Faces::open_game_font(PAUSED_HINT_POINTS);
    ASSERT_TRUE(font);
    auto check = [&](const std::string &what) {
        settings::in_use().hints = false;
        draw_paused_plate(bare, plate, false);
        settings::in_use().hints = true;
        EXPECT_TRUE(draw_paused_plate(lined, plate, false)) << what << ": no form of the line fits";
        std::string line = paused_hint(font);
        EXPECT_EQ(missing_letters(font, line), "") << what << " \"" << line << "\": letters the font lacks";
        Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (static_cast<Uint32 *>(bare->pixels)[y * bare->pitch / 4 + x] !=
                    static_cast<Uint32 *>(lined->pixels)[y * lined->pitch / 4 + x])
                    b = {std::min(b.x0, x - PAUSED_PLATE_X), std::min(b.y0, y - PAUSED_PLATE_Y),
                         std::max(b.x1, x - PAUSED_PLATE_X + 1), std::max(b.y1, y - PAUSED_PLATE_Y + 1)};
        EXPECT_TRUE(room.contains(b)) << what << " \"" << line << "\" " << str(b) << " leaves its room " << str(room);
        return line;
    };
    keys::use_bindings(keys::default_bindings());
    EXPECT_EQ(check("the default keys"), paused_hint_forms()[0]) << "the whole line, with the default keys";
    const std::vector<int> bindable = bindable_keys();
    EXPECT_GT(bindable.size(), 60u) << "the keyboard's keys";
    // each to play on and to the help card, the other the longest name of them
    std::string longest;
    int longest_key = 0;
    for (int k : bindable) {
        keys::Bindings b = keys::default_bindings();
        b.key[keys::PAUSE][0] = k;
        keys::use_bindings(b);
        std::string n = keys::key_name(keys::PAUSE, true);
        if (card::width_of(font, n) > card::width_of(font, longest)) {
            longest = n;
            longest_key = k;
        }
    }
    for (int k : bindable) {
        keys::Bindings b = keys::default_bindings();
        b.key[keys::PAUSE][0] = k;
        b.key[keys::HELP][0] = longest_key;
        keys::use_bindings(b);
        check("play on with " + keys::key_name_of(k));
        b.key[keys::PAUSE][0] = longest_key;
        b.key[keys::HELP][0] = k;
        keys::use_bindings(b);
        check("the help card with " + keys::key_name_of(k));
    }
    keys::use_bindings(keys::default_bindings());
    TTF_CloseFont(font);
    SDL_FreeSurface(bare);
    SDL_FreeSurface(lined);
    SDL_FreeSurface(plate);
}

// The options screen, both pages, every row chosen (its label bold, its
// value between arrows) with every value it can show; on the keys' page
// every cell chosen, waiting for a key and not, with the widest name of a
// key and of a controller's input the player can bind in every cell. The
// screen measures each text against its place as it draws it.
TEST_P(TextFit, TheOptionsScreensWordsStayInTheirColumns) {
    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0xff0000, 0xff00, 0xff, 0);
    ASSERT_TRUE(screen);
    const settings::Settings in_use = settings::in_use(), saved = settings::saved();
    auto said = [](const std::vector<std::string> &overruns) {
        std::string all;
        for (const std::string &o : overruns) all += "\n  " + o;
        return all;
    };
    // the first page: each field's every value, in six settings
    std::vector<std::string> languages = {""};
    for (const std::string &code : game_languages()) languages.push_back(code);
    const int scales[] = {0, 1, 2, 3, 4};
    for (int k = 0; k < 6; ++k) {
        settings::Settings &s = settings::in_use();
        s.scale = scales[k % 5];
        s.speed = settings::SPEEDS[k % 6];
        s.language = languages[k % languages.size()];
        s.fullscreen = s.whole_pixels = s.captions = s.meter_warning = s.hints = s.classic = k % 2 == 0;
        for (int row = 0; row < options_row_count(0); ++row) {
            OptionsView v;
            v.row = row;
            std::vector<std::string> out = draw_options_card(screen, v);
            EXPECT_TRUE(out.empty()) << "the first page, row " << row << ", scale " << s.scale << ", speed "
                                     << s.speed << ", language \"" << s.language << "\":" << said(out);
        }
    }
    // the keys' page: the widest names in every cell
    TTF_Font *font = card::Faces::open_game_font(card::kPoints);
    ASSERT_TRUE(font);
    int widest_key = 0;
    for (int k : bindable_keys())
        if (card::width_of(font, keys::key_name_of(k)) > card::width_of(font, keys::key_name_of(widest_key)))
            widest_key = k;
    keys::PadInput widest_pad = keys::PAD_NONE;
    for (int p = keys::PAD_NONE + 1; p < keys::PAD_INPUT_COUNT; ++p)
        if (card::width_of(font, keys::pad_name_of(static_cast<keys::PadInput>(p))) >
            card::width_of(font, keys::pad_name_of(widest_pad)))
            widest_pad = static_cast<keys::PadInput>(p);
    TTF_CloseFont(font);
    ASSERT_NE(widest_key, 0);
    ASSERT_NE(widest_pad, keys::PAD_NONE);
    keys::Bindings &b = settings::saved().keys;
    for (int a = 0; a < keys::ACTION_COUNT; ++a)
        for (int slot = 0; slot < 2; ++slot) {
            b.key[a][slot] = widest_key;
            b.pad[a][slot] = widest_pad;
        }
    for (int row = 0; row < options_row_count(1); ++row)
        for (int cell = 0; cell < 4; ++cell)
            for (bool capturing : {false, true}) {
                OptionsView v;
                v.page = 1;
                v.row = row;
                v.cell = cell;
                v.capturing = capturing;
                std::vector<std::string> out = draw_options_card(screen, v);
                EXPECT_TRUE(out.empty()) << "the keys' page, row " << row << ", cell " << cell
                                         << (capturing ? ", waiting for a key" : "") << ", with "
                                         << keys::key_name_of(widest_key) << " and " << keys::pad_name_of(widest_pad)
                                         << ":" << said(out);
            }
    settings::in_use() = in_use;
    settings::saved() = saved;
    SDL_FreeSurface(screen);
}

// The kept games' list: the columns' names over their widest words, and every
// line the list says as a player reaches it (scrolled both ways, the
// question, each note a key leaves, the deleted games, an empty list), with
// the widest games a save can hold. The list measures each text against its
// place as it draws it.
TEST_P(TextFit, TheKeptGamesWordsStayInTheirPlaces) {
    if (!TTF_WasInit()) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    static GameState g;
    g.screen = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_W, SCREEN_H, 32, 0xff0000, 0xff00, 0xff, 0);
    g.text_font = open_text_font(asset_path("fonts/DejaVuSans.ttf").c_str());
    g.sign_font = open_sign_font(asset_path("fonts/DejaVuSans.ttf").c_str());
    g.picture[PIC_BUCK_ICON] = IMG_Load(asset_path(picture_path(PIC_BUCK_ICON).c_str()).c_str());
    g.picture[PIC_COIN_ICON] = IMG_Load(asset_path(picture_path(PIC_COIN_ICON).c_str()).c_str());
    ASSERT_TRUE(g.screen && g.text_font && g.sign_font && g.picture[PIC_BUCK_ICON] && g.picture[PIC_COIN_ICON]);
    EXPECT_EQ(kept_columns_overlap(g.text_font, g.picture[PIC_BUCK_ICON]->w, g.picture[PIC_COIN_ICON]->w), "");

    std::vector<GameLine> kept, deleted;
    for (int i = 0; i < 40; ++i) {
        GameLine game;
        game.path = "kept/" + std::to_string(i) + ".kws";
        game.day = 999;
        game.hour = "23";
        game.city = CITY_COUNT - 1;
        game.city_name = "Kulosaari";
        game.money = game.best_money = 9999999;
        game.bucks = game.coins = 9;
        game.seconds_played = 999 * 3600 + 59 * 60;
        game.saved_at = game.deleted_at = 1798761599;  // 2026-12-31
        game.state = i % 3 == 0 ? GameLine::State::LOST : i % 3 == 1 ? GameLine::State::WON : GameLine::State::UNFINISHED;
        game.summary = std::string(tr("C: continue - ")) + "day 999, 23:00, Kulosaari, $9,999,999";
        kept.push_back(game);
        deleted.push_back(game);
    }
    bool refuse = false;
    KeptGamesFiles files;
    files.kept = [&] { return kept; };
    files.deleted = [&] { return deleted; };
    files.remove = [&](const GameLine &, std::string &why) { return refuse ? (why = "not a deleted game", false) : true; };
    files.restore = [&](const GameLine &, std::string &why) { return refuse ? (why = "not a deleted game", false) : true; };
    files.why_not_continue = [&](const GameLine &) { return std::string("another window of the game plays it"); };
    using K = GameKey;
    struct Step {
        const char *what;
        std::vector<K> keys;
    };
    const Step steps[] = {
        {"scrolled both ways", std::vector<K>(20, K::DOWN)},
        {"a lost game continued", {K::CONTINUE}},
        {"another window's game continued", {K::DOWN, K::DOWN, K::CONTINUE}},
        {"the question", {K::RIGHT, K::RETURN}},
        {"the game kept", {K::N}},
        {"a game deleted", {K::RETURN, K::Y}},
        {"a game not deleted", {K::RETURN, K::Y}},
        {"the deleted games", {K::RIGHT, K::RETURN}},
        {"a game not brought back", {K::LEFT, K::LEFT, K::RETURN}},
        {"a game brought back", {K::RETURN}},
    };
    KeptList l = open_kept_list(files);
    std::string chosen;
    auto said = [](const std::vector<std::string> &overruns) {
        std::string all;
        for (const std::string &o : overruns) all += "\n  " + o;
        return all;
    };
    for (const Step &step : steps) {
        refuse = std::string(step.what).find(" not ") != std::string::npos;
        for (K key : step.keys) kept_list_key(l, key, files, chosen);
        std::vector<std::string> out = draw_kept_list(g, l);
        EXPECT_EQ(l.deleted_view, std::string(step.what).find("back") != std::string::npos ||
                                      std::string(step.what) == "the deleted games")
            << step.what;
        EXPECT_TRUE(out.empty()) << step.what << " (note \"" << l.note << "\"):" << said(out);
    }
    kept.clear();
    deleted.clear();
    for (bool deleted_view : {false, true}) {
        l = open_kept_list(files);
        if (deleted_view)
            for (K key : {K::RIGHT, K::RIGHT, K::RETURN}) kept_list_key(l, key, files, chosen);
        ASSERT_EQ(l.deleted_view, deleted_view);
        std::vector<std::string> out = draw_kept_list(g, l);
        EXPECT_TRUE(out.empty()) << "no games" << said(out);
    }
    for (PictureId id : {PIC_BUCK_ICON, PIC_COIN_ICON}) SDL_FreeSurface(g.picture[id]);
    g.picture[PIC_BUCK_ICON] = g.picture[PIC_COIN_ICON] = nullptr;
    TTF_CloseFont(g.text_font);
    TTF_CloseFont(g.sign_font);
    SDL_FreeSurface(g.screen);
    g.text_font = g.sign_font = nullptr;
    g.screen = nullptr;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(game_languages()),
                         [](const ::testing::TestParamInfo<std::string> &i) { return i.param; });

}  // namespace
