/*
 * Opens one TTF file twice, as a text font and a sign font, and measures or rasterises strings
 * with either. The public methods forward to static helpers that take the font handle as an
 * untyped pointer. Ink boxes are computed from the same mask that callers can fetch, so the two
 * share pixel coordinates.
 */
#include "fonts.h"

#include "shell/game_fonts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace art {

Fonts::Fonts(const std::string &ttf_path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::printf("TTF_Init: %s\n", TTF_GetError());
        std::exit(1);
    }
    TTF_Font *t = open_text_font(ttf_path.c_str());
    TTF_Font *s = open_sign_font(ttf_path.c_str());
    // Either failure ends the program, so a constructed object holds two open fonts.
    if (!t || !s) {
        std::printf("cannot open %s: %s\n", ttf_path.c_str(), TTF_GetError());
        std::exit(1);
    }
    text_ = t;
    sign_ = s;
}

Fonts::~Fonts() {
    TTF_CloseFont(static_cast<TTF_Font *>(text_));
    TTF_CloseFont(static_cast<TTF_Font *>(sign_));
}

static TextSize measure(void *font, const char *s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(static_cast<TTF_Font *>(font), s, &w, &h);
    return {w, h};
}

static Mask mask(void *font, const char *s) {
    SDL_Color white{255, 255, 255, 0};
    Mask m;
    SDL_Surface *t = TTF_RenderUTF8_Solid(static_cast<TTF_Font *>(font), s, white);
    // A failed render gives a default Mask.
    if (!t) return m;
    // Solid rendering gives an 8-bit surface: 0 is the background.
    m.w = t->w;
    m.h = t->h;
    m.on.assign(static_cast<size_t>(m.w) * m.h, 0);
    SDL_LockSurface(t);
    for (int y = 0; y < t->h; ++y) {
        // Surface rows may be padded, the mask's are not: with width 5 and pitch 8, row 2 starts
        // at byte 16 here but at index 10 in the mask.
        const Uint8 *row = static_cast<const Uint8 *>(t->pixels) + y * t->pitch;
        for (int x = 0; x < t->w; ++x) m.on[y * m.w + x] = row[x] != 0;
    }
    SDL_UnlockSurface(t);
    SDL_FreeSurface(t);
    return m;
}

static Ink ink(void *font, const char *s) {
    Mask m = mask(font, s);
    // Starts inverted so the first set pixel fixes all four edges; a lone pixel at (3, 2) gives
    // {3, 2, 4, 3}, the far edges being exclusive.
    Ink box{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.at(x, y)) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
    // No pixel was set, as for a string of spaces.
    if (box.x1 < 0) return {0, 0, 0, 0};
    return box;
}

TextSize Fonts::sign(const char *s) const { return measure(sign_, s); }
Ink Fonts::sign_ink(const char *s) const { return ink(sign_, s); }
Ink Fonts::text_ink(const char *s) const { return ink(text_, s); }
Mask Fonts::sign_mask(const char *s) const { return mask(sign_, s); }
Mask Fonts::text_mask(const char *s) const { return mask(text_, s); }
TextSize Fonts::text(const char *s) const { return measure(text_, s); }

}  // namespace art
