// Start-up, one pass of the main loop with its 28 phases, and shutdown.
#pragma once

#include "loop/game_start.h"
#include "record/game_state.h"

#include <string>

// What the title may offer: a saved game (what it holds, for the title's
// line), or no title at all (`straight`: the saved game is continued at
// once), and the screens its menu opens. `continued` says whether the game
// was continued; then no second of black was shown, and the caller puts the
// saved game in place (the one the title offers last, which a game chosen in
// the kept games has become).
struct StartChoice {
    std::string offer;
    bool straight = false;
    bool continued = false;
    // What the title says over the sky about the kept games (the save folder
    // cannot be written; the last game plays in another window), or "".
    std::string notice;
    TitleScreens screens;
};

// Everything up to the main loop: libraries, window, fonts, images, the
// title screen and one second of black. Returns 0, or the program's result
// when the game cannot start.
int game_startup(GameState &g, unsigned seed, StartChoice *choice = nullptr);

// One pass. Returns false once the loop has ended (the quit test found a
// request); then the program returns game_shutdown().
bool run_pass(GameState &g);

// Free every picture and both fonts; the program's result.
int game_shutdown(GameState &g);

// The seconds of black that rules asked for, one after the other; the main
// loop calls it after each phase that may ask (and so must anyone who runs
// such a rule outside the loop, such as a test that loads a city).
void show_black_seconds(GameState &g);

// Phase 4 and phase 28.
void frame_time_phase(GameState &g);
void event_drain_phase(GameState &g);
