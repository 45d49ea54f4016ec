#include "fonts.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

namespace art {

Fonts::Fonts(const std::string &ttf_path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::printf("TTF_Init: %s\n", TTF_GetError());
        std::exit(1);
    }
    TTF_Font *t = TTF_OpenFont(ttf_path.c_str(), 16);
    TTF_Font *s = TTF_OpenFont(ttf_path.c_str(), 18);
    if (!t || !s) {
        std::printf("cannot open %s: %s\n", ttf_path.c_str(), TTF_GetError());
        std::exit(1);
    }
    TTF_SetFontStyle(s, TTF_STYLE_BOLD);
    text_ = t;
    sign_ = s;
}

Fonts::~Fonts() {
    TTF_CloseFont(static_cast<TTF_Font *>(text_));
    TTF_CloseFont(static_cast<TTF_Font *>(sign_));
}

static TextSize measure(void *font, const char *s) {
    int w = 0, h = 0;
    TTF_SizeText(static_cast<TTF_Font *>(font), s, &w, &h);
    return {w, h};
}

TextSize Fonts::sign(const char *s) const { return measure(sign_, s); }
TextSize Fonts::text(const char *s) const { return measure(text_, s); }

}  // namespace art
