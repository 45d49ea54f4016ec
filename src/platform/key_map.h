// The player's keys: every action he has, with up to two keys of the
// keyboard and two inputs of a game controller each, and what a key or a
// button pressed means to the game.
//
// The game itself only knows its own keys (GameKey, platform/game_event.h);
// the window's keys and buttons are made the game's here, in the platform
// layer, so a recording holds the game's keys and never the player's: a
// game recorded with keys of his own plays and verifies the same with any
// other keys, or none.
//
// A key may serve two actions only where the game has one key that means
// both: "start a game" with "yes" (a controller's A: Enter on the title, Y
// in a window) or with "no" (N also starts a game on the title), and
// "close a window" with "quit" (Esc). Any other key serves one action.
// With the default keys every key means exactly what it always did.
#pragma once

#include "platform/game_event.h"

#include <cstdint>
#include <string>

namespace keys {

// The actions, in the order the options screen lists them. New ones go
// at the end (the settings file names them by their ids, never by number).
enum Action : uint8_t {
    START, WALK_LEFT, WALK_RIGHT, USE_DOOR, PICK_UP, YES, NO, CLOSE, PAUSE, HELP, CONTINUE, FULLSCREEN, QUIT, MAP,
    ACTION_COUNT
};
constexpr int SLOTS = 2;

// A controller's inputs: its buttons in SDL 2's game controller layout
// (platform/gamepad.h), then the left stick's four directions. 0 is none.
enum PadInput : uint8_t {
    PAD_NONE = 0,
    PAD_A, PAD_B, PAD_X, PAD_Y, PAD_BACK, PAD_GUIDE, PAD_START, PAD_LEFT_STICK, PAD_RIGHT_STICK,
    PAD_LEFT_SHOULDER, PAD_RIGHT_SHOULDER, PAD_DPAD_UP, PAD_DPAD_DOWN, PAD_DPAD_LEFT, PAD_DPAD_RIGHT,
    PAD_STICK_UP, PAD_STICK_DOWN, PAD_STICK_LEFT, PAD_STICK_RIGHT,
    PAD_INPUT_COUNT
};
// A button's input (pad::Button 0..14).
inline PadInput pad_button(int button) { return static_cast<PadInput>(button + 1); }

// One action as the options screen, the help card and the settings file
// name it, and its default keys (SDL key numbers; 0 none) and inputs.
struct ActionRow {
    Action action;
    const char *id;     // in the settings file and the help card's "{id}"
    const char *label;  // on the options screen (English; trc("action", ...) where shown)
    int keys[SLOTS];
    PadInput pad[SLOTS];
};
extern const ActionRow kActions[ACTION_COUNT];

struct Bindings {
    int key[ACTION_COUNT][SLOTS];
    PadInput pad[ACTION_COUNT][SLOTS];
    bool operator==(const Bindings &o) const;
    bool operator!=(const Bindings &o) const { return !(*this == o); }
};

Bindings default_bindings();
// The bindings in use (the defaults until the settings say otherwise).
const Bindings &bindings();
void use_bindings(const Bindings &b);

// What a key (an SDL key number) or a controller's input means with the
// bindings in use: the game's key, or OTHER. The fullscreen key is the
// window's own (is_fullscreen_key) and means nothing to the game.
GameKey game_key_of_key(int sdl_key);
GameKey game_key_of_pad(PadInput input);
bool is_fullscreen_key(int sdl_key);
bool is_fullscreen_pad(PadInput input);
// The game's key for a set of actions (a bit each), OTHER when no key of
// the game means just those.
GameKey game_key_of_actions(uint32_t actions);
// The same for actions named by their ids, a space between ("start no"):
// the page's touch pad names its buttons so. OTHER for an unknown id.
GameKey game_key_of_ids(const std::string &ids);

// Names as the player reads them: "Left", "Enter", "F1", "A"; a
// controller's "A", "Start", "D-pad left", "stick left". key_of_name and
// pad_of_name read them back (any case); 0 / PAD_NONE when unknown.
std::string key_name_of(int sdl_key);
std::string pad_name_of(PadInput input);
int key_of_name(const std::string &name);
PadInput pad_of_name(const std::string &name);
// An action's keys as bound, "Enter or N" ("" when none); its inputs. In
// the player's language (the settings file keeps key_name_of's). With
// `first_only`, the first of them alone ("Enter").
std::string key_name(Action a, bool first_only = false);
std::string pad_name(Action a, bool first_only = false);
// The action whose id is `id`; ACTION_COUNT when none.
Action action_of_id(const std::string &id);

// Setting slot `slot` of action `a` to a key (or an input). A key that
// another action holds is swapped: that action takes the key this slot
// held before. Refused (false, nothing changed, `why` in words) when the
// other action would be left with no key at all. A key that may serve both
// (see above) is shared.
bool bind_key(Bindings &b, Action a, int slot, int sdl_key, std::string &why);
bool bind_pad(Bindings &b, Action a, int slot, PadInput input, std::string &why);
// Whether every key and input means a key of the game (the bindings make
// sense: what bind_* keep, and what a settings file must give).
bool consistent(const Bindings &b);

}  // namespace keys
