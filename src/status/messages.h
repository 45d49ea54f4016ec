// Modal message windows: the two offers and the two scripted events.
#pragma once

#include "record/game_state.h"

int ingamemenu(SDL_Surface *screen, SDL_Surface *panel, SDL_Rect src, TTF_Font *font, SDL_Color colour,
               const char *title, const char *line1, const char *line2, const char *line3,
               const char *line4, const char *price_text, int kind, int price, int money);
void message_phase(GameState &g);
