// Putting the game's 640x480 picture into the window, enlarged by a whole
// factor, pixel for pixel (nearest neighbour), centred with black borders
// when the window is larger than the enlargement (fullscreen).
//
// The compatibility layer under the game (SDL 1.2 over SDL 2) presents every
// frame by clearing a window-sized buffer, scaling the whole picture into it
// and sending the whole window to the display: at 2x to 4x that costs more
// than the game itself. So, where the layer runs on X11 with its software
// framebuffer (the game's default), the game writes into that framebuffer
// itself: only the rows that changed since the last frame are enlarged and
// sent. Everywhere else (another video driver, another renderer or scale
// method chosen by the player, a real SDL 1.2) SDL_Flip presents as before.
//
// On X11 the enlarging and the sending (the X server takes the rows while
// the game waits) are done by a thread of their own, during the pass's wait:
// frame() only finds and copies the changed rows. present.cpp says who may
// touch what when (the Sender).
#pragma once

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace present {

// Pure helpers, tested on their own.

// The largest whole scale of 640x480 that fits a w x h window; at least 1.
int scale_for(int w, int h);

// A stretch of rows [y0, y1) whose pixels [x0, x1) hold every change in it.
struct Band {
    int y0, y1, x0, x1;
};

// The rows of `now` that differ from `shown` (both w x h, pitches in pixels),
// gathered into bands: changed rows with fewer than `gap` unchanged rows
// between them share a band. At
// most `max_bands`; past that, neighbouring bands are joined.
std::vector<Band> changed_bands(const uint32_t *now, int now_pitch, const uint32_t *shown, int shown_pitch, int w,
                                int h, int gap = 4, size_t max_bands = 16);

// Writes the pixels [x0, x1) x [y0, y1) of `src` into `dst`, each one as a
// scale x scale square, the square of (x, y) at (ox + x * scale, oy + y * scale).
void enlarge(const uint32_t *src, int src_pitch, uint32_t *dst, int dst_pitch, const Band &b, int scale, int ox,
             int oy);

// The window.

// After the video mode is set: takes over presenting when the window allows
// it (see above). Returns whether it did.
bool open(SDL_Surface *screen);
bool active();
// Presents the screen: the changed rows, or everything after the window
// changed size or was uncovered.
void frame(SDL_Surface *screen);
// Shows the last frame again, whole, if the window changed size or was
// uncovered since (a modal screen waits without presenting).
void refresh();
// Returns when the last frame has been sent: call it before fetching the
// window's events or changing the window (fullscreen).
void settle();
// The display is lost: on the thread that sends the frames, hands `end` (the
// process's end) to the main thread, which does it when it next waits for
// that thread; never returns there. Elsewhere returns at once.
void leave_to_main_thread(void (*end)());
// What the last frames cost: rows of the picture sent, frames sent.
struct Counts {
    uint64_t frames = 0, rows = 0, full = 0;
};
Counts counts();

}  // namespace present
