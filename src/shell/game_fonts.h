// The game's two fonts, opened one way by everything that draws or measures
// the game's texts: the game, the art program (which makes room for them) and
// the tests.
#pragma once

#include <SDL_ttf.h>

constexpr int TEXT_FONT_POINTS = 16;
constexpr int SIGN_FONT_POINTS = 18;

// The texts are drawn without smoothing, one bit a pixel. Hinted for that
// (FreeType's monochrome hinting), each letter's advance is rounded the way
// its outline is, so that the letters of "Days left until next shave" stand
// evenly apart; with the ordinary hinting some advances round one way and the
// outlines the other ("Da ys", "sha ve"). The kerning table is left out: at
// 16 pixels its pairs round to whole pixels that open gaps ("t ,") rather
// than close them.
inline TTF_Font *open_text_font(const char *path) {
    TTF_Font *f = TTF_OpenFont(path, TEXT_FONT_POINTS);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_MONO);
        TTF_SetFontKerning(f, 0);
    }
    return f;
}

// The signs' bold capitals keep the library's own settings: their spacing is
// even as it is, and the boards are sized round them.
inline TTF_Font *open_sign_font(const char *path) {
    TTF_Font *f = TTF_OpenFont(path, SIGN_FONT_POINTS);
    if (f) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    return f;
}
