// What the game takes from the event queue: a key pressed, a request to close
// the window, or something else (a key let go, a mouse move) that the game
// sees only as "the queue was not empty". Nothing else of SDL's events
// reaches the game (platform/platform.h makes these of SDL's).
//
// Replays hold keys by these numbers: new ones go at the end. PAUSE is P
// (and a game controller's Start), HELP is F1, ACCEPT a controller's A
// button (Enter on the title and game-over screens, Y in a message window).
// FOCUS_LOST is no key but the window losing the keyboard or being
// minimised; it travels as one so that a replay holds it. CONTINUE is C
// (and a controller's X): on the title it continues the saved game.
// SAY_NO, CLOSE_WINDOW and QUIT come only from keys the player set
// (platform/key_map.h): N and Esc split in two, SAY_NO the no of a message
// window that starts no game, CLOSE_WINDOW Esc in a message window only,
// QUIT Esc everywhere but in a message window. MAP is M (and a controller's Y):
// the map over the paused street.
#pragma once

#include <cstdint>

enum class GameKey : uint8_t {
    OTHER, UP, DOWN, LEFT, RIGHT, ESCAPE, RETURN, N, Y, PAUSE, HELP, ACCEPT, FOCUS_LOST, CONTINUE,
    SAY_NO, CLOSE_WINDOW, QUIT, MAP
};
constexpr int GAME_KEY_COUNT = 18;

struct GameEvent {
    enum Type : uint8_t { KEY, CLOSE, OTHER } type = OTHER;
    GameKey key = GameKey::OTHER;  // for KEY
};
