// The platform the game talks to and the window's own platform, on SDL's
// calls.
#include "platform/platform.h"

#include "platform/platform_parts.h"
#include "platform/present.h"
#include "platform/system.h"

namespace {

// The pace: at a speed below 100 % the game's clock runs slower than the
// wall's by that share, and every wait lasts as much longer on the wall, so
// that a pass shows the game the same 20 ms and play per pass is as ever.
int g_speed = 100;
uint32_t g_wall_from = 0, g_game_from = 0;  // the two clocks when the speed was set

uint32_t game_ms_of(uint32_t wall) {
    return g_game_from + static_cast<uint32_t>(static_cast<uint64_t>(wall - g_wall_from) * g_speed / 100);
}
uint32_t wall_ms_for(uint32_t game_ms) {
    return static_cast<uint32_t>((static_cast<uint64_t>(game_ms) * 100 + g_speed / 2) / g_speed);
}

uint32_t sdl_ticks() { return game_ms_of(SDL_GetTicks()); }

// A long wait in short steps, so that a signal or a lost display ends it at
// once; the window's events are fetched meanwhile (and kept for the game).
void sdl_delay(uint32_t game_ms) {
    present::settle();  // no window event is handled while a frame is being sent
    uint32_t ms = wall_ms_for(game_ms);
    uint32_t start = SDL_GetTicks();
    while (!end_flag()) {
        uint32_t gone = SDL_GetTicks() - start;
        if (gone >= ms) return;
        SDL_Delay(ms - gone < 10 ? ms - gone : 10);
        SDL_PumpEvents();
        present::refresh();  // the window was uncovered or changed size while the screen waits
    }
}
#ifdef __EMSCRIPTEN__
// In the browser the pass's picture is copied to the canvas on the game's
// own time (natively another thread sends it): that copy counts as part of
// the 20 ms wait, so that a pass lasts as long as natively.
void sdl_frame_wait() {
    double copy = sdl12_flip_ms_taken();
    uint32_t wait = wall_ms_for(20);
    SDL_Delay(copy >= wait ? 0 : wait - static_cast<uint32_t>(copy + 0.5));
}
#else
void sdl_frame_wait() { SDL_Delay(wall_ms_for(20)); }
#endif
int sdl_poll(SDL_Event *ev) {
    pad::keep_open(window_pads());
    present::settle();
    return SDL_PollEvent(ev);
}
void sdl_modal_idle() {}
void sdl_present(SDL_Surface *screen) { present::frame(screen); }

void (*g_modal_open_hook)(int, int) = nullptr;

WindowPlatform g_sdl_window;  // SDL's own
WindowPlatform *g_window = &g_sdl_window;
Platform *g_platform = &g_sdl_window;

}  // namespace

uint32_t WindowPlatform::ticks() { return sdl_ticks(); }
int WindowPlatform::poll(GameEvent &ev) {
    int got = next_window_event(ev);
    if (got && ev.type == GameEvent::CLOSE) plat_request_end();
    return got;
}
bool WindowPlatform::end_requested() { return end_flag(); }
void WindowPlatform::delay(uint32_t ms) { sdl_delay(ms); }
void WindowPlatform::frame_wait() { sdl_frame_wait(); }
void WindowPlatform::modal_idle() { sdl_modal_idle(); }
void WindowPlatform::present(SDL_Surface *screen) { sdl_present(screen); }
int WindowPlatform::poll_event(SDL_Event *ev) { return sdl_poll(ev); }
void WindowPlatform::toggle_fullscreen() { sdl_toggle_fullscreen(); }

void prepare_picture_memory() { sys::keep_big_blocks(); }

void plat_set_speed(int percent) {
    if (percent < 10 || percent > 100) percent = 100;
    uint32_t wall = SDL_GetTicks();
    g_game_from = game_ms_of(wall);
    g_wall_from = wall;
    g_speed = percent;
}
int plat_speed() { return g_speed; }

WindowPlatform &window_platform() { return *g_window; }
void set_window_platform(WindowPlatform *p) {
    WindowPlatform *now = p ? p : &g_sdl_window;
    if (g_platform == g_window) g_platform = now;
    g_window = now;
}
void use_platform(Platform *p) { g_platform = p ? p : g_window; }

void set_modal_open_hook(void (*hook)(int, int)) { g_modal_open_hook = hook; }
void plat_modal_open(int screen, int kind) {
    if (g_modal_open_hook) g_modal_open_hook(screen, kind);
}

uint32_t plat_ticks() { return g_platform->ticks(); }
uint32_t plat_own_ticks() { return g_window->ticks(); }
void plat_delay(uint32_t ms) { g_platform->delay(ms); }
void plat_frame_wait() { g_platform->frame_wait(); }
int plat_poll(GameEvent *out) { return g_platform->poll(*out); }
void plat_modal_idle() { g_platform->modal_idle(); }
void plat_present(SDL_Surface *screen) { g_platform->present(screen); }
bool plat_end_requested() { return g_platform->end_requested(); }

SDL_Surface *plat_display_format(SDL_Surface *picture) { return picture ? SDL_DisplayFormat(picture) : nullptr; }
