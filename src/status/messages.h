// Modal message windows: the two offers and the two scripted events.
#pragma once

#include "record/game_state.h"
#include "tables/window_table.h"

int ingamemenu(SDL_Surface *screen, SDL_Surface *panel, SDL_Rect src, TTF_Font *font, SDL_Color colour,
               const char *title, const char *line1, const char *line2, const char *line3,
               const char *line4, const char *price_text, int kind, int price, int money);
void message_phase(GameState &g);

// A window's words, in the player's language, as ingamemenu paints them;
// all null for NO_WINDOW.
struct WindowWords {
    const char *title, *line1, *line2, *line3, *line4;
    const char *keys;  // "Y to purchase, N to quit...": offers only, else null
    const char *price;  // offers only, else null
};
WindowWords window_words(MessageWindow w);
