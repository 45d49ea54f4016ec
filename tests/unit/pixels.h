// Small pixel helpers for tests that look at what was painted.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <utility>
#include <vector>

namespace pixels {

// A plain 32-bit surface filled with one colour.
inline SDL_Surface *plain(int w, int h, Uint32 fill) {
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (s) SDL_FillRect(s, nullptr, fill);
    return s;
}

// A 32-bit surface's pixel value (the surfaces here are all 32-bit).
inline Uint32 at(SDL_Surface *s, int x, int y) {
    const Uint8 *row = static_cast<const Uint8 *>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const Uint32 *>(row)[x];
}

// Every pixel of `s` whose value is not `background`.
inline std::vector<std::pair<int, int>> ink(SDL_Surface *s, Uint32 background) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (at(s, x, y) != background) out.emplace_back(x, y);
    return out;
}

// The box a text rendered with its top-left corner at (x, y) covers.
inline SDL_Rect text_box(TTF_Font *font, int x, int y, const char *text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text, &w, &h);
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                    static_cast<Uint16>(h)};
}

inline bool inside(const SDL_Rect &r, int x, int y, int slack = 0) {
    return x >= r.x - slack && x < r.x + r.w + slack && y >= r.y - slack && y < r.y + r.h + slack;
}

// Pixels of `a` in `area` that differ from `b` at the same place offset by (bx, by).
inline int differing(SDL_Surface *a, SDL_Rect area, SDL_Surface *b, int bx, int by) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (at(a, x, y) != at(b, x - area.x + bx, y - area.y + by)) ++n;
    return n;
}

}  // namespace pixels
