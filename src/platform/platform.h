// The few platform calls that tests must control: the millisecond clock, the
// waits, the event queue and the presenting of a frame. The game uses SDL's
// own; the headless scenario runner and the benchmark put a fake clock and a
// scripted event queue in their place.
//
// Here too: the window around the game (its scale, fullscreen, the keys that
// toggle it), and the end of the program that comes from outside the main
// loop's event drain (a close request on a modal screen, a signal, a lost
// display).
#pragma once

#include <SDL.h>
#include <cstdint>

// What the game takes from the event queue: a key pressed, a request to close
// the window, or something else (a key let go, a mouse move) that the game
// sees only as "the queue was not empty". Nothing else of SDL's events
// reaches the game.
//
// Replays hold keys by these numbers: new ones go at the end. PAUSE is P
// (and a game controller's Start), HELP is F1, ACCEPT a controller's A
// button (Enter on the title and game-over screens, Y in a message window).
// FOCUS_LOST is no key but the window losing the keyboard or being
// minimised; it travels as one so that a replay holds it.
enum class GameKey : uint8_t { OTHER, UP, DOWN, LEFT, RIGHT, ESCAPE, RETURN, N, Y, PAUSE, HELP, ACCEPT, FOCUS_LOST };
constexpr int GAME_KEY_COUNT = 13;

struct GameEvent {
    enum Type : uint8_t { KEY, CLOSE, OTHER } type = OTHER;
    GameKey key = GameKey::OTHER;  // for KEY
};

// The game's event for an SDL event (F11 and Alt+Enter are taken before this).
GameEvent game_event_of(const SDL_Event &ev);

// The SDL event the window sends when it loses the keyboard (tests make it).
SDL_Event focus_lost_event();

// An SDL event's type, as wide as the SDL underneath has it.
using SdlEventType = decltype(SDL_Event::type);

struct Platform {
    uint32_t (*ticks)();              // milliseconds since start
    void (*delay)(uint32_t ms);       // a blocking wait (black screen, title poll, message window)
    void (*frame_wait)();             // the 20 ms wait of every pass
    int (*poll_event)(SDL_Event *ev); // 1 and an event, or 0 when the queue is empty (raw: F11 and all)
    void (*modal_idle)();             // a modal screen found the queue empty in one of its cycles
    void (*present)(SDL_Surface *screen);
    void (*toggle_fullscreen)() = nullptr;  // F11 or Alt+Enter
};

// Reserve the heap that the big pictures (city backgrounds and skies, 60 MB
// and more) are loaded into, backed by large pages where the system offers
// them, so that loading a city does not fault in fresh memory page by page.
// Call once, first thing.
void prepare_picture_memory();

// SDL's own calls.
Platform sdl_platform();

// The platform a replay runs on: verifying, no window, no waits and nothing
// from outside; a timedemo, SDL's without its waits; a shown replay, SDL's
// with the recorded clock pacing it instead of the pass's own wait.
enum class ReplayMode;
Platform replay_platform(ReplayMode mode);

// Install a platform; the game starts with sdl_platform().
void set_platform(const Platform &p);

// Modal screens say which they are when they open: the title or the
// game-over screen (SCREEN_TITLE, SCREEN_GAME_OVER with kind 0) or a message
// window (MODAL_WINDOW with its kind). The game itself does nothing with it;
// the soak test notes the screens its random play reaches.
constexpr int MODAL_WINDOW = 2;
void set_modal_open_hook(void (*hook)(int screen, int kind));
void plat_modal_open(int screen, int kind);

uint32_t plat_ticks();
void plat_delay(uint32_t ms);
void plat_frame_wait();
// The next event for the game: the one way every screen takes events (the
// street's drain, the message windows, the title and game-over screen, the
// pause), each in a loop of its own shape (`while (its test && plat_poll(&ev))`)
// so that each asks the queue exactly as often as it always did. F11 and
// Alt+Enter toggle fullscreen here and never reach the game; a window-close
// request is noted (plat_end_requested) and handed on. Replaying, the event
// comes from the replay, and the viewer's own keys are taken the same way
// from the window first.
int plat_poll(GameEvent *ev);
void plat_modal_idle();
void plat_present(SDL_Surface *screen);

// The program is asked to end: a window-close request seen by any screen, or
// SIGTERM, SIGINT or SIGHUP. Modal screens return at once; the main loop ends
// at its next quit test. Safe to call from a signal handler.
void plat_request_end();
bool plat_end_requested();
// The end came from a signal, or from the viewer of a replay.
bool plat_end_from_outside();
void plat_clear_end_request();  // a fresh game in the same process (tests)

// The window, opened the way the game needs it: the SDL variables SDL_Init
// reads, SDL_Init itself (video and timer; "Unable to initialize SDL: ..."),
// the refusal of a driver that shows no window, the scale, the caption and
// the icon (may be null), the video mode ("Unable to set video mode: ..."),
// the presentation and the signal handlers. The screen, or null when the
// game cannot run (its one line printed).
SDL_Surface *plat_open_window(const char *caption, SDL_Surface *icon, int w, int h);

// A copy of a picture in the window's format (fast to draw), or null.
SDL_Surface *plat_display_format(SDL_Surface *picture);

// Before SDL_Init: the SDL variables that SDL_Init reads. The presentation
// path without GL (software rendering straight to the window's framebuffer)
// and nearest-neighbour scaling, unless the user chose otherwise.
void prepare_presentation();

// After the video mode: the game presents its picture itself, enlarged by
// whole factors (platform/present.h), where the window allows; elsewhere the
// compatibility layer does, by whole factors too.
void open_presentation(SDL_Surface *screen);

// After SDL_Init, before the video mode: the name of the video driver SDL
// chose, and whether it is one that shows the player no window (see
// driver_shows_a_window) without having been asked for by SDL_VIDEODRIVER.
// `why` gets the line to print.
bool video_driver_shows_nothing(char *why, size_t why_size);
// Whether SDL's video driver of that name shows the game in a window or on a
// screen (x11, wayland, kmsdrm, ...), not nowhere or as text on a terminal.
bool driver_shows_a_window(const char *name);

// After SDL_Init (which finds the desktop's size), before the video mode
// (which reads the choice): the window opens at the largest whole scale of
// 640x480 that fits the desktop with room to spare, unless the user set the
// compatibility layer's own variable.
// Returns the scale chosen (1 when none could be worked out).
int choose_window_scale();

// The largest whole scale of 640x480 that fits a usable area of w x h pixels
// with room for the window's frame; at least 1.
int window_scale_for(int w, int h);

// After the video mode: signals end the game cleanly, and a lost display ends
// the process at once with one line and status 1.
void install_end_handlers();
