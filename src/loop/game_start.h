// The title and game-over screen, and the start of a new game.
#pragma once

#include "shell/game_state.h"

#include <string>
#include <vector>

constexpr int SCREEN_GAME_OVER = 0;
constexpr int SCREEN_TITLE = 1;

// Shows the title (kind 1) or game-over (kind 0) screen and returns once
// Enter or N was pressed; every other event is dropped.
// What this game adds to the two screens' pictures; none of it in classic
// mode, where the screens are exactly the game's first pictures.
struct ScreenAdditions {
    bool title_keys = false;         // the title: the board with the keys on its pavement
    std::vector<std::string> story;  // game over: the lost game's story, centred under its text
    std::string continue_line;       // the title: what C continues ("C: continue - day 12, ..."), or none
    bool offered = false;            // the title: C continues a saved game (in classic mode without the line)
};
void game_over_screen(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind,
                      const ScreenAdditions &more = {});
// The screens' additions for a game in or out of classic mode.
ScreenAdditions title_additions(const GameState &g);
ScreenAdditions game_over_additions(const GameState &g);
constexpr int GAME_OVER_STORY_Y = 240, GAME_OVER_STORY_STEP = 24;

// The title with the offer of a saved game (what it holds, or empty for
// none; classic mode does not show it, but takes C all the same, so that a
// game plays and replays alike in both modes): true when the player
// continues it with C (a controller's X), false for a new game (Enter or N)
// or when the program is asked to end.
bool title_screen(GameState &g, const std::string &offer);

bool game_is_lost(const PlayState &g);
void new_game_phase(GameState &g);
