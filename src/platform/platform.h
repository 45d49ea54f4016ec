// The game's platform: all the game asks of the world outside its record
// (the millisecond clock, the waits, the events, the picture, whether it is
// to end), through plat_*. The headless scenario runner and the benchmark
// put a fake clock and a scripted event queue in the window's place (a
// WindowPlatform of their own).
//
// Here too: the window around the game (its scale, fullscreen, the keys that
// toggle it), and the end of the program that comes from outside the main
// loop's event drain (a close request on a modal screen, a signal, a lost
// display).
#pragma once

#include "platform/game_event.h"
#include "platform/key_map.h"

#include <SDL.h>
#include <cstdint>

// A key or a controller's input as the player pressed it, for the options
// screen that binds them: straight from the window, past any recording
// (that screen is no part of play), the keys' meanings not applied.
struct RawInput {
    enum Type : uint8_t { NONE, KEY, PAD, TOUCH, CLOSE, OTHER } type = NONE;
    int key = 0;                          // KEY: SDL's key number
    bool alt = false;                     // KEY: with Alt held
    keys::PadInput pad = keys::PAD_NONE;  // PAD
    GameKey touched = GameKey::OTHER;     // TOUCH: the touch pad's key (plat_touch)
};
// 1 and the next press (a close request is noted as plat_poll notes it), or
// 0 when the window's queue is empty.
int plat_poll_raw(RawInput &out);
// The window to fullscreen and back, as F11 does.
void plat_toggle_fullscreen();

// The game's event for an SDL event (F11 and Alt+Enter are taken before this).
GameEvent game_event_of(const SDL_Event &ev);

// The SDL event the window sends when it loses the keyboard (tests make it).
SDL_Event focus_lost_event();

// The page's touch pad: a button pressed (down) or let go, named by the
// actions it does, as the settings file names them ("walk_left", "start no").
// Like a controller's button it means the game's key for those actions
// whatever keys the player set (keys::game_key_of_ids), so the pad walks,
// opens doors and starts games after any rebinding. It goes into the
// window's queue (touch_event) and comes out of plat_poll as that key (a
// recording holds the game's key only) and of plat_poll_raw as a TOUCH (the
// options screen). The game's key; OTHER, and nothing queued, for names
// that mean none.
GameKey plat_touch(const char *actions, bool down);
SDL_Event touch_event(GameKey key, bool down);

// An SDL event's type, as wide as the SDL underneath has it.
using SdlEventType = decltype(SDL_Event::type);

// What the game asks of the world outside its record, and all it asks: the
// clock, the next event, whether it is to end, the waits and the picture.
// The game talks to one platform at a time, through plat_* below: the
// window's own, or a recording or a replay wrapped round it (platform/
// replay.h), which hands the game what the window gave, noted, or what the
// recorded game was given.
class Platform {
public:
    virtual ~Platform() = default;
    virtual uint32_t ticks() = 0;            // milliseconds since start
    virtual int poll(GameEvent &ev) = 0;     // 1 and the next event, or 0 when the queue is empty
    virtual bool end_requested() = 0;        // see plat_end_requested
    virtual void delay(uint32_t ms) = 0;     // a blocking wait (black screen, title poll, message window)
    virtual void frame_wait() = 0;           // the 20 ms wait of every pass
    virtual void modal_idle() = 0;           // a modal screen found the queue empty in one of its cycles
    virtual void present(SDL_Surface *screen) = 0;
};

// The window's platform: SDL's own clock, waits and picture, and the game's
// events made of the window's raw events (F11 and Alt+Enter toggle
// fullscreen and go no further, a controller's presses become keys), a close
// request noted as the end. A test's platform (the headless scenario runner's
// fake clock and scripted queue, the benchmark's timed picture) is a window's
// platform that overrides what it fakes.
class WindowPlatform : public Platform {
public:
    uint32_t ticks() override;               // SDL's milliseconds since start
    int poll(GameEvent &ev) override;
    bool end_requested() override;
    void delay(uint32_t ms) override;        // in short steps, so that the end asked for ends it at once
    void frame_wait() override;
    void modal_idle() override;
    void present(SDL_Surface *screen) override;
    // The raw events under poll(): 1 and an event, or 0 when the queue is empty (F11 and all).
    virtual int poll_event(SDL_Event *ev);
    virtual void toggle_fullscreen();        // F11 or Alt+Enter
};
// The window's platform in use: SDL's own, or the one a test put in place.
WindowPlatform &window_platform();
// The window's platform from now on (null: SDL's own); the game talks to it
// unless a recording or a replay wraps it.
void set_window_platform(WindowPlatform *p);
// The platform the game talks to from now on; null: the window's.
void use_platform(Platform *p);
// The platform the game talks to while this lives (null: the window's),
// then the window's again.
class PlatformInUse {
public:
    explicit PlatformInUse(Platform *p) { use_platform(p); }
    ~PlatformInUse() { use_platform(nullptr); }
    PlatformInUse(const PlatformInUse &) = delete;
    PlatformInUse &operator=(const PlatformInUse &) = delete;
};

// Reserve the heap that the big pictures (city backgrounds and skies, 60 MB
// and more) are loaded into, backed by large pages where the system offers
// them, so that loading a city does not fault in fresh memory page by page.
// Call once, first thing.
void prepare_picture_memory();

// The pace of SDL's window platform, in per cent of the game's own (100): below it
// SDL's clock as the game reads it runs slower by that share and every wait
// lasts as much longer, so that each pass shows the game the same 20 ms and
// a game at 50 % is the same game, twice as long to watch. A recording
// holds the clock the game read: it plays and verifies alike at any speed.
// The clock goes on from where it stands when the speed changes.
void plat_set_speed(int percent);
int plat_speed();

// The window opens in fullscreen (the player's setting); before
// plat_open_window.
void plat_start_fullscreen(bool on);

// Modal screens say which they are when they open: the title or the
// game-over screen (SCREEN_TITLE, SCREEN_GAME_OVER with kind 0) or a message
// window (MODAL_WINDOW with its kind), or the title's list of kept games
// (MODAL_KEPT_GAMES). The game itself does nothing with it; the soak test
// notes the screens its random play reaches.
constexpr int MODAL_WINDOW = 2;
constexpr int MODAL_KEPT_GAMES = 3;
void set_modal_open_hook(void (*hook)(int screen, int kind));
void plat_modal_open(int screen, int kind);

uint32_t plat_ticks();
// The window platform's own clock, never recorded nor taken from a replay: for
// what is no part of play (the moment a game is saved).
uint32_t plat_own_ticks();
void plat_delay(uint32_t ms);
void plat_frame_wait();
// The next event for the game: the one way every screen takes events (the
// street's drain, the message windows, the title and game-over screen, the
// pause), each in a loop of its own shape (`while (its test && plat_poll(&ev))`)
// so that each asks the queue exactly as often as it always did. F11 and
// Alt+Enter toggle fullscreen in the window's platform and never reach the
// game; a window-close request is noted (plat_end_requested) and handed on.
int plat_poll(GameEvent *ev);
void plat_modal_idle();
void plat_present(SDL_Surface *screen);

// The program is asked to end: a window-close request seen by any screen, or
// SIGTERM, SIGINT or SIGHUP. Modal screens return at once; the main loop ends
// at its next quit test. Safe to call from a signal handler.
void plat_request_end();
// Whether the game is to end: asked as above, or (replaying) where the
// recorded game ended or the replay stopped.
bool plat_end_requested();
// The end came from a signal.
bool plat_end_from_outside();
void plat_clear_end_request();  // a fresh game in the same process (tests)
// The game's window was destroyed from outside (its display lives): the
// game ends as after a close request, saved; the program then leaves
// without SDL's clean-up of the window that is gone (plat_leave).
bool plat_window_gone();
// Ends the program with `status`: at once, without the clean-up at exit,
// when the window is gone; else by returning it from main.
int plat_leave(int status);
// What the program still does when the display is lost, before it ends at
// once (it must not touch the window); null: nothing.
void plat_on_display_lost(void (*last_words)());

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
