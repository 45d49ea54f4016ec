// The end of the program asked for from outside the main loop's event
// drain: a close request on any screen, a signal, a screen that waited for
// ever; and the display lost, which ends the process at once.
#include "platform/platform_parts.h"
#include "platform/system.h"

#include <csignal>

namespace {

volatile sig_atomic_t g_end = 0;
volatile sig_atomic_t g_outside = 0;  // the end came from a signal
void (*g_last_words)() = nullptr;     // what is still done when the display is lost

void on_end_request_from_outside() {
    g_end = 1;
    g_outside = 1;
}

// The display is gone: nothing of the window can be freed any more (SDL's
// clean-up would wait on the dead connection for ever), so leave at once,
// the game's last words (its save) first.
int on_display_lost(void *) {
    if (g_last_words) g_last_words();
    sys::exit_now("lost the connection to the display; the game ends\n", 1);
}

}  // namespace

bool end_flag() { return g_end != 0; }

void plat_on_display_lost(void (*last_words)()) { g_last_words = last_words; }

void plat_request_end() { g_end = 1; }
bool plat_end_from_outside() { return g_outside != 0; }
void plat_clear_end_request() {
    g_end = 0;
    g_outside = 0;
    window_pads() = pad::State();
}

void install_end_handlers() {
    sys::on_end_request(on_end_request_from_outside);
    backend::on_display_lost(on_display_lost);
}
