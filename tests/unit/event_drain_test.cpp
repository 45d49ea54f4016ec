// The event drain on its own: what each event does to the record.
#include "headless.h"
#include "loop/main_loop.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Puts SDL events in the headless queue or builds them by hand, and checks both what they become
// and what they do to the game. The first tests queue keys, run event_drain_phase once and read
// speed, movement and pose from the GameState. The later ones check the step before that, where
// plat_poll and game_event_of turn an SDL event into a GameEvent. Tests that use the queue call
// headless::install first. Window events differ between SDL 1.2 and SDL 2, so those tests are
// chosen at compile time.
TEST(EventDrain, ReleasingAKeyDoesNotStopTheWalk) {
    headless::install();
    GameState g;
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key_release(SDLK_RIGHT);
    // Press and release are both waiting, and this one pass takes them in order. If the release
    // stopped the walk, the speed would already be 0 here.
    event_drain_phase(g);
    EXPECT_EQ(g.speed_x, 130);
    EXPECT_EQ(g.moving, 1);
    headless::queue_key(SDLK_LEFT);
    headless::queue_key_release(SDLK_LEFT);
    event_drain_phase(g);
    // The same record still held 130 from the first pass: a new direction replaces the speed and
    // is not added to it, which would give 50.
    EXPECT_EQ(g.speed_x, -80);
    EXPECT_EQ(g.moving, 1);
    EXPECT_EQ(g.quit_requested, 0);
}

TEST(EventDrain, TheWholeQueueIsTakenInOnePass) {
    headless::install();
    GameState g;
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key(SDLK_y);      // no meaning on the street
    headless::queue_key(SDLK_DOWN);
    event_drain_phase(g);
    // The first key alone would leave 130. Only a pass that goes on past the key without meaning
    // reaches DOWN, which stops the walk and sets frame 2.
    EXPECT_EQ(g.speed_x, 0);
    EXPECT_EQ(g.anim_frame, 2);
    GameEvent ev;
    // 0 means nothing is left waiting.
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
    // This flag is all that marks the event as a repeat; key and state are those of a real press.
    held.key.repeat = 1;
    headless::queue_key(SDLK_y);
    headless::queue_event(held);
    headless::queue_event(held);
    // Queued behind the repeats to show that they are skipped and don't end the polling.
    headless::queue_key(SDLK_n);
    GameEvent got;
    ASSERT_EQ(plat_poll(&got), 1);
    EXPECT_EQ(got.key, GameKey::Y);
    // This single call has to step over both repeats and return the N. A 0 here would make a loop
    // that polls until empty stop too early.
    ASSERT_EQ(plat_poll(&got), 1);
    EXPECT_EQ(got.key, GameKey::N);
    EXPECT_EQ(plat_poll(&got), 0);
}
#endif

// Calls the translation directly, without the queue, so each row stands alone. Keys the game has
// no use for still arrive as KEY, with OTHER as the key, while releases and mouse movement are
// OTHER altogether.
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
        // Clears the fields that the row doesn't set. Under SDL 2 that includes the repeat flag,
        // so each SDL_KEYDOWN row counts as a first press.
        memset(&ev, 0, sizeof ev);
        ev.type = c.type;
        ev.key.type = c.type;
        // SDL_Event is a union, so for the quit and mouse rows this writes into bytes of another
        // event. SDLK_UNKNOWN is 0 and leaves them cleared.
        ev.key.keysym.sym = c.sym;
        GameEvent got = game_event_of(ev);
        // The casts print numbers: a type held in a single byte would come out as a character.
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
        // SDL 2 sends all window changes under one event type, and this field tells them apart.
        ev.window.event = c.event;
        GameEvent got = game_event_of(ev);
        EXPECT_EQ(got.type, c.want_type) << "window event " << int(c.event);
        EXPECT_EQ(got.key, c.want_key) << "window event " << int(c.event);
    }
    // The event made by focus_lost_event must survive the same translation, so that one put in by
    // hand acts like a real loss of the keyboard.
    GameEvent made = game_event_of(focus_lost_event());
    EXPECT_EQ(made.key, GameKey::FOCUS_LOST);
}
#else
TEST(EventDrain, TheWindowLosingTheKeyboardIsTheGamesToo) {
    struct Case {
        // SDL 1.2 reports gains and losses in one event type: gain is 0 for a loss, and state is a
        // set of bits saying what was lost or gained.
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
    // The row that loses keyboard and mouse together needs the state tested bit by bit: compared
    // as a whole, it would equal neither SDL_APPINPUTFOCUS nor SDL_APPACTIVE and the pause would
    // be missed.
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
    // The same round trip as under SDL 2, here through an event of the older library's kind.
    GameEvent made = game_event_of(focus_lost_event());
    EXPECT_EQ(made.key, GameKey::FOCUS_LOST);
}
#endif

}  // namespace
