#include "city/signs.h"

void DrawBnames(SDL_Surface *, SDL_Rect, TTF_Font *, TTF_Font *, SDL_Color, int) {}
void sign_phase(GameState &) {}
