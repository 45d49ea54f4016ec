#include "platform/gamepad.h"

#include "platform/key_map.h"

#if !SDL_VERSION_ATLEAST(2, 0, 0)
#include <dlfcn.h>  // the SDL 2 library under the compatibility layer
#endif
#include <cstring>
#include <vector>

// On SDL 2 itself (Windows, the browser) the game opens SDL 2's game
// controllers, whose buttons and axes come in the one layout the
// compatibility layer gives natively (in the browser SDL 2 maps the Gamepad
// API's standard layout to it); a joystick SDL 2 knows no layout for is read
// as it reports itself.
#if SDL_VERSION_ATLEAST(2, 0, 0)
#define KERBWICK_READS_GAME_CONTROLLERS 1
#endif

namespace pad {

namespace {

constexpr uint32_t bit(int button) { return button < 32 ? 1u << button : 0u; }

GameEvent key(GameKey k) { return GameEvent{GameEvent::KEY, k}; }

// What an input means with the player's buttons (platform/key_map.h): a key
// of the game; the fullscreen button is noted for the window and goes no
// further (false).
bool input_event(keys::PadInput input, State &s, GameEvent &out) {
    s.last_input = input;
    if (keys::is_fullscreen_pad(input)) {
        s.fullscreen_asked = true;
        return false;
    }
    out = key(keys::game_key_of_pad(input));
    return true;
}

// A stick axis: its new direction from the value and the old direction.
int8_t direction(int value, int8_t old) {
    if (value <= -STICK_PRESS) return -1;
    if (value >= STICK_PRESS) return 1;
    if (value > -STICK_RELEASE && value < STICK_RELEASE) return 0;
    return old;  // between release and press: as it was
}

}  // namespace

#ifdef KERBWICK_READS_GAME_CONTROLLERS
namespace {
std::vector<SDL_GameController *> g_controllers;

// A controller's place among those opened (its joystick's instance number
// where it is none of them).
int slot_of(SDL_JoystickID id) {
    for (size_t i = 0; i < g_controllers.size(); ++i)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_controllers[i])) == id) return static_cast<int>(i);
    return id;
}
}  // namespace
#endif

bool is_pad_event(const SDL_Event &ev) {
#ifdef KERBWICK_READS_GAME_CONTROLLERS
    switch (ev.type) {
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED: return true;
    default: break;
    }
#endif
    return ev.type == SDL_JOYAXISMOTION || ev.type == SDL_JOYBALLMOTION || ev.type == SDL_JOYHATMOTION ||
           ev.type == SDL_JOYBUTTONDOWN || ev.type == SDL_JOYBUTTONUP;
}

namespace {
bool joystick_event_of(const SDL_Event &ev, State &s, GameEvent &out);
bool g_plugged = false;  // SDL 2 told of a controller come or gone
}

bool event_of(const SDL_Event &ev, State &s, GameEvent &out) {
#ifdef KERBWICK_READS_GAME_CONTROLLERS
    // A game controller's button or axis is read as the same joystick's
    // would be in the layout; its joystick's own events are left alone.
    SDL_Event j;
    memset(&j, 0, sizeof j);
    switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        // A pad pulled out and plugged in again between two counts is
        // another device: open them all afresh at the next look.
        g_plugged = true;
        return false;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        j.type = ev.type == SDL_CONTROLLERBUTTONDOWN ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        j.jbutton.which = slot_of(ev.cbutton.which);
        j.jbutton.button = ev.cbutton.button;
        return joystick_event_of(j, s, out);
    case SDL_CONTROLLERAXISMOTION:
        j.type = SDL_JOYAXISMOTION;
        j.jaxis.which = slot_of(ev.caxis.which);
        j.jaxis.axis = ev.caxis.axis;
        j.jaxis.value = ev.caxis.value;
        return joystick_event_of(j, s, out);
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (SDL_GameControllerFromInstanceID(ev.jbutton.which)) return false;
        break;
    default: break;
    }
#endif
    return joystick_event_of(ev, s, out);
}

namespace {

bool joystick_event_of(const SDL_Event &ev, State &s, GameEvent &out) {
    switch (ev.type) {
    case SDL_JOYBUTTONDOWN: {
        int p = ev.jbutton.which;
        if (p >= MAX_PADS) return false;
        int b = ev.jbutton.button;
        s.held[p] |= bit(b);
        const uint32_t both = bit(BACK) | bit(START);
        if ((b == BACK || b == START) && (s.held[p] & both) == both) {
            out = GameEvent{GameEvent::CLOSE, GameKey::OTHER};
            return true;
        }
        return input_event(keys::pad_button(b), s, out);
    }
    case SDL_JOYBUTTONUP:
        if (ev.jbutton.which < MAX_PADS) s.held[ev.jbutton.which] &= ~bit(ev.jbutton.button);
        return false;
    case SDL_JOYAXISMOTION: {
        int p = ev.jaxis.which;
        if (p >= MAX_PADS || ev.jaxis.axis > 1) return false;  // the left stick only
        int8_t &dir = ev.jaxis.axis == 0 ? s.stick_x[p] : s.stick_y[p];
        int8_t now = direction(ev.jaxis.value, dir);
        bool turned = now != 0 && now != dir;
        dir = now;
        if (!turned) return false;
        if (ev.jaxis.axis == 0) return input_event(now < 0 ? keys::PAD_STICK_LEFT : keys::PAD_STICK_RIGHT, s, out);
        return input_event(now < 0 ? keys::PAD_STICK_UP : keys::PAD_STICK_DOWN, s, out);
    }
    case SDL_JOYHATMOTION: {
        int p = ev.jhat.which;
        if (p >= MAX_PADS || ev.jhat.hat != 0) return false;
        uint8_t pressed = ev.jhat.value & ~s.hat[p];
        s.hat[p] = ev.jhat.value;
        // A diagonal reached from one side counts as the side newly pressed.
        if (pressed & SDL_HAT_LEFT) return input_event(keys::PAD_DPAD_LEFT, s, out);
        if (pressed & SDL_HAT_RIGHT) return input_event(keys::PAD_DPAD_RIGHT, s, out);
        if (pressed & SDL_HAT_UP) return input_event(keys::PAD_DPAD_UP, s, out);
        if (pressed & SDL_HAT_DOWN) return input_event(keys::PAD_DPAD_DOWN, s, out);
        return false;
    }
    default:
        return false;
    }
}

}  // namespace

namespace {

bool g_opened = false;
bool g_inited = false;  // the joystick subsystem was started here
uint32_t g_checked = 0;
int g_known = 0;
std::vector<SDL_Joystick *> g_sticks;
int (*g_count2)() = nullptr;  // SDL 2's own count, which sees plugging

void open_all(State &state) {
    for (SDL_Joystick *j : g_sticks) SDL_JoystickClose(j);
    g_sticks.clear();
    state = State();
#ifdef KERBWICK_READS_GAME_CONTROLLERS
    // SDL 2 sees controllers come and go: open again what is there now.
    for (SDL_GameController *c : g_controllers) SDL_GameControllerClose(c);
    g_controllers.clear();
#ifdef __EMSCRIPTEN__
    // SDL drops a press while its window lacks the keyboard focus, which in
    // the browser a touch on the page, a click beside the canvas or no
    // click at all may leave it without; the browser itself hands the pads
    // only to the page the player looks at.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
#endif
    if (!g_inited) g_inited = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!g_inited) return;  // no controllers, no harm
    for (int i = 0; i < SDL_NumJoysticks() && i < MAX_PADS; ++i) {
        if (SDL_IsGameController(i)) {
            if (SDL_GameController *c = SDL_GameControllerOpen(i)) g_controllers.push_back(c);
        } else if (SDL_Joystick *j = SDL_JoystickOpen(i)) {
            g_sticks.push_back(j);
        }
    }
    g_known = SDL_NumJoysticks();
    return;
#endif
    // The layer lists its joysticks when the subsystem starts: start it
    // again (only a start of our own is stopped).
    if (g_inited) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    g_inited = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!g_inited) return;  // no controllers, no harm
    SDL_JoystickEventState(SDL_ENABLE);
    for (int i = 0; i < SDL_NumJoysticks() && i < MAX_PADS; ++i)
        if (SDL_Joystick *j = SDL_JoystickOpen(i)) g_sticks.push_back(j);
    g_known = g_count2 ? g_count2() : 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// SDL 2 in the browser tells a stick's axis only when it changes, and takes
// the first value it is told for the axis at rest: the first push of a
// stick after a pad is opened would be lost. Its reading is right all the
// same, so a reading that moved without a word is put in the queue as the
// event SDL would have sent.
namespace {
void catch_up_sticks() {
    static Sint16 told[MAX_PADS][2];
    for (size_t p = 0; p < g_controllers.size() && p < MAX_PADS; ++p)
        for (int a = 0; a < 2; ++a) {
            auto axis = static_cast<SDL_GameControllerAxis>(SDL_CONTROLLER_AXIS_LEFTX + a);
            Sint16 v = SDL_GameControllerGetAxis(g_controllers[p], axis);
            if (v == told[p][a]) continue;
            told[p][a] = v;
            SDL_Event ev;
            memset(&ev, 0, sizeof ev);
            ev.type = SDL_CONTROLLERAXISMOTION;
            ev.caxis.which = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_controllers[p]));
            ev.caxis.axis = static_cast<Uint8>(axis);
            ev.caxis.value = v;
            SDL_PushEvent(&ev);
        }
}
}  // namespace
#endif

void keep_open(State &state) {
#ifdef __EMSCRIPTEN__
    if (g_opened) catch_up_sticks();
#endif
    uint32_t now = SDL_GetTicks();
    if (g_opened && g_plugged) {
        g_plugged = false;
        open_all(state);
        return;
    }
    if (g_opened && now - g_checked < 1000) return;
    g_checked = now;
    if (!g_opened) {
        g_opened = true;
#ifdef KERBWICK_READS_GAME_CONTROLLERS
        g_count2 = SDL_NumJoysticks;
#endif
#if !SDL_VERSION_ATLEAST(2, 0, 0)
        if (void *sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
            g_count2 = reinterpret_cast<int (*)()>(dlsym(sdl2, "SDL_NumJoysticks"));
            // The layer opens its joysticks as SDL 2 game controllers but
            // does not start SDL 2's game controller subsystem, whose event
            // watch turns joystick input into controller events: without it
            // the presses never reach the SDL 1.2 queue. It is started once
            // and kept, which also keeps the joystick subsystem alive under
            // the layer's restarts.
            constexpr uint32_t kGameController2 = 0x2000;
            auto start = reinterpret_cast<int (*)(uint32_t)>(dlsym(sdl2, "SDL_InitSubSystem"));
            if (start) start(kGameController2);
            dlclose(sdl2);  // the layer keeps it loaded
        }
#endif
        open_all(state);
        return;
    }
    if (g_count2 && g_count2() != g_known) open_all(state);
}

}  // namespace pad
