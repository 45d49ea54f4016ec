// The end of the program asked for from outside the main loop's event
// drain: a close request on any screen, a signal, a screen that waited for
// ever; and the display lost, which ends the process at once.
#include "platform/platform_parts.h"
#include "platform/present.h"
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
// the game's last words (its save) first. Met by the thread that sends the
// frames, the main thread does it (present.h), never two threads at once.
[[noreturn]] void display_lost_end() {
    if (g_last_words) g_last_words();
    sys::exit_now("lost the connection to the display; the game ends\n", 1);
}
int on_display_lost(void *) {
    present::leave_to_main_thread(display_lost_end);
    display_lost_end();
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
