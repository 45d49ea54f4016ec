// kerbwick-window-shot SCRIPT OUT.png: runs a scenario script and saves the
// screen when a modal window has waited two cycles for a key (a message
// window shows bare in its first cycle and whole from the second on), then
// answers it with Escape.
#include "headless.h"
#include "scenario.h"

#include <SDL.h>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::printf("usage: %s <script> <out.png>\n", argv[0]);
        return 2;
    }
    const char *out = argv[2];
    GameState *game = nullptr;
    bool saved = false;
    int idle = 0;
    ScenarioHooks hooks;
    hooks.game = &game;
    hooks.after_startup = [&](GameState &) {
        headless::set_modal_idle_handler([&] {
            if (++idle < 2) return;
            if (!saved && game && game->screen) saved = headless::save_screenshot(game->screen, out);
            headless::queue_key(SDLK_ESCAPE);
        });
    };
    int rc = run_scenario_file(argv[1], hooks);
    if (!saved) {
        std::printf("no window waited for a key\n");
        return 1;
    }
    return rc;
}
