#include "city/signs.h"

#include "city/city_tables.h"
#include "shell/assets.h"

// Paints every sign text of a city onto one background image. The route-map
// names use the plain text font, every other sign the bold sign font.
void DrawBnames(SDL_Surface *target, SDL_Rect src, TTF_Font *sign_font, TTF_Font *map_font,
                SDL_Color colour, int city) {
    if (city < 0 || city >= CITY_COUNT) return;
    const SignText *signs = kSignTables[city];
    for (int i = 0; i < kSignCounts[city]; ++i) {
        TTF_Font *font = signs[i].font == ROUTE_MAP_FONT ? map_font : sign_font;
        my_rendertext(target, src, font, colour, signs[i].x, signs[i].y, signs[i].text);
    }
}

// Once per freshly loaded pair of backgrounds: black signs by day, blue by night.
void sign_phase(GameState &g) {
    if (g.signs_dirty != 1) return;
    DrawBnames(g.bg_day(), g.full_rect, g.sign_font, g.text_font, g.black, g.city);
    DrawBnames(g.bg_night(), g.full_rect, g.sign_font, g.text_font, g.night_sign_blue, g.city);
    g.signs_dirty = 0;
}
