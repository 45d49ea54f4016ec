// Building signs painted onto the city backgrounds once per load.
#pragma once

#include "record/game_state.h"

void DrawBnames(SDL_Surface *target, SDL_Rect src, TTF_Font *sign_font, TTF_Font *map_font,
                SDL_Color colour, int city);
// Phase 14: the current city's signs painted onto both its backgrounds
// (paint_signs) when signs_dirty says they are fresh, and signs_dirty, a play
// field, lowered (signs_painted): kept on purpose (docs/kept-on-purpose.md).
void sign_phase(GameState &g);
void paint_signs(const PlayState &play, const Pictures &pics);
void signs_painted(PlayState &play);
