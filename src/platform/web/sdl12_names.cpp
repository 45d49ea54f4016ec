// SDL 1.2's window and screen calls on SDL2, for the browser build (see
// sdl12_names.h). The page (index.html) owns what SDL2 would otherwise do to
// it: the title, the icon, the canvas's size on the page and full screen.
#include "platform/web/sdl12_names.h"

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
#else
static void kw_page_caption(const char *) {}
static int kw_page_toggle_fullscreen() { return 0; }
static void kw_page_first_frame() {}
#endif

namespace {

SDL_Window *g_window = nullptr;
SDL_Surface *g_screen = nullptr;
SDL_VideoInfo g_info;

// The native screen's format: 32 bits, 0x00RRGGBB.
constexpr Uint32 kScreenFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

extern "C" {

SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    (void)bpp;
    (void)flags;
    if (g_screen && g_screen->w == width && g_screen->h == height) return g_screen;
    if (!g_window) {
        g_window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
        if (!g_window) return nullptr;
        // SDL 1.2 has no text events: a key is a key press and its release,
        // as natively, and the browser keeps no key for typing.
        SDL_StopTextInput();
        SDL_EventState(SDL_TEXTINPUT, SDL_IGNORE);
        SDL_EventState(SDL_TEXTEDITING, SDL_IGNORE);
    } else {
        SDL_SetWindowSize(g_window, width, height);
    }
    if (g_screen) SDL_FreeSurface(g_screen);
    g_screen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kScreenFormat);
    if (g_screen) SDL_FillRect(g_screen, nullptr, 0);
    return g_screen;
}

SDL_Surface *SDL_GetVideoSurface(void) { return g_screen; }

int SDL_Flip(SDL_Surface *screen) {
    if (!g_window || !screen) return -1;
    SDL_Surface *window = SDL_GetWindowSurface(g_window);
    if (!window) return -1;
    if (SDL_BlitSurface(screen, nullptr, window, nullptr) < 0) return -1;
    // SDL2 hands control to the browser after every present, which costs a
    // frame several milliseconds; the game waits right after presenting, and
    // the browser shows the picture then.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    int result = SDL_UpdateWindowSurface(g_window);
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "1");
    static bool shown = false;
    if (!shown) {
        shown = true;
        kw_page_first_frame();
    }
    return result;
}

SDL_Surface *SDL_DisplayFormat(SDL_Surface *surface) {
    if (!surface) return nullptr;
    SDL_Surface *converted = SDL_ConvertSurfaceFormat(surface, kScreenFormat, 0);
    if (converted) SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    return converted;
}

void SDL_WM_SetCaption(const char *title, const char *icon) {
    (void)icon;
    if (title) kw_page_caption(title);
}

void SDL_WM_SetIcon(SDL_Surface *icon, Uint8 *mask) {
    // The page's icon is the game's own 32-pixel icon, put beside it by the build.
    (void)icon;
    (void)mask;
}

int SDL_WM_ToggleFullScreen(SDL_Surface *screen) {
    (void)screen;
    return kw_page_toggle_fullscreen();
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

}  // extern "C"
