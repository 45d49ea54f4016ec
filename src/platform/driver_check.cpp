// A window nobody can see would wait at a title for ever: the video drivers
// that show the player nothing.
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
