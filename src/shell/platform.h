// The few platform calls that tests must control: the millisecond clock, the
// waits, the event queue and the presenting of a frame. The game uses SDL's
// own; the headless scenario runner and the benchmark put a fake clock and a
// scripted event queue in their place.
#pragma once

#include <SDL.h>
#include <cstdint>

struct Platform {
    uint32_t (*ticks)();              // milliseconds since start
    void (*delay)(uint32_t ms);       // a blocking wait (black screen, title poll, message window)
    void (*frame_wait)();             // the 20 ms wait of every pass
    int (*poll_event)(SDL_Event *ev); // 1 and an event, or 0 when the queue is empty
    void (*modal_idle)();             // a modal screen found the queue empty in one of its cycles
    void (*present)(SDL_Surface *screen);
};

// Reserve the heap that the big pictures (city backgrounds and skies, 60 MB
// and more) are loaded into, backed by large pages where the system offers
// them, so that loading a city does not fault in fresh memory page by page.
// Call once, first thing.
void prepare_picture_memory();

// SDL's own calls.
Platform sdl_platform();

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
int plat_poll(SDL_Event *ev);
void plat_modal_idle();
void plat_present(SDL_Surface *screen);
