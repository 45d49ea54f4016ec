// The title and game-over screen, and the start of a new game.
#pragma once

#include "shell/game_state.h"

constexpr int SCREEN_GAME_OVER = 0;
constexpr int SCREEN_TITLE = 1;

// Shows the title (kind 1) or game-over (kind 0) screen and returns once
// Enter or N was pressed; every other event is dropped.
void game_over_screen(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind);

bool game_is_lost(const GameState &g);
void new_game_phase(GameState &g);
