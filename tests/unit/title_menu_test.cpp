// The title's menu: what each key does (the same in classic mode, which
// draws no menu), on the title itself (its second's timing with a saved game offered
// among it), and what a recording keeps of a screen the title opened.
#include "headless.h"
#include "loop/main_loop.h"
#include "platform/platform.h"
#include "record/fields.h"
#include "record/replay.h"
#include "record/replay_format.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace {

using K = GameKey;

TEST(TitleMenu, EachKeySequenceEndsInItsAct) {
    struct Case {
        const char *what;
        bool offered, kept, options;
        std::vector<K> keys;
        TitleAct act;  // what the last key did
    } cases[] = {
        // the keys the title has always taken do what they always did
        {"Enter", false, false, false, {K::RETURN}, TitleAct::NEW_GAME},
        {"Enter, offered", true, true, true, {K::RETURN}, TitleAct::NEW_GAME},
        {"A", true, true, true, {K::ACCEPT}, TitleAct::NEW_GAME},
        {"N after moving", true, true, true, {K::DOWN, K::DOWN, K::N}, TitleAct::NEW_GAME},
        {"C", true, false, false, {K::CONTINUE}, TitleAct::CONTINUE},
        {"C after moving", true, true, false, {K::DOWN, K::CONTINUE}, TitleAct::CONTINUE},
        {"C, nothing offered", false, true, true, {K::CONTINUE}, TitleAct::NONE},
        {"F1", false, false, false, {K::HELP}, TitleAct::HELP},
        // the menu's own: the highlight, its lines, the ends, Esc
        {"Up to continue", true, false, false, {K::UP, K::RETURN}, TitleAct::CONTINUE},
        {"Up at the top", false, true, false, {K::UP}, TitleAct::NONE},
        {"Up at the top, Enter", false, true, false, {K::UP, K::RETURN}, TitleAct::NEW_GAME},
        {"Down to kept games", true, true, true, {K::DOWN, K::RETURN}, TitleAct::KEPT_GAMES},
        {"Down twice to options", true, true, true, {K::DOWN, K::DOWN, K::ACCEPT}, TitleAct::OPTIONS},
        {"Down to help", false, false, false, {K::DOWN, K::RETURN}, TitleAct::HELP},
        {"Down to quit", false, false, false, {K::DOWN, K::DOWN, K::RETURN}, TitleAct::QUIT},
        {"Down past the end", false, true, true,
         {K::DOWN, K::DOWN, K::DOWN, K::DOWN, K::DOWN, K::DOWN, K::RETURN}, TitleAct::QUIT},
        {"Down at the end", false, false, false, {K::DOWN, K::DOWN, K::DOWN}, TitleAct::NONE},
        {"down and back up", true, true, true, {K::DOWN, K::DOWN, K::UP, K::UP, K::RETURN}, TitleAct::NEW_GAME},
        {"Esc", true, true, true, {K::ESCAPE}, TitleAct::QUIT},
        {"Left and Right", true, true, true, {K::LEFT, K::RIGHT, K::RETURN}, TitleAct::NEW_GAME},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TitleMenu m = title_menu(c.offered, c.kept, c.options);
        TitleAct act = TitleAct::NONE;
        for (K key : c.keys) act = title_key(m, key, c.offered);
        EXPECT_EQ(static_cast<int>(act), static_cast<int>(c.act));
    }
}

TEST(TitleMenu, ItsLinesStandInOrderWithNewGameHighlighted) {
    TitleMenu all = title_menu(true, true, true);
    EXPECT_EQ(all.lines, (std::vector<TitleLine>{TitleLine::CONTINUE, TitleLine::NEW_GAME, TitleLine::KEPT_GAMES,
                                                 TitleLine::OPTIONS, TitleLine::HELP, TitleLine::QUIT}));
    EXPECT_EQ(all.lines[all.at], TitleLine::NEW_GAME);
    TitleMenu few = title_menu(false, false, false);
    EXPECT_EQ(few.lines, (std::vector<TitleLine>{TitleLine::NEW_GAME, TitleLine::HELP, TitleLine::QUIT}));
    EXPECT_EQ(few.at, 0u);
}

// The title itself, headless: each time it waits it gets the next group of
// keys, all at once; what it ends with.
struct TitleRun {
    bool started = false, quit = false, continued = false;
    int screens_opened = 0;
};

TitleRun run_title(bool classic, bool offered, const std::vector<std::vector<SDLKey>> &groups,
                   TitleScreens screens = {}) {
    headless::install();
    static GameState g;
    g.classic = classic ? 1 : 0;
    size_t next = 0;
    headless::set_modal_idle_handler([&] {
        if (next >= groups.size()) {  // more waits than keys: the title is still waiting
            plat_request_end();
            return;
        }
        for (SDLKey key : groups[next]) headless::queue_key(key);
        ++next;
    });
    StartChoice choice;
    if (offered) choice.offer = "day 3, 9:00, Korso, $12";
    choice.screens = screens;
    TitleRun r;
    r.started = game_startup(g, 1, &choice) == 0;
    r.quit = g.quit_requested != 0;
    r.continued = choice.continued;
    headless::set_modal_idle_handler(nullptr);
    game_shutdown(g);
    return r;
}

TEST(TitleMenu, TheTitleEndsAsItsKeysSay) {
    struct Case {
        const char *what;
        bool classic, offered;
        std::vector<std::vector<SDLKey>> groups;
        bool quit, continued;
    } cases[] = {
        {"Enter: a new game", false, false, {{SDLK_RETURN}}, false, false},
        {"Down, Down, Enter: quit", false, false, {{SDLK_DOWN}, {SDLK_DOWN}, {SDLK_RETURN}}, true, false},
        {"Esc: quit", false, false, {{SDLK_ESCAPE}}, true, false},
        // classic mode draws no menu, but its keys do the same
        {"classic: Esc quits", true, false, {{SDLK_ESCAPE}}, true, false},
        {"classic: Down, Down, Enter in one second quits", true, false, {{SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}}, true, false},
        {"classic: Down, Up, Enter is a new game", true, false, {{SDLK_DOWN}, {SDLK_UP}, {SDLK_RETURN}}, false, false},
        {"offered: C continues", false, true, {{SDLK_c}}, false, true},
        {"offered: Up, Enter continues", false, true, {{SDLK_UP}, {SDLK_RETURN}}, false, true},
        {"offered: Up, Enter in one second", false, true, {{SDLK_UP, SDLK_RETURN}}, false, true},
        // a key that settles the second: the Up after it moves nothing, C continues nothing
        {"offered: Enter, then Up in its second", false, true, {{SDLK_RETURN, SDLK_UP}}, false, false},
        {"offered: Enter, then C in its second", false, true, {{SDLK_RETURN, SDLK_c}}, false, false},
        {"offered: Esc quits", false, true, {{SDLK_ESCAPE}}, true, false},
        {"offered, classic: Up, Enter continues", true, true, {{SDLK_UP}, {SDLK_RETURN}}, false, true},
        {"offered, classic: C continues", true, true, {{SDLK_c}}, false, true},
        // help from the menu's line, closed by a key, then the game
        {"Down, Enter: help; a key closes it; N", false, false,
         {{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_SPACE}, {SDLK_n}}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TitleRun r = run_title(c.classic, c.offered, c.groups);
        ASSERT_TRUE(r.started);
        EXPECT_EQ(r.quit, c.quit);
        EXPECT_EQ(r.continued, c.continued);
        EXPECT_FALSE(plat_end_requested()) << "the title ended by its keys, not by waiting for ever";
    }
}

// A screen the title opens: takes a few keys and goes back, or chooses the
// offered game.
TitleScreens screens_that(TitleLeave leave, int &opened) {
    TitleScreens s;
    s.kept_games = [leave, &opened](GameState &) {
        ++opened;
        int keys = 0;
        while (keys < 2 && !plat_end_requested()) {
            plat_delay(100);
            GameEvent ev;
            bool any = false;
            while (plat_poll(&ev)) {
                any = true;
                keys += ev.type == GameEvent::KEY;
            }
            if (!any) plat_modal_idle();
        }
        return leave;
    };
    s.offer = [] { return std::string("day 9, 12:00, Espoo, $3"); };
    return s;
}

TEST(TitleMenu, AScreenItOpensGoesBackToTheTitleOrContinues) {
    int opened = 0;
    // Down, Enter opens the kept games; two keys there; back: Enter is a new game again
    TitleRun back = run_title(false, false, {{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_x}, {SDLK_y}, {SDLK_RETURN}},
                              screens_that(TitleLeave::BACK, opened));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(back.quit);
    EXPECT_FALSE(back.continued);
    // after the screen the title offers what it offers then: C continues it
    opened = 0;
    TitleRun offer = run_title(false, false, {{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_x}, {SDLK_y}, {SDLK_c}},
                               screens_that(TitleLeave::BACK, opened));
    EXPECT_TRUE(offer.continued);
    opened = 0;
    TitleRun chose = run_title(false, true, {{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_x}, {SDLK_y}},
                               screens_that(TitleLeave::CONTINUE, opened));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(chose.continued);
    // classic mode draws no menu, but Down, Enter opens the screen all the same
    opened = 0;
    TitleRun classic = run_title(true, false, {{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_x}, {SDLK_y}, {SDLK_RETURN}},
                                 screens_that(TitleLeave::BACK, opened));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(classic.continued);
}

// The title's game, recorded, ended at its first pass and its recording
// closed.
void end_recorded_title(GameState &g, replay::Recorder &rec) {
    rec.startup_done();
    g.quit_requested = 1;
    run_pass(g);
    std::string message;
    EXPECT_EQ(rec.finish(message), 0) << message;
    game_shutdown(g);
}

// The events a recording holds between its header and its first pass (the
// empty queues between them left out).
std::vector<std::string> title_events(const std::string &path) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(replay::read_file(path.c_str(), bytes), "");
    std::string text;
    EXPECT_EQ(replay::dump(bytes, text), "");
    std::vector<std::string> items;
    size_t at = text.find("saved_game");
    at = text.find('\n', at) + 1;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (line.find(" tick ") != std::string::npos || line.find(" pass ") != std::string::npos ||
            line.find(" final") != std::string::npos)
            break;
        if (line.find(" event ") != std::string::npos)
            items.push_back(line.substr(line.find(' ') + 1, line.find(" tag=") - line.find(' ') - 1));
        at = end + 1;
    }
    return items;
}

TEST(TitleMenu, ARecordingHoldsNothingOfAScreenTheTitleOpened) {
    ScratchDir dir("title-menu");
    struct Case {
        const char *what;
        TitleLeave leave;
        std::vector<std::vector<SDLKey>> groups;
        std::vector<std::string> events;  // what the recording's title holds
    } cases[] = {
        {"back, then Enter", TitleLeave::BACK, {{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_x}, {SDLK_y}, {SDLK_RETURN}},
         {"event return"}},
        {"a game chosen there", TitleLeave::CONTINUE, {{SDLK_DOWN}, {SDLK_RETURN}, {SDLK_x}, {SDLK_y}},
         {"event continue"}},
        {"no screen: every key", TitleLeave::BACK, {{SDLK_DOWN}, {SDLK_UP}, {SDLK_RETURN}},
         {"event down", "event up", "event return"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        static GameState g;
        std::string path = dir.path() + "/title.kwr", err;
        headless::install();
        std::unique_ptr<replay::Recorder> rec = replay::start_recording(window_platform(), path.c_str(), 5, checked_play_state(g), err);
        ASSERT_TRUE(rec) << err;
        PlatformInUse in_use(rec.get());
        int opened = 0;
        size_t next = 0;
        headless::set_modal_idle_handler([&] {
            if (next >= c.groups.size()) {
                plat_request_end();
                return;
            }
            for (SDLKey key : c.groups[next++]) headless::queue_key(key);
        });
        StartChoice choice;
        choice.screens = screens_that(c.leave, opened);
        choice.screens.recorder = rec.get();
        ASSERT_EQ(game_startup(g, 5, &choice), 0);
        headless::set_modal_idle_handler(nullptr);
        EXPECT_EQ(opened, c.events.size() == 1 ? 1 : 0);
        end_recorded_title(g, *rec);
        EXPECT_EQ(title_events(path), c.events);
    }
}

// The last game played in another window: the title offers nothing (C
// continues nothing) until that window lets it go; then, within a second,
// it offers the game and C continues it; the recording holds the title as
// if it had come then (the C that did nothing is not in it).
TEST(TitleMenu, AGameAnotherWindowLetsGoIsOfferedAtOnce) {
    ScratchDir dir("title-let-go");
    static GameState g;
    std::string path = dir.path() + "/title.kwr", err;
    headless::install();
    std::unique_ptr<replay::Recorder> rec =
        replay::start_recording(window_platform(), path.c_str(), 5, checked_play_state(g), err);
    ASSERT_TRUE(rec) << err;
    PlatformInUse in_use(rec.get());
    int asked = 0, opened = 0;
    bool held = true, told = false, pressed_held = false, pressed_free = false;
    StartChoice choice;
    choice.notice = "Your last game is open in another window";
    choice.screens = screens_that(TitleLeave::BACK, opened);
    choice.screens.recorder = rec.get();
    choice.screens.let_go = [&] {
        ++asked;
        told = !held;
        return told;
    };
    headless::set_modal_idle_handler([&] {
        if (!pressed_held) {
            pressed_held = true;
            headless::queue_key(SDLK_c);  // nothing offered: nothing happens
        } else if (held) {
            if (asked >= 2) held = false;  // the other window lets go
        } else if (!told) {
            // (until the title's next look)
        } else if (!pressed_free) {
            pressed_free = true;
            headless::queue_key(SDLK_c);
        } else {
            plat_request_end();  // (the title waits for ever)
        }
    });
    ASSERT_EQ(game_startup(g, 5, &choice), 0);
    headless::set_modal_idle_handler(nullptr);
    EXPECT_FALSE(plat_end_requested()) << "C continued the game the other window let go";
    EXPECT_TRUE(choice.continued);
    EXPECT_TRUE(pressed_held && pressed_free);
    end_recorded_title(g, *rec);
    EXPECT_EQ(title_events(path), std::vector<std::string>{"event continue"});

    // Offering a game already, the title never asks.
    asked = 0;
    choice.screens.let_go = [&] { return ++asked, false; };
    TitleRun offered = run_title(false, true, {{SDLK_x}, {SDLK_x}, {SDLK_c}}, choice.screens);
    EXPECT_TRUE(offered.continued);
    EXPECT_EQ(asked, 0);
}

}  // namespace

namespace {

// The lines a long text is cut into, on the title: each within the width,
// the words in order, and what does not fit said by "...".
TEST(TitleMenu, ALongLineIsCutAtItsSpaces) {
    ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
    TTF_Font *font = open_text_font(asset_path("fonts/DejaVuSans.ttf").c_str());
    ASSERT_NE(font, nullptr);
    const int w = text_width(font, "Games cannot be saved");
    struct Case {
        const char *text;
        size_t most;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 2, {}},
        {"short", 2, {"short"}},
        {"Games cannot be saved", 2, {"Games cannot be saved"}},
        {"Games cannot be saved here: this game", 2, {"Games cannot be saved", "here: this game"}},
        {"Games cannot be saved here: this game will not be kept, ever, not at all", 2,
         {"Games cannot be saved", "here: this game will..."}},
        {"Games cannot be saved here", 1, {"Games cannot be..."}},
        {"/a/folder/name/far/too/long/for/one/line/of/the/title/ends", 2,
         {"/a/folder/name/far/too/long/for/one/line/of/the/title/ends"}},  // a word alone, whole
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines = wrapped(font, c.text, w, c.most);
        EXPECT_EQ(lines, c.lines);
        for (const std::string &line : lines) {
            if (line.find(' ') == std::string::npos) continue;  // a word alone may be wider
            EXPECT_LE(text_width(font, line.c_str()), w) << line;
        }
    }
    TTF_CloseFont(font);
}

}  // namespace
