// Building signs painted onto the city backgrounds once per load.
#pragma once

#include "shell/game_state.h"

void DrawBnames(SDL_Surface *target, SDL_Rect src, TTF_Font *sign_font, TTF_Font *map_font,
                SDL_Color colour, int city);
void sign_phase(GameState &g);
