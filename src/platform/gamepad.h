// Game controllers, part of the platform layer: what their buttons, d-pad
// and left stick mean to the game, and keeping them open as they come and go.
//
// The compatibility layer shows SDL 2's game controllers as SDL 1.2
// joysticks in one layout whatever the make (SDL12COMPAT_USE_GAME_CONTROLLERS,
// set before SDL_Init): button numbers and axes as SDL 2 names them. The
// d-pad and the left stick are the arrows (Up uses a door, Down stoops); A is
// Enter on the title and game-over screens and Y in a message window; B is N;
// Start pauses; Back and Start held together quit, as the window's close
// button does, so that no single button ends the game by accident. Any other
// button is a key with no meaning (it closes the help card). A joystick that
// reports a hat instead of a d-pad (the layout turned off) walks with it too.
#pragma once

#include "platform/platform.h"

#include <SDL.h>
#include <cstdint>

namespace pad {

// Buttons in SDL 2's game controller layout.
enum Button : uint8_t {
    A = 0, B, X, Y, BACK, GUIDE, START, LEFT_STICK, RIGHT_STICK, LEFT_SHOULDER, RIGHT_SHOULDER,
    DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, BUTTON_COUNT
};

// What each button, the d-pad and the stick mean is the player's
// (platform/key_map.h, by default as above); Back and Start held together
// always quit.

// The left stick points somewhere past PRESS and lets go below RELEASE
// (of 32767), so a shaky thumb does not walk the man to and fro.
constexpr int STICK_PRESS = 16000, STICK_RELEASE = 8000;
constexpr int MAX_PADS = 8;

// What the events have told about each controller so far.
struct State {
    uint32_t held[MAX_PADS] = {};    // buttons down, a bit each
    int8_t stick_x[MAX_PADS] = {};   // -1 left, 0 middle, 1 right
    int8_t stick_y[MAX_PADS] = {};   // -1 up, 0 middle, 1 down
    uint8_t hat[MAX_PADS] = {};
    bool fullscreen_asked = false;  // the player's fullscreen button was pressed
    uint8_t last_input = 0;         // the input (keys::PadInput) of the last press made a key
};

// The game's event for a joystick event: true and `out` when it means
// something (a press), false for a release, a stick resting or moving within
// a direction, or anything that is no joystick's.
bool event_of(const SDL_Event &ev, State &state, GameEvent &out);
bool is_pad_event(const SDL_Event &ev);

// The real controllers: opened the first time the game looks at SDL's queue;
// about once a second the count of controllers is compared with SDL 2's, and
// when one came or went they are all opened afresh (SDL 1.2 knows no
// plugging). `state` is cleared then, so a pad pulled out while its stick
// pointed left leaves nothing behind.
void keep_open(State &state);

}  // namespace pad
