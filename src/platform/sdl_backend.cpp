// The SDL 1.2 workarounds: the native build runs on Debian's SDL 1.2
// compatibility layer, and reaches the SDL 2 library underneath it (and the
// X library) for what SDL 1.2 does not say. Every dlopen of the game is
// here. The builds on SDL 2 itself (the browser, Windows) call SDL 2.
#include "platform/platform_parts.h"

#if !SDL_VERSION_ATLEAST(2, 0, 0)
#define KERBWICK_UNDER_COMPAT_LAYER 1
#include <dlfcn.h>
#endif

namespace backend {

bool usable_bounds(int &w, int &h) {
    w = h = 0;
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
    return w > 0 && h > 0;
}

void whole_factor_scaling() {
#ifdef KERBWICK_UNDER_COMPAT_LAYER
    // So that fullscreen shows the largest whole multiple, centred, with
    // black borders.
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

void on_display_lost([[maybe_unused]] int (*lost)(void *)) {
#ifdef KERBWICK_UNDER_COMPAT_LAYER
    // The X library SDL talks through, when it does. Kept loaded to the end,
    // as SDL would otherwise unload it before the last checks of the process.
    if (void *x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
        using IOHandler = int (*)(void *);
        using SetIOHandler = IOHandler (*)(IOHandler);
        auto set = reinterpret_cast<SetIOHandler>(dlsym(x11, "XSetIOErrorHandler"));
        if (set) set(lost);
    }
#endif
}

#ifdef KERBWICK_UNDER_COMPAT_LAYER
namespace {
// The head of the X library's XErrorEvent (Xlib.h), as it is laid out.
struct XErrorHead {
    int type;
    void *display;
    unsigned long resourceid;
    unsigned long serial;
    unsigned char error_code;
    unsigned char request_code;
    unsigned char minor_code;
};
using XErrorHandler = int (*)(void *, XErrorHead *);
XErrorHandler g_x_default = nullptr;
void (*g_window_gone)() = nullptr;
constexpr unsigned char kBadWindow = 3, kBadDrawable = 9;

int on_x_error(void *display, XErrorHead *error) {
    if (error && (error->error_code == kBadWindow || error->error_code == kBadDrawable)) {
        if (g_window_gone) g_window_gone();
        return 0;
    }
    return g_x_default ? g_x_default(display, error) : 0;
}
}  // namespace
#endif

void on_window_gone([[maybe_unused]] void (*gone)()) {
#ifdef KERBWICK_UNDER_COMPAT_LAYER
    if (void *x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) {
        using SetHandler = XErrorHandler (*)(XErrorHandler);
        auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetErrorHandler"));
        g_window_gone = gone;
        if (set) {
            XErrorHandler was = set(on_x_error);
            if (was != on_x_error) g_x_default = was;
        }
    }
#endif
}

}  // namespace backend
