#include "platform/platform.h"

#include "platform/gamepad.h"
#include "platform/present.h"
#include "platform/replay.h"
#include "platform/system.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The native build runs on Debian's SDL 1.2 compatibility layer, and reaches
// the SDL 2 library underneath it (and the X library) for what SDL 1.2 does
// not say. The builds on SDL 2 itself (the browser, Windows) call SDL 2.
#if !SDL_VERSION_ATLEAST(2, 0, 0)
#define KERBWICK_UNDER_COMPAT_LAYER 1
#include <dlfcn.h>
#endif

namespace {

volatile sig_atomic_t g_end = 0;
volatile sig_atomic_t g_outside = 0;  // the end came from a signal or a replay's viewer

uint32_t sdl_ticks() { return SDL_GetTicks(); }

// A long wait in short steps, so that a signal or a lost display ends it at
// once; the window's events are fetched meanwhile (and kept for the game).
void sdl_delay(uint32_t ms) {
    uint32_t start = SDL_GetTicks();
    while (!g_end) {
        uint32_t gone = SDL_GetTicks() - start;
        if (gone >= ms) return;
        SDL_Delay(ms - gone < 10 ? ms - gone : 10);
        SDL_PumpEvents();
        present::refresh();  // the window was uncovered or changed size while the screen waits
    }
}
void sdl_frame_wait() { SDL_Delay(20); }
pad::State g_pads;  // what the controllers' events told so far
int sdl_poll(SDL_Event *ev) {
    pad::keep_open(g_pads);
    return SDL_PollEvent(ev);
}
void sdl_modal_idle() {}
void sdl_present(SDL_Surface *screen) { present::frame(screen); }
void sdl_toggle_fullscreen() {
    // The window changes size: show the last picture again at once, since a
    // modal screen may not present anything for a second or more.
    SDL_Surface *screen = SDL_GetVideoSurface();
    if (!screen || !SDL_WM_ToggleFullScreen(screen)) return;
    if (present::active())
        present::refresh();
    else
        SDL_Flip(screen);
}

Platform g_platform = sdl_platform();
void (*g_modal_open_hook)(int, int) = nullptr;

bool is_window_key(const SDL_Event &ev) {
    if (ev.type != SDL_KEYDOWN) return false;
    SDLKey key = ev.key.keysym.sym;
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (ev.key.keysym.mod & KMOD_ALT) != 0;
}

void on_end_request_from_outside() {
    g_end = 1;
    g_outside = 1;
}

// The one way events come from the window, for the game's screens (through
// plat_poll) and for a replay's viewer alike: F11 and Alt+Enter are the
// window's own (fullscreen) and reach nobody; a controller's press is a key,
// its releases and a stick resting reach nobody; everything else as the game
// names it (a key, a close request, the focus lost, anything else). 1 and
// the event, or 0 when the queue is empty.
int next_window_event(GameEvent &out) {
    SDL_Event ev;
    while (g_platform.poll_event(&ev)) {
#if SDL_VERSION_ATLEAST(2, 0, 0)
        // SDL 1.2 sends a held key once; SDL 2 sends it again and again.
        if (ev.type == SDL_KEYDOWN && ev.key.repeat) continue;
#endif
        if (is_window_key(ev)) {
            if (g_platform.toggle_fullscreen) g_platform.toggle_fullscreen();
            continue;
        }
        if (pad::is_pad_event(ev)) {
            if (!pad::event_of(ev, g_pads, out)) continue;
            return 1;
        }
        out = game_event_of(ev);
        return 1;
    }
    return 0;
}

// A replay is shown: the viewer's own keys do nothing but Escape (and the
// close button) end it; F11 and Alt+Enter still toggle fullscreen.
void viewer_events() {
    GameEvent ev;
    while (next_window_event(ev)) {
        if (ev.type == GameEvent::CLOSE || (ev.type == GameEvent::KEY && ev.key == GameKey::ESCAPE)) {
            g_end = 1;
            g_outside = 1;
            replay::viewer_stopped();
        }
    }
}

// A replay shown at its recorded speed: wait until as much time has gone by
// since the first clock reading as went by in the recorded game.
void pace_to(uint32_t recorded) {
    static bool started = false;
    static uint32_t offset = 0;  // recorded time minus real time
    uint32_t now = g_platform.ticks();
    if (!started) {
        started = true;
        offset = recorded - now;
        return;
    }
    while (!g_end) {
        uint32_t ahead = recorded - (g_platform.ticks() + offset);
        if (static_cast<int32_t>(ahead) <= 0) return;
        SDL_Delay(ahead < 10 ? ahead : 10);
        viewer_events();
    }
}

// The display is gone: nothing of the window can be freed any more (SDL's
// clean-up would wait on the dead connection for ever), so leave at once.
[[maybe_unused]] int on_display_lost(void *) { sys::exit_now("lost the connection to the display; the game ends\n", 1); }

}  // namespace

void prepare_picture_memory() { sys::keep_big_blocks(); }

Platform sdl_platform() {
    return Platform{sdl_ticks, sdl_delay, sdl_frame_wait, sdl_poll, sdl_modal_idle, sdl_present,
                    sdl_toggle_fullscreen};
}

namespace {
void no_wait(uint32_t) {}
void no_frame_wait() {}
int nothing_queued(SDL_Event *) { return 0; }
void no_present(SDL_Surface *) {}
}  // namespace

Platform replay_platform(ReplayMode mode) {
    Platform p = sdl_platform();
    if (mode == ReplayMode::VERIFY) {
        p.delay = no_wait;
        p.poll_event = nothing_queued;
        p.present = no_present;
        p.toggle_fullscreen = nullptr;
    }
    if (mode == ReplayMode::TIMEDEMO) p.delay = no_wait;
    p.frame_wait = no_frame_wait;
    return p;
}

void set_platform(const Platform &p) { g_platform = p; }

void set_modal_open_hook(void (*hook)(int, int)) { g_modal_open_hook = hook; }
void plat_modal_open(int screen, int kind) {
    if (g_modal_open_hook) g_modal_open_hook(screen, kind);
}

uint32_t plat_ticks() {
    uint32_t t;
    if (replay::take_ticks(t)) {
        if (replay::mode() == ReplayMode::PLAY) pace_to(t);
        return t;
    }
    t = g_platform.ticks();
    replay::note_ticks(t);
    return t;
}
void plat_delay(uint32_t ms) { g_platform.delay(ms); }
void plat_frame_wait() { g_platform.frame_wait(); }

GameEvent game_event_of(const SDL_Event &ev) {
    GameEvent out;
    if (ev.type == SDL_QUIT) {
        out.type = GameEvent::CLOSE;
        return out;
    }
#if SDL_VERSION_ATLEAST(2, 0, 0)
    // SDL2 (the browser): the page lost the keyboard or was hidden.
    if (ev.type == SDL_WINDOWEVENT &&
        (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_HIDDEN ||
         ev.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
#else
    if (ev.type == SDL_ACTIVEEVENT && ev.active.gain == 0 &&
        (ev.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0) {
#endif
        out.type = GameEvent::KEY;
        out.key = GameKey::FOCUS_LOST;
        return out;
    }
    if (ev.type != SDL_KEYDOWN) return out;
    out.type = GameEvent::KEY;
    switch (ev.key.keysym.sym) {
    case SDLK_UP: out.key = GameKey::UP; break;
    case SDLK_DOWN: out.key = GameKey::DOWN; break;
    case SDLK_LEFT: out.key = GameKey::LEFT; break;
    case SDLK_RIGHT: out.key = GameKey::RIGHT; break;
    case SDLK_ESCAPE: out.key = GameKey::ESCAPE; break;
    case SDLK_RETURN: out.key = GameKey::RETURN; break;
    case SDLK_n: out.key = GameKey::N; break;
    case SDLK_y: out.key = GameKey::Y; break;
    case SDLK_p: out.key = GameKey::PAUSE; break;
    case SDLK_F1: out.key = GameKey::HELP; break;
    default: break;
    }
    return out;
}


SDL_Event focus_lost_event() {
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
#if SDL_VERSION_ATLEAST(2, 0, 0)
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
#else
    ev.type = SDL_ACTIVEEVENT;
    ev.active.gain = 0;
    ev.active.state = SDL_APPINPUTFOCUS;
#endif
    return ev;
}

int plat_poll(GameEvent *out) {
    int got = 0;
    if (replay::replaying()) {
        viewer_events();
        replay::take_event(got, *out);
    } else {
        got = next_window_event(*out);
        replay::note_event(got, *out);
    }
    if (got && out->type == GameEvent::CLOSE) g_end = 1;
    return got;
}

void plat_modal_idle() { g_platform.modal_idle(); }
void plat_present(SDL_Surface *screen) { g_platform.present(screen); }

void plat_request_end() { g_end = 1; }
bool plat_end_requested() {
    if (replay::replaying()) {
        if (!g_end && replay::take_end()) g_end = 1;
        return g_end != 0;
    }
    bool ended = g_end != 0;
    replay::note_end_test(ended);
    return ended;
}
bool plat_end_from_outside() { return g_outside != 0; }
void plat_clear_end_request() {
    g_end = 0;
    g_outside = 0;
    g_pads = pad::State();
}

void prepare_presentation() {
    // SDL's GL renderer on a software rasteriser costs several milliseconds a
    // frame and a hundred megabytes; the plain framebuffer shows the same picture.
    sys::set_env("SDL_RENDER_DRIVER", "software", true);
    sys::set_env("SDL_FRAMEBUFFER_ACCELERATION", "0", true);
    // Read by SDL_Init: where the compatibility layer scales the picture
    // itself, whole pixels, never smoothed.
    sys::set_env("SDL12COMPAT_SCALE_METHOD", "nearest", true);
    // Every make of game controller in one layout (platform/gamepad.h).
    sys::set_env("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", true);
#ifdef _WIN32
    // Windows enlarges the windows of programs that do not say they count the
    // display's own pixels, and blurs them: the game does its own enlarging,
    // by whole pixels.
    sys::set_env("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2", true);
#endif
}

void open_presentation(SDL_Surface *screen) {
    if (present::open(screen)) return;
#ifdef KERBWICK_UNDER_COMPAT_LAYER
    // The layer presents: let it scale by whole factors only, so that
    // fullscreen shows the largest whole multiple, centred, with black borders.
    auto get_window = reinterpret_cast<void *(*)()>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    void *sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!get_window || !sdl2) return;
    auto renderer_of = reinterpret_cast<void *(*)(void *)>(dlsym(sdl2, "SDL_GetRenderer"));
    auto whole_steps = reinterpret_cast<int (*)(void *, int)>(dlsym(sdl2, "SDL_RenderSetIntegerScale"));
    void *window = get_window();
    if (renderer_of && whole_steps && window)
        if (void *renderer = renderer_of(window)) whole_steps(renderer, 1);
    dlclose(sdl2);
#endif
}

bool driver_shows_a_window(const char *name) {
    // Drivers that draw nowhere (offscreen, dummy), into a file (disk), or as
    // letters on a terminal (caca, aalib: the classic SDL 1.2 falls back to
    // them when there is no display, and the game then waits unseen).
    static const char *const kWindowless[] = {"offscreen", "dummy", "disk", "caca", "aalib"};
    for (const char *w : kWindowless)
        if (strcmp(name, w) == 0) return false;
    return true;
}

bool video_driver_shows_nothing(char *why, size_t why_size) {
    char name[64] = "";
    if (!SDL_VideoDriverName(name, sizeof name)) return false;
    if (driver_shows_a_window(name)) return false;
    const char *asked = getenv("SDL_VIDEODRIVER");
    if (asked && strstr(asked, name)) return false;
    const char *display = getenv("DISPLAY");
    snprintf(why, why_size,
             "no display: no window system answered (DISPLAY is %s%s%s); SDL_VIDEODRIVER=%s runs without one\n",
             display ? "\"" : "unset", display ? display : "", display ? "\"" : "", name);
    return true;
}

int window_scale_for(int w, int h) {
    // Room for the window's title bar and frame.
    constexpr int kSpareW = 32, kSpareH = 64;
    int scale = 1;
    for (int s = 2; s <= 16; ++s)
        if (640 * s + kSpareW <= w && 480 * s + kSpareH <= h) scale = s;
    return scale;
}

int choose_window_scale() {
    char name[64] = "";
    if (!SDL_VideoDriverName(name, sizeof name) || strcmp(name, "offscreen") == 0 || strcmp(name, "dummy") == 0)
        return 1;
    if (const char *own = getenv("SDL12COMPAT_WINDOW_SCALING")) {
        int s = atoi(own);
        return s > 0 ? s : 1;
    }
    // The desktop's usable area (without panels) comes from the SDL 2 library
    // underneath the compatibility layer; the whole desktop where it cannot.
    int w = 0, h = 0;
#ifdef KERBWICK_UNDER_COMPAT_LAYER
    if (void *sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
        struct Rect2 { int x, y, w, h; } r = {0, 0, 0, 0};
        using UsableBounds = int (*)(int, Rect2 *);
        auto usable = reinterpret_cast<UsableBounds>(dlsym(sdl2, "SDL_GetDisplayUsableBounds"));
        if (usable && usable(0, &r) == 0) {
            w = r.w;
            h = r.h;
        }
        dlclose(sdl2);
    }
#elif !defined(__EMSCRIPTEN__)
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        w = usable.w;
        h = usable.h;
    }
#endif
    if (w <= 0 || h <= 0) {
        const SDL_VideoInfo *info = SDL_GetVideoInfo();
        if (info) {
            w = info->current_w;
            h = info->current_h;
        }
    }
    int scale = window_scale_for(w, h);
    char text[16];
    snprintf(text, sizeof text, "%d", scale);
    sys::set_env("SDL12COMPAT_WINDOW_SCALING", text, false);
    return scale;
}

void install_end_handlers() {
    sys::on_end_request(on_end_request_from_outside);
#ifdef KERBWICK_UNDER_COMPAT_LAYER

    // The X library SDL talks through, when it does: its fatal-error exit
    // would run SDL's clean-up on a dead connection. Kept loaded to the end,
    // as SDL would otherwise unload it before the last checks of the process.
    if (void *x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
        using IOHandler = int (*)(void *);
        using SetIOHandler = IOHandler (*)(IOHandler);
        auto set = reinterpret_cast<SetIOHandler>(dlsym(x11, "XSetIOErrorHandler"));
        if (set) set(on_display_lost);
    }
#endif
}

SDL_Surface *plat_open_window(const char *caption, SDL_Surface *icon, int w, int h) {
    prepare_presentation();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) < 0) {
        sys::report("Unable to initialize SDL: %s\n", SDL_GetError());
        return nullptr;
    }
    atexit(SDL_Quit);
    // A window nobody can see would wait at a title for ever.
    char why[256];
    if (video_driver_shows_nothing(why, sizeof why)) {
        sys::report("%s", why);
        return nullptr;
    }
    choose_window_scale();
    SDL_WM_SetCaption(caption, nullptr);
    if (icon) SDL_WM_SetIcon(icon, nullptr);
    SDL_Surface *screen = SDL_SetVideoMode(w, h, 32, SDL_DOUBLEBUF);
    if (!screen) {
        sys::report("Unable to set video mode: %s\n", SDL_GetError());
        return nullptr;
    }
    open_presentation(screen);
    install_end_handlers();
    // Started from Explorer, the game's console window would only stand
    // behind the game's own.
    sys::leave_console();
    return screen;
}

SDL_Surface *plat_display_format(SDL_Surface *picture) { return picture ? SDL_DisplayFormat(picture) : nullptr; }
