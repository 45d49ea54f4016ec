#include "city/signs.h"

#include "tables/city_tables.h"
#include "shell/assets.h"

// Paints every sign text of a city onto one background image. The route-map
// names use the plain text font, every other sign the bold sign font.
void DrawBnames(SDL_Surface *target, SDL_Rect src, TTF_Font *sign_font, TTF_Font *map_font,
                SDL_Color colour, int city) {
    if (city < 0 || city >= CITY_COUNT) return;
    const SignText *signs = kSignTables[city];
    for (int i = 0; i < kSignCounts[city]; ++i) {
        TTF_Font *font = signs[i].font == ROUTE_MAP_FONT ? map_font : sign_font;
        my_rendertext(target, src, font, colour, signs[i].x, signs[i].y, sign_words(signs[i]));
    }
}

void paint_signs(const PlayState &play, const Pictures &pics) {
    DrawBnames(pics.bg_day(), pics.full_rect, pics.sign_font, pics.text_font, pics.black, play.city);
    DrawBnames(pics.bg_night(), pics.full_rect, pics.sign_font, pics.text_font, pics.night_sign_blue, play.city);
}

void signs_painted(PlayState &play) { play.signs_dirty = 0; }

// Once per freshly loaded pair of backgrounds: black signs by day, blue by night.
void sign_phase(GameState &g) {
    if (g.signs_dirty != 1) return;
    paint_signs(g, g);
    signs_painted(g);  // kept on purpose: the painted signs lower a play flag
}
