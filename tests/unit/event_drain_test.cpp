// The event drain on its own: what each event does to the record.
#include "headless.h"
#include "loop/main_loop.h"
#include "platform/key_map.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

// Each press is followed by its release in the same drain, so a release that stopped the player
// would leave speed_x at 0. The second half reuses the same record while it still walks right:
// Left has to replace the speed, not add to it, so 130 becomes -80 and not 50.
TEST(EventDrain, ReleasingAKeyDoesNotStopTheWalk) {
    headless::install();
    GameState g;
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key_release(SDLK_RIGHT);
    event_drain_phase(g);
    EXPECT_EQ(g.speed_x, 130);
    EXPECT_EQ(g.moving, 1);
    headless::queue_key(SDLK_LEFT);
    headless::queue_key_release(SDLK_LEFT);
    event_drain_phase(g);
    EXPECT_EQ(g.speed_x, -80);
    EXPECT_EQ(g.moving, 1);
    // A release must not be mistaken for a request to quit either.
    EXPECT_EQ(g.quit_requested, 0);
}

// The order of the three keys carries the test. Right alone would leave speed_x at 130, so the 0
// and frame 2 at the end show that the drain went past the meaningless y and that the last key,
// Down, had the final word.
TEST(EventDrain, TheWholeQueueIsTakenInOnePass) {
    headless::install();
    GameState g;
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key(SDLK_y);      // no meaning on the street
    headless::queue_key(SDLK_DOWN);
    event_drain_phase(g);
    EXPECT_EQ(g.speed_x, 0);
    EXPECT_EQ(g.anim_frame, 2);
    GameEvent ev;
    // A poll answers 0 once nothing is queued, so this proves the drain left no event for a later
    // pass.
    EXPECT_EQ(plat_poll(&ev), 0);
}

}  // namespace

namespace {

// The platform layer's translation: what each SDL event becomes for the game.
#if SDL_VERSION_ATLEAST(2, 0, 0)
// SDL 2 sends a held key again and again; SDL 1.2, as the native game has
// it, once: the repeats never reach the game.
TEST(EventDrain, AHeldKeyIsOnePress) {
    headless::install();
    SDL_Event held;
    memset(&held, 0, sizeof held);
    held.type = SDL_KEYDOWN;
    held.key.state = SDL_PRESSED;
    held.key.keysym.sym = SDLK_y;
    // Only this flag tells a repeat from a fresh press; the rest of the event describes an
    // ordinary y going down.
    held.key.repeat = 1;
    headless::queue_key(SDLK_y);
    headless::queue_event(held);
    headless::queue_event(held);
    headless::queue_key(SDLK_n);
    GameEvent got;
    // Four events are queued but only two may come out. The second poll has to pass over both
    // repeats by itself and return N, not report an empty queue or a second Y.
    ASSERT_EQ(plat_poll(&got), 1);
    EXPECT_EQ(got.key, GameKey::Y);
    ASSERT_EQ(plat_poll(&got), 1);
    EXPECT_EQ(got.key, GameKey::N);
    EXPECT_EQ(plat_poll(&got), 0);
}
#endif

// Calls the translation directly, without the queue, so each row depends on its one event alone.
// The key is compared for every type: an event that is no press must still carry OTHER, so code
// that looks only at the key cannot act on it.
TEST(EventDrain, SdlEventsBecomeTheGamesOwn) {
    struct Case {
        SdlEventType type;
        SDLKey sym;
        GameEvent::Type want_type;
        GameKey want_key;
    } cases[] = {
        {SDL_KEYDOWN, SDLK_UP, GameEvent::KEY, GameKey::UP},
        {SDL_KEYDOWN, SDLK_DOWN, GameEvent::KEY, GameKey::DOWN},
        {SDL_KEYDOWN, SDLK_LEFT, GameEvent::KEY, GameKey::LEFT},
        {SDL_KEYDOWN, SDLK_RIGHT, GameEvent::KEY, GameKey::RIGHT},
        {SDL_KEYDOWN, SDLK_ESCAPE, GameEvent::KEY, GameKey::ESCAPE},
        {SDL_KEYDOWN, SDLK_RETURN, GameEvent::KEY, GameKey::RETURN},
        {SDL_KEYDOWN, SDLK_KP_ENTER, GameEvent::KEY, GameKey::OTHER},  // only the main Enter starts a game
        {SDL_KEYDOWN, SDLK_n, GameEvent::KEY, GameKey::N},
        {SDL_KEYDOWN, SDLK_y, GameEvent::KEY, GameKey::Y},
        {SDL_KEYDOWN, SDLK_p, GameEvent::KEY, GameKey::PAUSE},
        {SDL_KEYDOWN, SDLK_F1, GameEvent::KEY, GameKey::HELP},
        {SDL_KEYDOWN, SDLK_a, GameEvent::KEY, GameKey::OTHER},
        {SDL_KEYUP, SDLK_y, GameEvent::OTHER, GameKey::OTHER},         // a key let go is no press
        {SDL_QUIT, SDLK_UNKNOWN, GameEvent::CLOSE, GameKey::OTHER},
        {SDL_MOUSEMOTION, SDLK_UNKNOWN, GameEvent::OTHER, GameKey::OTHER},
    };
    for (const Case &c : cases) {
        SDL_Event ev;
        // SDL_Event is a union, so the bytes a row does not set are cleared first. Writing the key
        // symbol is harmless for the quit and mouse rows too, as SDLK_UNKNOWN is zero.
        memset(&ev, 0, sizeof ev);
        ev.type = c.type;
        ev.key.type = c.type;
        ev.key.keysym.sym = c.sym;
        GameEvent got = game_event_of(ev);
        EXPECT_EQ(got.type, c.want_type) << "event type " << int(c.type) << " key " << int(c.sym);
        EXPECT_EQ(got.key, c.want_key) << "event type " << int(c.type) << " key " << int(c.sym);
    }
}

}  // namespace

namespace {

// The window losing the keyboard, or being minimised, pauses the street; the
// mouse leaving it, or anything coming back, is nothing to the game.
#if SDL_VERSION_ATLEAST(2, 0, 0)
TEST(EventDrain, TheWindowLosingTheKeyboardIsTheGamesToo) {
    // Losing focus arrives as a KEY event with its own key, so it takes the same route as a key
    // press. Three different window events lead to it, and their counterparts must not, or coming
    // back to the window would count as leaving it again.
    struct Case {
        Uint8 event;
        GameEvent::Type want_type;
        GameKey want_key;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, GameEvent::KEY, GameKey::FOCUS_LOST},
        {SDL_WINDOWEVENT_HIDDEN, GameEvent::KEY, GameKey::FOCUS_LOST},
        {SDL_WINDOWEVENT_MINIMIZED, GameEvent::KEY, GameKey::FOCUS_LOST},
        {SDL_WINDOWEVENT_LEAVE, GameEvent::OTHER, GameKey::OTHER},
        {SDL_WINDOWEVENT_FOCUS_GAINED, GameEvent::OTHER, GameKey::OTHER},
        {SDL_WINDOWEVENT_RESTORED, GameEvent::OTHER, GameKey::OTHER},
    };
    for (const Case &c : cases) {
        SDL_Event ev;
        memset(&ev, 0, sizeof ev);
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = c.event;
        GameEvent got = game_event_of(ev);
        EXPECT_EQ(got.type, c.want_type) << "window event " << int(c.event);
        EXPECT_EQ(got.key, c.want_key) << "window event " << int(c.event);
    }
    // The event the platform layer makes itself must pass through the same translation and come
    // out like a real loss of focus.
    GameEvent made = game_event_of(focus_lost_event());
    EXPECT_EQ(made.key, GameKey::FOCUS_LOST);
}
#else
TEST(EventDrain, TheWindowLosingTheKeyboardIsTheGamesToo) {
    // SDL 1.2 puts the kind of focus in a bit mask and the direction in gain. One event can report
    // several kinds at once, so the bits have to be tested one by one: keyboard and mouse lost
    // together still pause, while the mouse alone does not.
    struct Case {
        Uint8 gain, state;
        GameEvent::Type want_type;
        GameKey want_key;
    } cases[] = {
        {0, SDL_APPINPUTFOCUS, GameEvent::KEY, GameKey::FOCUS_LOST},
        {0, SDL_APPACTIVE, GameEvent::KEY, GameKey::FOCUS_LOST},
        {0, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, GameEvent::KEY, GameKey::FOCUS_LOST},
        {0, SDL_APPMOUSEFOCUS, GameEvent::OTHER, GameKey::OTHER},
        {1, SDL_APPINPUTFOCUS, GameEvent::OTHER, GameKey::OTHER},
        {1, SDL_APPACTIVE, GameEvent::OTHER, GameKey::OTHER},
    };
    for (const Case &c : cases) {
        SDL_Event ev;
        memset(&ev, 0, sizeof ev);
        ev.type = SDL_ACTIVEEVENT;
        ev.active.gain = c.gain;
        ev.active.state = c.state;
        GameEvent got = game_event_of(ev);
        EXPECT_EQ(got.type, c.want_type) << "gain " << int(c.gain) << " state " << int(c.state);
        EXPECT_EQ(got.key, c.want_key) << "gain " << int(c.gain) << " state " << int(c.state);
    }
    GameEvent made = game_event_of(focus_lost_event());
    EXPECT_EQ(made.key, GameKey::FOCUS_LOST);
}
#endif

}  // namespace

namespace {

// The page's touch pad (index.html: each button's data-action) means the
// game's keys the keyboard's default keys mean, with the default keys and
// with keys of the player's own: a press is the key, a release the queue
// not empty; the options screen sees it as a touch.
TEST(EventDrain, TheTouchPadsButtonsAreTheGamesKeysWhateverKeysAreSet) {
    const std::map<std::string, GameKey> want = {
        {"up", GameKey::UP},          {"down", GameKey::DOWN},     {"left", GameKey::LEFT},
        {"right", GameKey::RIGHT},    {"enter", GameKey::RETURN},  {"y", GameKey::Y},
        {"n", GameKey::N},            {"escape", GameKey::ESCAPE}, {"p", GameKey::PAUSE},
        {"f1", GameKey::HELP},        {"c", GameKey::CONTINUE},    {"m", GameKey::MAP},
    };
    // The page is read from the source tree at run time. If it cannot be opened the text is empty,
    // no button is found, and the size check below stops the test with 0 against 12.
    std::ifstream in(KERBWICK_SOURCE_DIR "/src/platform/web/index.html");
    std::stringstream page;
    page << in.rdbuf();
    std::map<std::string, std::string> buttons;  // data-key: data-action
    // The two attributes must stand next to each other in this order with a single space between
    // them. A button written otherwise in the page is not matched and makes the count fall short.
    const std::regex button("data-key=\"([^\"]*)\" data-action=\"([^\"]*)\"");
    // The regex iterator keeps positions inside this string, so it needs a named variable that
    // outlives the loop.
    const std::string text = page.str();
    for (std::sregex_iterator it(text.begin(), text.end(), button), end; it != end; ++it)
        buttons[(*it)[1]] = (*it)[2];
    ASSERT_EQ(buttons.size(), want.size()) << "every button of the pad names its actions";

    // The player's own set starts from the defaults, so actions not listed below keep their usual
    // keys. Q is given to two actions, and bind_key must accept both.
    keys::Bindings own = keys::default_bindings();
    std::string why;
    // WASD to walk and for the doors, Space to start, X for no, Q to close and quit.
    const std::pair<keys::Action, int> set[] = {{keys::WALK_LEFT, SDLK_a}, {keys::WALK_RIGHT, SDLK_d},
                                                {keys::USE_DOOR, SDLK_w},  {keys::PICK_UP, SDLK_s},
                                                {keys::START, SDLK_SPACE}, {keys::NO, SDLK_x},
                                                {keys::CLOSE, SDLK_q},     {keys::QUIT, SDLK_q}};
    for (const auto &s : set) ASSERT_TRUE(keys::bind_key(own, s.first, 0, s.second, why)) << why;
    // Checks the starting point: Left still walks left here, so its loss at the end can only come
    // from the player's own keys.
    ASSERT_EQ(keys::game_key_of_key(SDLK_LEFT), GameKey::LEFT);
    // The order matters: the player's own keys come last and are still in use for the checks after
    // the loop.
    for (const keys::Bindings &b : {keys::default_bindings(), own}) {
        keys::use_bindings(b);
        headless::install();
        for (const auto &w : want) {
            const std::string &actions = buttons[w.first];
            // A button may name several actions, separated by spaces, and together they must come
            // to one game key under both sets of bindings.
            EXPECT_EQ(keys::game_key_of_ids(actions), w.second) << w.first << ": " << actions;
            headless::queue_event(touch_event(w.second, true));
            headless::queue_event(touch_event(w.second, false));
            GameEvent got;
            ASSERT_EQ(plat_poll(&got), 1);
            EXPECT_EQ(got.type, GameEvent::KEY) << w.first;
            EXPECT_EQ(got.key, w.second) << w.first;
            ASSERT_EQ(plat_poll(&got), 1);
            EXPECT_EQ(got.type, GameEvent::OTHER) << w.first << " let go";
            // Now the release is queued ahead of the press, and one raw poll must still give the
            // touch. It has to use up both events, since a leftover press would be the first thing
            // the next button's poll returns, with the wrong key.
            headless::queue_event(touch_event(w.second, false));
            headless::queue_event(touch_event(w.second, true));
            RawInput raw;
            ASSERT_EQ(plat_poll_raw(raw), 1);
            EXPECT_EQ(raw.type, RawInput::TOUCH) << w.first;
            EXPECT_EQ(raw.touched, w.second) << w.first;
        }
    }
    EXPECT_EQ(keys::game_key_of_key(SDLK_LEFT), GameKey::OTHER) << "the keyboard's Left is no longer walk left";
    // One unknown name spoils the whole list, even beside a known one, and so do two actions that
    // share no game key.
    EXPECT_EQ(plat_touch("walk_left fly", true), GameKey::OTHER) << "an action the game has not";
    EXPECT_EQ(plat_touch("walk_left walk_right", true), GameKey::OTHER) << "no key of the game means both";
    // The bindings are shared by the whole program, so the defaults are put back and the queue
    // emptied, or later tests would run with the player's own keys.
    keys::use_bindings(keys::default_bindings());
    headless::clear_queue();
}

}  // namespace
