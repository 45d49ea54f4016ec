// A headless platform: SDL's dummy video driver, a fake millisecond clock that
// every wait advances instead of sleeping, and a scripted event queue.
#pragma once

#include "record/game_state.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace headless {

void install();                  // select the dummy driver and put the fake platform in place
void set_real_present(bool on);   // present with SDL_Flip (the benchmark) instead of counting only
void set_frame_ms(uint32_t ms);  // the advance of each pass's wait (20 by default)
uint32_t now_ms();
void set_now_ms(uint32_t ms);     // the fake clock reads this from now on
size_t queued();                 // events in the scripted queue not yet taken
void queue_key(SDLKey key, SDLMod mod = KMOD_NONE);
void queue_key_release(SDLKey key);
void queue_close();
void queue_focus_lost();         // the window loses the keyboard
void queue_event(const SDL_Event &ev);
void clear_queue();
// What a modal screen's idle cycle does instead of counting towards a failure.
void set_modal_idle_handler(std::function<void()> handler);
// A modal screen found the queue empty 1000 times in a row since install():
// the end of the program was requested then, so the screen closed as refused
// (freeing what it holds) and the main loop ends at its next pass.
bool modal_stuck();
unsigned presents();             // frames presented so far
unsigned fullscreen_toggles();   // times F11 or Alt+Enter reached the window

// Save a surface as PNG or BMP (by the file's ending). Returns false on failure.
bool save_screenshot(SDL_Surface *surface, const char *path);

}  // namespace headless
