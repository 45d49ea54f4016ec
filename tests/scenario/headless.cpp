/*
 * Runs the windowed game without a screen, a keyboard or real time. Once install() has put the
 * fake platform in place, the game's time, event, present and fullscreen calls land on the
 * namespace's shared state: a millisecond clock that moves only when told to, a first-in first-out
 * queue of scripted events, and counters a test can read. A test queues input, lets the game run
 * and then looks at the counters. install() comes first, since it empties the queue and sets the
 * clock to zero.
 */
#include "headless.h"

#include "platform/platform.h"
#include "platform/system.h"

#if SDL_VERSION_ATLEAST(2, 0, 0)
#include <SDL_image.h>  // the PNG writer of the SDL 2 builds
#else
#include <cairo.h>
#endif
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

namespace headless {
namespace {

uint32_t g_now = 0;
uint32_t g_frame_ms = 20;
unsigned g_presents = 0;
unsigned g_toggles = 0;
bool g_real_present = false;
int g_idle = 0;
bool g_stuck = false;
std::deque<SDL_Event> g_queue;
std::function<void()> g_idle_handler;

uint32_t fake_ticks() { return g_now; }
void fake_delay(uint32_t ms) { g_now += ms; }
// No real time passes: at the default 20 ms, fifty frame waits move the clock exactly 1000 ms.
void fake_frame_wait() { g_now += g_frame_ms; }
int fake_poll(SDL_Event *ev) {
    // SDL's own queue is drained too, so nothing piles up there.
    SDL_Event ignored;
    while (SDL_PollEvent(&ignored)) {
    }
    if (g_queue.empty()) return 0;
    *ev = g_queue.front();
    g_queue.pop_front();
    // An event taken restarts the idle count, so only an unbroken run of idle calls reaches the
    // limit in fake_modal_idle.
    g_idle = 0;
    return 1;
}
void fake_modal_idle() {
    // While a handler is set it replaces the idle count, so a wait it serves is not reported as
    // stuck, however long it lasts.
    if (g_idle_handler) {
        std::function<void()> handler = g_idle_handler;  // it may put itself away
        handler();
        return;
    }
    // The 1000th idle call since the last event taken means the script has no answer for the
    // window. The end request is made so that the run does not wait forever, and g_stuck stays set
    // until the next install().
    if (++g_idle >= 1000) {
        g_idle = 0;
        g_stuck = true;
        plat_request_end();
    }
}
void fake_toggle_fullscreen() { ++g_toggles; }
void fake_present(SDL_Surface *screen) {
    // Counted even when nothing is flipped, so presents() does not depend on g_real_present.
    ++g_presents;
    if (g_real_present && screen) SDL_Flip(screen);
}

// The window's platform on the fake clock and the scripted queue.
struct HeadlessPlatform : WindowPlatform {
    uint32_t ticks() override { return fake_ticks(); }
    void delay(uint32_t ms) override { fake_delay(ms); }
    void frame_wait() override { fake_frame_wait(); }
    int poll_event(SDL_Event *ev) override { return fake_poll(ev); }
    void modal_idle() override { fake_modal_idle(); }
    void present(SDL_Surface *screen) override { fake_present(screen); }
    void toggle_fullscreen() override { fake_toggle_fullscreen(); }
};

}  // namespace

void install() {
    sys::set_env("SDL_VIDEODRIVER", "dummy", false);
    g_now = 0;
    g_frame_ms = 20;
    g_presents = 0;
    g_toggles = 0;
    g_idle = 0;
    g_stuck = false;
    g_queue.clear();
    g_idle_handler = nullptr;
    plat_clear_end_request();
    // Static, so the address handed over stays valid after install() returns; a second install()
    // passes the same object.
    static HeadlessPlatform platform;
    set_window_platform(&platform);
}

void set_frame_ms(uint32_t ms) { g_frame_ms = ms; }
void set_now_ms(uint32_t ms) { g_now = ms; }
size_t queued() { return g_queue.size(); }
void set_real_present(bool on) { g_real_present = on; }
uint32_t now_ms() { return g_now; }
unsigned presents() { return g_presents; }
unsigned fullscreen_toggles() { return g_toggles; }

static void queue_key_event(SdlEventType type, Uint8 state, SDLKey key, SDLMod mod = KMOD_NONE) {
    SDL_Event ev;
    // Zeroed first, so the fields not set below hold zero and not stack garbage.
    memset(&ev, 0, sizeof ev);
    ev.type = type;
    ev.key.type = type;
    ev.key.state = state;
    ev.key.keysym.sym = key;
    ev.key.keysym.mod = mod;
    g_queue.push_back(ev);
}

void queue_key(SDLKey key, SDLMod mod) { queue_key_event(SDL_KEYDOWN, SDL_PRESSED, key, mod); }
void queue_key_release(SDLKey key) { queue_key_event(SDL_KEYUP, SDL_RELEASED, key); }

void queue_close() {
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
    ev.type = SDL_QUIT;
    g_queue.push_back(ev);
}

void queue_focus_lost() { g_queue.push_back(focus_lost_event()); }

void queue_event(const SDL_Event &ev) { g_queue.push_back(ev); }

void clear_queue() { g_queue.clear(); }
bool modal_stuck() { return g_stuck; }
void set_modal_idle_handler(std::function<void()> handler) { g_idle_handler = std::move(handler); }

bool save_screenshot(SDL_Surface *surface, const char *path) {
    if (!surface) return false;
    std::string p(path);
    // The match is case-sensitive and needs a name before the suffix: "a.png" gives a PNG, "a.PNG"
    // a BMP.
    bool png = p.size() > 4 && p.compare(p.size() - 4, 4, ".png") == 0;
    if (!png) return SDL_SaveBMP(surface, path) == 0;
    // Cairo's RGB24 is 32-bit 0x00RRGGBB in native order.
    SDL_Surface *rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h, 32, 0x00FF0000,
                                            0x0000FF00, 0x000000FF, 0);
    if (!rgb) return false;
    SDL_Rect all = {0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)};
    SDL_Rect at = {0, 0, 0, 0};
    SDL_BlitSurface(surface, &all, rgb, &at);
#if SDL_VERSION_ATLEAST(2, 0, 0)
    bool ok = IMG_SavePNG(rgb, path) == 0;
#else
    cairo_surface_t *cs = cairo_image_surface_create_for_data(
        static_cast<unsigned char *>(rgb->pixels), CAIRO_FORMAT_RGB24, rgb->w, rgb->h, rgb->pitch);
    bool ok = cairo_surface_write_to_png(cs, path) == CAIRO_STATUS_SUCCESS;
    // The Cairo surface borrows rgb's pixels without copying them, so it has to go before rgb is
    // freed.
    cairo_surface_destroy(cs);
#endif
    SDL_FreeSurface(rgb);
    return ok;
}

}  // namespace headless
