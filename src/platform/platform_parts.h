// What the platform layer's own files share and nothing above them uses:
// the window's events, the end flag, and the library
// look-ups of the back-end file (sdl_backend.cpp).
#pragma once

#include "platform/gamepad.h"
#include "platform/platform.h"

// The one way events come from the window, for the game's screens and for a
// replay's viewer alike (events.cpp): F11 and Alt+Enter are the window's own
// (fullscreen) and reach nobody; a controller's press is a key, its
// releases and a stick resting reach nobody; everything else as the game
// names it. 1 and the event, or 0 when the queue is empty.
int next_window_event(GameEvent &out);
bool is_window_key(const SDL_Event &ev);
// What the controllers' events told so far.
pad::State &window_pads();

// The end asked for (a close request, a signal, a screen that waited for
// ever): the flag plat_request_end sets (end_request.cpp).
bool end_flag();

// F11 or Alt+Enter: the window to fullscreen and back (fullscreen.cpp).
void sdl_toggle_fullscreen();

// The back-end file's workarounds (sdl_backend.cpp). Under Debian's SDL 1.2
// compatibility layer they reach the SDL 2 library underneath it and the X
// library, which SDL 1.2 does not name; on SDL 2 itself they ask SDL 2.
namespace backend {
// The desktop's usable area (without panels); false where it cannot say.
bool usable_bounds(int &w, int &h);
// Where the compatibility layer presents the picture: by whole factors only.
void whole_factor_scaling();
// A lost display calls `lost` (the X library's fatal-error exit would run
// SDL's clean-up on a dead connection).
void on_display_lost(int (*lost)(void *));
// The game's window destroyed from outside (a window manager's force-close,
// `xdotool windowclose`): the X library's errors about the window that is
// gone call `gone` and are otherwise let be (its default handler ends the
// process at once, unsaved); every other error goes to that handler as
// before.
void on_window_gone(void (*gone)());
}  // namespace backend
