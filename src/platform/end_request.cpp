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

// The window destroyed from outside while the display lives: the game ends
// as after the close button, saved, at its next quit test.
volatile sig_atomic_t g_window_gone = 0;
void on_window_gone() {
    on_end_request_from_outside();
    if (!g_window_gone) {
        g_window_gone = 1;
        sys::report("the game's window was closed from outside; the game ends\n");
    }
}

}  // namespace

bool end_flag() { return g_end != 0; }

bool plat_window_gone() { return g_window_gone != 0; }

int plat_leave(int status) {
    // SDL's clean-up would destroy the window again, and the X library's
    // answer to that ends the process with status 1.
    if (g_window_gone) sys::exit_now("", status);
    return status;
}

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
    backend::on_window_gone(on_window_gone);
}
