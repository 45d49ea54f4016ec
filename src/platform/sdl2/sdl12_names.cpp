// SDL 1.2's window and screen calls on SDL2, for the browser and Windows
// builds (see sdl12_names.h). In the browser the page (index.html) owns what
// SDL2 would otherwise do to it: the title, the icon, the canvas's size on
// the page and full screen. On a desktop SDL2 does them.
#include "platform/sdl2/sdl12_names.h"

#include <cstring>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's hooks; each does nothing when the page does not define it.
EM_JS(void, kw_page_caption, (const char *text), {
    if (Module['onCaption']) Module['onCaption'](UTF8ToString(text));
});
EM_JS(void, kw_page_first_frame, (void), {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
});
EM_JS(int, kw_page_toggle_fullscreen, (void), {
    return Module['toggleFullscreen'] ? (Module['toggleFullscreen']() ? 1 : 0) : 0;
});
#endif

namespace {

SDL_Window *g_window = nullptr;
#ifdef __EMSCRIPTEN__
double g_flip_ms = 0;  // spent copying the picture to the canvas since last asked
#endif
SDL_Surface *g_screen = nullptr;
SDL_VideoInfo g_info;
#ifndef __EMSCRIPTEN__
SDL_Surface *g_icon = nullptr;  // set before the window opens
std::string g_caption;

// The whole scale the platform chose for the window (1 to 16).
int window_scale() {
    const char *text = SDL_getenv("SDL12COMPAT_WINDOW_SCALING");
    int s = text ? SDL_atoi(text) : 1;
    return s < 1 ? 1 : s > 16 ? 16 : s;
}
#endif

// The native screen's format: 32 bits, 0x00RRGGBB.
constexpr Uint32 kScreenFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

extern "C" {

SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    (void)bpp;
    (void)flags;
    if (g_screen && g_screen->w == width && g_screen->h == height) return g_screen;
    if (!g_window) {
#ifdef __EMSCRIPTEN__
        // No title: SDL would give it to the page's (which stays the game's name).
        g_window = SDL_CreateWindow(nullptr, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
        if (!g_window) return nullptr;
#else
        int scale = window_scale();
        g_window = SDL_CreateWindow(g_caption.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    width * scale, height * scale, 0);
        if (!g_window) return nullptr;
        if (g_icon) SDL_SetWindowIcon(g_window, g_icon);
#endif
        // SDL 1.2 has no text events: a key is a key press and its release,
        // as natively, and the browser keeps no key for typing.
        SDL_StopTextInput();
        SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
        SDL_EventState(SDL_TEXTEDITING, SDL_IGNORE);
    } else {
#ifdef __EMSCRIPTEN__
        SDL_SetWindowSize(g_window, width, height);
#else
        SDL_SetWindowSize(g_window, width * window_scale(), height * window_scale());
#endif
    }
    if (g_screen) SDL_FreeSurface(g_screen);
    g_screen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kScreenFormat);
    if (g_screen) SDL_FillRect(g_screen, nullptr, 0);
    return g_screen;
}

SDL_Surface *SDL_GetVideoSurface(void) { return g_screen; }

#ifdef __EMSCRIPTEN__
double sdl12_flip_ms_taken(void) {
    double ms = g_flip_ms;
    g_flip_ms = 0;
    return ms;
}
#endif

int SDL_Flip(SDL_Surface *screen) {
    if (!g_window || !screen) return -1;
    SDL_Surface *window = SDL_GetWindowSurface(g_window);
    if (!window) return -1;
#ifdef __EMSCRIPTEN__
    const double began = emscripten_get_now();
    if (SDL_BlitSurface(screen, nullptr, window, nullptr) < 0) return -1;
    // SDL2 hands control to the browser after every present, which costs a
    // frame several milliseconds; the game waits right after presenting, and
    // the browser shows the picture then.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    int result = SDL_UpdateWindowSurface(g_window);
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "1");
    g_flip_ms += emscripten_get_now() - began;
    static bool shown = false;
    if (!shown) {
        shown = true;
        kw_page_first_frame();
    }
    return result;
#else
    // Where the platform's own presentation does not take the window: the
    // picture enlarged as it fits, pixel for pixel, without borders.
    if (SDL_BlitScaled(screen, nullptr, window, nullptr) < 0) return -1;
    return SDL_UpdateWindowSurface(g_window);
#endif
}

SDL_Surface *SDL_DisplayFormat(SDL_Surface *surface) {
    if (!surface) return nullptr;
    SDL_Surface *converted = SDL_ConvertSurfaceFormat(surface, kScreenFormat, 0);
    if (converted) SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    return converted;
}

void SDL_WM_SetCaption(const char *title, const char *icon) {
    (void)icon;
    if (!title) return;
#ifdef __EMSCRIPTEN__
    kw_page_caption(title);
#else
    g_caption = title;
    if (g_window) SDL_SetWindowTitle(g_window, title);
#endif
}

void SDL_WM_SetIcon(SDL_Surface *icon, Uint8 *mask) {
    (void)mask;
#ifdef __EMSCRIPTEN__
    // The page's icon is the game's own 32-pixel icon, put beside it by the build.
    (void)icon;
#else
    // SDL 1.2 takes the icon before the window opens; SDL2 sets it on the window.
    if (!icon) return;
    if (g_window) {
        SDL_SetWindowIcon(g_window, icon);
        return;
    }
    if (g_icon) SDL_FreeSurface(g_icon);
    g_icon = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_ARGB8888, 0);
#endif
}

int SDL_WM_ToggleFullScreen(SDL_Surface *screen) {
    (void)screen;
#ifdef __EMSCRIPTEN__
    return kw_page_toggle_fullscreen();
#else
    // The desktop's own size, as the compatibility layer does natively; the
    // presentation centres the largest whole enlargement in it.
    if (!g_window) return 0;
    bool full = (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_SetWindowFullscreen(g_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0 ? 1 : 0;
#endif
}

char *SDL_VideoDriverName(char *namebuf, int maxlen) {
    const char *name = SDL_GetCurrentVideoDriver();
    if (!name || !namebuf || maxlen <= 0) return nullptr;
    SDL_strlcpy(namebuf, name, static_cast<size_t>(maxlen));
    return namebuf;
}

const SDL_VideoInfo *SDL_GetVideoInfo(void) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return nullptr;
    g_info.current_w = mode.w;
    g_info.current_h = mode.h;
    return &g_info;
}

SDL_Window *sdl12_names_window(void) { return g_window; }

}  // extern "C"
