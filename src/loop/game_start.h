// The title and game-over screen, and the start of a new game.
#pragma once

#include "shell/game_state.h"

#include <string>
#include <vector>

constexpr int SCREEN_GAME_OVER = 0;
constexpr int SCREEN_TITLE = 1;

// Shows the title (kind 1) or game-over (kind 0) screen and returns once
// Enter or N was pressed; every other event is dropped.
// The game-over form may carry the story of the lost game: lines drawn
// centred under its text, from GAME_OVER_STORY_Y down.
void game_over_screen(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind,
                      const std::vector<std::string> &story = {});
constexpr int GAME_OVER_STORY_Y = 240, GAME_OVER_STORY_STEP = 24;

bool game_is_lost(const PlayState &g);
void new_game_phase(GameState &g);
