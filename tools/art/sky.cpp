/*
 * Paints one period of a sky, half the final width, and copies it twice side by side, so a scroll
 * of that length comes back to the same picture. Each scene is layered back to front: the gradient
 * covers the background, then come clouds, stars, moon, sun or aurora, and the skyline goes last
 * to hide what lies behind its buildings. One Rng is handed by reference through the layers, so an
 * extra draw in an early one changes those after it.
 */
#include "sky.h"

#include "layout.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

constexpr int HALF = SKY_W / 2;

// Banded gradient with a checkered step between bands, like an old palette.
void gradient(Image &im, const std::vector<Rgb> &stops) {
    int bands = static_cast<int>(stops.size());
    // Rounds up so that y / band_h stays a valid index into stops, which must not be empty. With
    // 100 rows and 8 stops a band is 13 rows, and the last band gets the 9 left over.
    int band_h = (im.h() + bands - 1) / bands;
    for (int y = 0; y < im.h(); ++y) {
        int b = y / band_h;
        int in = y % band_h;
        for (int x = 0; x < im.w(); ++x) {
            Rgb c = stops[b];
            // The last three rows of a band take the next colour on even squares, and the first
            // two rows take the previous one on odd squares.
            if (b + 1 < bands && in >= band_h - 3 && ((x + y) % 2 == 0)) c = stops[b + 1];
            if (b > 0 && in < 2 && ((x + y) % 2 == 1)) c = stops[b - 1];
            im.set(x, y, c);
        }
    }
}

// Draws something at x and at its wrapped twins within one period.
template <typename F>
void wrapped(int x, F f) {
    // The twins supply the part of a shape that crosses an edge: a cloud centred at x = 5 also
    // gets a centre at HALF + 5, whose left side shows at the right edge.
    f(x);
    f(x - HALF);
    f(x + HALF);
}

// Paint order makes the shading: the dark base first, the mid puffs over it, then the light tops.
void cloud(Image &im, int x, int y, int size, Rgb light, Rgb mid, Rgb dark) {
    wrapped(x, [&](int cx) {
        im.ellipse(cx, y + 2, size * 2, size / 2 + 2, dark);
        im.ellipse(cx - size, y, size, size / 2 + 1, mid);
        im.ellipse(cx + size / 2, y - size / 3, size, size * 2 / 3, mid);
        im.ellipse(cx + size * 3 / 2, y, size * 2 / 3, size / 2, mid);
        im.ellipse(cx + size / 3, y - size / 2, size * 2 / 3, size / 2, light);
        im.ellipse(cx - size, y - 2, size * 2 / 3, size / 3, light);
        im.rect(cx - size * 2, y + size / 2, size * 4, 2, dark);
    });
}

void stars(Image &im, Rng &rng, int count, int max_y, Rgb bright, Rgb dim) {
    for (int i = 0; i < count; ++i) {
        int x = rng.range(0, HALF - 1), y = rng.range(0, max_y);
        Rgb c = rng.chance(25) ? bright : dim;
        im.set(x, y, c);
        if (rng.chance(8)) {  // a twinkle cross
            im.set(x - 1, y, dim);
            im.set(x + 1, y, dim);
            im.set(x, y - 1, dim);
            im.set(x, y + 1, dim);
        }
    }
}

// The bite is a flat disc of back, so back has to match the sky there, and stars must be drawn
// before it. With r = 22 its centre is 15 right and 7 up, with radius 20.
void moon(Image &im, int x, int y, int r, Rgb c, Rgb shade, Rgb back) {
    im.ellipse(x, y, r, r, c);
    im.ellipse(x + r / 3, y - 2, r / 4, r / 4, shade);
    im.ellipse(x - r / 3, y + r / 3, r / 5, r / 5, shade);
    im.ellipse(x + r / 2 + 4, y - r / 3, r - 2, r - 2, back);  // crescent bite
}

// The far skyline along the bottom of the sky, seen between the houses.
void skyline(Image &im, Rng &rng, Rgb body, Rgb window, int window_percent) {
    int x = 0;
    while (x < HALF) {
        int w = rng.range(40, 120), h = rng.range(30, 110);
        int top = im.h() - h;
        // The body is cut at HALF so that no building runs over the join.
        im.rect(x, top, std::min(w, HALF - x), h, body);
        // The random offset sets how much mast shows, 8 to 24 rows; the rest of its 24 runs down
        // into the body in the same colour.
        if (rng.chance(30)) im.rect(x + w / 2 - 1, top - rng.range(8, 24), 2, 24, body);  // mast
        for (int wy = top + 6; wy < im.h() - 6; wy += 8)
            for (int wx = x + 4; wx < x + w - 4 && wx < HALF - 2; wx += 6)
                if (rng.chance(window_percent)) im.rect(wx, wy, 2, 3, window);
        x += w + rng.range(0, 30);
    }
}

}  // namespace

Image make_sky(SkyKind kind) {
    Image half(HALF, SKY_H, Rgb{0, 0, 0});
    Rng rng(static_cast<uint32_t>(kind) + 77);
    switch (kind) {
    case SKY_DAY:
        gradient(half, {{70, 130, 210}, {86, 146, 220}, {104, 162, 228}, {124, 178, 234},
                        {146, 194, 240}, {168, 208, 244}, {186, 220, 246}, {204, 230, 248}});
        for (int i = 0; i < 26; ++i)
            cloud(half, rng.range(0, HALF - 1), rng.range(20, 150), rng.range(10, 26), {255, 255, 255},
                  {232, 238, 248}, {196, 210, 232});
        skyline(half, rng, {150, 172, 200}, {170, 192, 216}, 20);
        break;
    case SKY_NIGHT:
        gradient(half, {{6, 8, 24}, {8, 12, 32}, {10, 16, 40}, {14, 22, 50}, {18, 28, 60}, {24, 36, 70}});
        stars(half, rng, 1500, SKY_H - 40, {255, 255, 230}, {150, 150, 190});
        moon(half, 1200, 60, 22, {250, 246, 210}, {220, 214, 180}, {8, 12, 32});
        skyline(half, rng, {20, 24, 44}, {200, 170, 80}, 12);
        break;
    case SKY_DUSK:
        gradient(half, {{60, 50, 120}, {100, 60, 140}, {150, 70, 140}, {200, 90, 120},
                        {236, 120, 96}, {248, 160, 90}, {252, 196, 110}, {254, 220, 140}});
        for (int i = 0; i < 18; ++i)
            cloud(half, rng.range(0, HALF - 1), rng.range(30, 140), rng.range(12, 30), {255, 200, 170},
                  {230, 140, 140}, {170, 90, 130});
        half.ellipse(2400, 200, 30, 30, {255, 236, 160});
        skyline(half, rng, {90, 60, 110}, {250, 210, 120}, 10);
        break;
    case SKY_AURORA:
        gradient(half, {{4, 10, 20}, {6, 18, 30}, {8, 26, 40}, {12, 34, 50}, {16, 40, 56}, {20, 44, 60}});
        stars(half, rng, 1100, SKY_H - 40, {230, 255, 250}, {120, 160, 160});
        for (int band = 0; band < 3; ++band) {
            Rgb c = band == 0 ? Rgb{60, 200, 140} : band == 1 ? Rgb{40, 150, 120} : Rgb{90, 90, 170};
            for (int x = 0; x < HALF; ++x) {
                // whole waves per period, so the band meets itself at the wrap
                double t = 2.0 * M_PI * x / HALF;
                int y = 50 + band * 22 + static_cast<int>(14 * std::sin(t * (5 + band)) + 6 * std::sin(t * 13));
                // The length swings between 10 and 26 rows. Its upper half is solid and the lower
                // half checkered, which makes the band fade downwards.
                int len = 10 + static_cast<int>(8 * (1 + std::sin(t * 7 + band)));
                for (int i = 0; i < len; i += 1)
                    if ((x + i) % 2 == 0 || i < len / 2) half.set(x, y + i, c);
            }
        }
        skyline(half, rng, {14, 26, 36}, {130, 220, 200}, 10);
        break;
    }
    // Two copies of HALF fill the width just when SKY_W is even; an odd width would leave a black
    // last column.
    Image sky(SKY_W, SKY_H, Rgb{0, 0, 0});
    sky.blit(half, 0, 0);
    sky.blit(half, HALF, 0);
    return sky;
}

}  // namespace art
