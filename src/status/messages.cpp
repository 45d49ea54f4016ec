#include "status/messages.h"

int ingamemenu(SDL_Surface *, SDL_Surface *, SDL_Rect, TTF_Font *, SDL_Color, const char *, const char *,
               const char *, const char *, const char *, const char *, int, int, int) {
    return 0;
}
void message_phase(GameState &) {}
