// F11 and Alt+Enter: the window to fullscreen and back.
#include "platform/platform_parts.h"
#include "platform/present.h"

void sdl_toggle_fullscreen() {
    // The window changes size: show the last picture again at once, since a
    // modal screen may not present anything for a second or more.
    SDL_Surface *screen = SDL_GetVideoSurface();
    present::settle();
    if (!screen || !SDL_WM_ToggleFullScreen(screen)) return;
    if (present::active())
        present::refresh();
    else
        SDL_Flip(screen);
}
