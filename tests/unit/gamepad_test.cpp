// Game controllers as the platform layer reads them: sequences of SDL 1.2
// joystick events (and, on SDL 2 itself, game controller events) and the
// game's events they make. No device is needed:
// the events are made here, as the compatibility layer would hand them over.
#include "platform/gamepad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Plays scripted controller input through the platform layer and compares the game's events it
// yields with a table. Each input is first a neutral record, which sdl() turns into a joystick
// event or, where the build has them, a game controller event. pad::event_of then reads it
// together with a pad::State that lasts one case, so the order of inputs in a case matters: a
// Start press means one thing alone and another while Back is held. word() flattens each answer to
// a string, so a whole case is compared as one list.
struct In {
    enum Kind { DOWN, UP, AXIS, HAT } kind;
    int which, number, value;  // the pad; the button, axis or hat; the axis's or hat's value
};
// A button needs no value: its kind alone says down or up, so 0 fills the place.
In press(int b, int which = 0) { return {In::DOWN, which, b, 0}; }
In release(int b, int which = 0) { return {In::UP, which, b, 0}; }
In axis(int a, int v, int which = 0) { return {In::AXIS, which, a, v}; }
// The number is always hat 0; the value is SDL's bit mask of the sides pressed, so a diagonal is
// two bits at once.
In hat(int v, int which = 0) { return {In::HAT, which, 0, v}; }

// On SDL 2 itself (Windows) the game reads SDL 2's game controllers: the
// same presses and sticks come as their events, and must mean the same.
#if SDL_VERSION_ATLEAST(2, 0, 0) && !defined(__EMSCRIPTEN__)
constexpr bool kControllers = true;
#else
// Where this is false, the table is played once, as joystick events only.
constexpr bool kControllers = false;
#endif

// Numbers pass unchanged into both forms, so a button or axis number has to mean the same in
// either. as_controller does not touch a hat, which comes as a joystick event in both rounds.
SDL_Event sdl(const In &in, bool as_controller = false) {
    SDL_Event ev;
    // SDL_Event is a union of all event kinds; zeroing it gives the fields not set below a
    // definite value.
    memset(&ev, 0, sizeof ev);
#if SDL_VERSION_ATLEAST(2, 0, 0)
    // SDL's game controller events have none for hats, so a hat falls through to the switch.
    if (as_controller && in.kind != In::HAT) {
        if (in.kind == In::AXIS) {
            ev.type = SDL_CONTROLLERAXISMOTION;
            ev.caxis.which = in.which;
            ev.caxis.axis = static_cast<Uint8>(in.number);
            ev.caxis.value = static_cast<Sint16>(in.value);
        } else {
            ev.type = in.kind == In::DOWN ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            ev.cbutton.which = in.which;
            ev.cbutton.button = static_cast<Uint8>(in.number);
            ev.cbutton.state = in.kind == In::DOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        return ev;
    }
#else
    (void)as_controller;
#endif
    switch (in.kind) {
    case In::DOWN:
    case In::UP:
        ev.type = in.kind == In::DOWN ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        // The cast keeps 0 to 255. Pad 200 in the table arrives as 200, still out of range; 300
        // would wrap to 44.
        ev.jbutton.which = static_cast<Uint8>(in.which);
        ev.jbutton.button = static_cast<Uint8>(in.number);
        ev.jbutton.state = in.kind == In::DOWN ? SDL_PRESSED : SDL_RELEASED;
        break;
    case In::AXIS:
        ev.type = SDL_JOYAXISMOTION;
        ev.jaxis.which = static_cast<Uint8>(in.which);
        ev.jaxis.axis = static_cast<Uint8>(in.number);
        ev.jaxis.value = static_cast<Sint16>(in.value);
        break;
    case In::HAT:
        ev.type = SDL_JOYHATMOTION;
        ev.jhat.which = static_cast<Uint8>(in.which);
        ev.jhat.hat = static_cast<Uint8>(in.number);
        ev.jhat.value = static_cast<Uint8>(in.value);
        break;
    }
    return ev;
}

// What the game gets, one word an event: a key's name, "close", or "-" for
// nothing at all.
std::string word(bool got, const GameEvent &e) {
    // Tested first, because e means something only when event_of answered true.
    if (!got) return "-";
    if (e.type == GameEvent::CLOSE) return "close";
    if (e.type != GameEvent::KEY) return "other";
    switch (e.key) {
    case GameKey::UP: return "up";
    case GameKey::DOWN: return "down";
    case GameKey::LEFT: return "left";
    case GameKey::RIGHT: return "right";
    case GameKey::N: return "n";
    case GameKey::PAUSE: return "pause";
    case GameKey::ACCEPT: return "accept";
    case GameKey::CONTINUE: return "continue";
    case GameKey::MAP: return "map";
    case GameKey::OTHER: return "key";
    // No case wants "?", so a key missing from this switch fails the test instead of passing
    // unseen.
    default: return "?";
    }
}

// Every event yields exactly one word, "-" included, so want needs an entry for each event. In the
// hat case, UP to RIGHTUP adds only the right side and gives "right"; RIGHTUP to RIGHT only drops
// a side and gives "-".
TEST(Gamepad, EventsBecomeTheGamesKeys) {
    struct Case {
        const char *what;
        std::vector<In> events;
        std::vector<std::string> want;
    } cases[] = {
        {"A is Enter and Y, B is N, Start pauses; a release is nothing",
         {press(pad::A), release(pad::A), press(pad::B), release(pad::B), press(pad::START), release(pad::START)},
         {"accept", "-", "n", "-", "pause", "-"}},
        {"the d-pad is the arrows",
         {press(pad::DPAD_UP), press(pad::DPAD_DOWN), press(pad::DPAD_LEFT), press(pad::DPAD_RIGHT)},
         {"up", "down", "left", "right"}},
        {"X is C, which continues a saved game from the title",
         {press(pad::X), release(pad::X)},
         {"continue", "-"}},
        {"Y is M, the map",
         {press(pad::Y), release(pad::Y)},
         {"map", "-"}},
        {"any other button is a key with no meaning",
         {press(pad::GUIDE), press(pad::LEFT_SHOULDER), press(20)},
         {"key", "key", "key"}},
        {"Back alone is nothing to the game; with Start held it quits",
         {press(pad::BACK), release(pad::BACK), press(pad::START), press(pad::BACK)},
         {"key", "-", "pause", "close"}},
        {"Back held, then Start: quits without pausing first",
         {press(pad::BACK), press(pad::START), release(pad::START), release(pad::BACK), press(pad::START)},
         {"key", "close", "-", "-", "pause"}},
        {"Back on one pad and Start on another are two pads' doing",
         {press(pad::BACK, 0), press(pad::START, 1)},
         {"key", "pause"}},
        {"the stick: once when it turns to a side, not while it stays or shakes",
         {axis(0, -20000), axis(0, -32000), axis(0, -12000), axis(0, -17000), axis(0, -3000), axis(0, -20000),
          axis(0, 20000), axis(1, -20000), axis(1, 0), axis(1, 32767)},
         {"left", "-", "-", "-", "-", "left", "right", "up", "-", "down"}},
        {"a stick only half way is no direction",
         {axis(0, 15000), axis(0, -15000), axis(1, 12000)},
         {"-", "-", "-"}},
        {"the right stick and the triggers mean nothing",
         {axis(2, -32000), axis(3, 32000), axis(4, 32000), axis(5, 32000)},
         {"-", "-", "-", "-"}},
        {"a hat walks as the d-pad; a diagonal counts the side newly pressed",
         {hat(SDL_HAT_UP), hat(SDL_HAT_RIGHTUP), hat(SDL_HAT_RIGHT), hat(SDL_HAT_CENTERED), hat(SDL_HAT_LEFT),
          hat(SDL_HAT_LEFTDOWN)},
         {"up", "right", "-", "-", "left", "down"}},
        {"a pad beyond those the game keeps is left out",
         {press(pad::A, pad::MAX_PADS), axis(0, -30000, 200), hat(SDL_HAT_UP, 9)},
         {"-", "-", "-"}},
    };
    for (bool as_controller : {false, true}) {
        if (as_controller && !kControllers) continue;
        for (const Case &c : cases) {
            // One state for the whole case, and a new one for the next, so no held Back or leaning
            // stick carries over. The stick case depends on it: after "left" at -20000, neither
            // -12000 nor -17000 gives a word, and -3000 must come before -20000 is "left" again.
            pad::State state;
            std::vector<std::string> got;
            for (const In &in : c.events) {
                GameEvent e;
                SDL_Event ev = sdl(in, as_controller);
                // Holds even for events that come to nothing, such as a release or a pad past
                // MAX_PADS: belonging to a pad and having a meaning are separate answers.
                EXPECT_TRUE(pad::is_pad_event(ev));
                bool any = pad::event_of(ev, state, e);
                got.push_back(word(any, e));
            }
            EXPECT_EQ(got, c.want) << c.what << (as_controller ? " (game controller events)" : "");
        }
    }
}

TEST(Gamepad, OtherEventsAreNotTheControllers) {
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
    // The type for losing focus differs between SDL 1.2 and SDL 2, so it is taken from a made
    // event.
    const SdlEventType types[] = {SDL_KEYDOWN, SDL_KEYUP, SDL_QUIT, focus_lost_event().type, SDL_MOUSEMOTION};
    for (SdlEventType type : types) {
        ev.type = type;
        EXPECT_FALSE(pad::is_pad_event(ev)) << int(type);
        // Apart from the type, the event is all zeros and the state is new, so the type alone must
        // rule the event out.
        pad::State state;
        GameEvent e;
        EXPECT_FALSE(pad::event_of(ev, state, e)) << int(type);
    }
}

}  // namespace
