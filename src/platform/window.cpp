// The window: the SDL variables SDL_Init reads, SDL_Init, the scale, the
// caption and icon, the video mode and the presentation.
#include "platform/platform_parts.h"
#include "platform/present.h"
#include "platform/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool g_start_fullscreen = false;
}
void plat_start_fullscreen(bool on) { g_start_fullscreen = on; }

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
    // The compatibility layer presents: let it scale by whole factors only.
    backend::whole_factor_scaling();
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
    // The desktop's usable area (without panels); the whole desktop where
    // the back-end cannot say.
    int w = 0, h = 0;
    if (!backend::usable_bounds(w, h)) {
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
    if (g_start_fullscreen) sdl_toggle_fullscreen();
    install_end_handlers();
    // Started from Explorer, the game's console window would only stand
    // behind the game's own.
    sys::leave_console();
    return screen;
}

