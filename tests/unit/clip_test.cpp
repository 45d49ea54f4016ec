// The clipping rule (shell/clip.h) as a table: what a copy covers at the
// window's edges, with a frame beyond its picture, onto a clipped surface.
// Each case is also copied with SDL's own blit, whose written-back rectangle
// must agree with the rule, and with draw_image, which must paint exactly
// the rule's rectangle from the rule's part of the picture.
#include "pixels.h"
#include "shell/assets.h"
#include "shell/clip.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by argument-dependent lookup, beside ClipRect.
bool operator==(const ClipRect &a, const ClipRect &b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Lets the test library print a rectangle in a failed comparison, as (x, y, w, h). The blit test
// also streams one into its message by hand.
std::ostream &operator<<(std::ostream &o, const ClipRect &r) {
    return o << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

namespace {

// A picture whose every pixel says where it is: x in the low bits, y above.
SDL_Surface *numbered(int w, int h) {
    // The surface must hold 32 bits a pixel, since each pixel is written as one Uint32. The caller
    // frees it.
    SDL_Surface *s = pixels::plain(w, h, 0);
    // Bit 23 is set in each pixel, so even the one at (0, 0) differs from a target filled with 0.
    // With x below 4096 and y below 2048 the fields don't overlap: x 56, y 3 gives 0x803038.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch)[x] =
            0x800000u | static_cast<Uint32>(y) << 12 | static_cast<Uint32>(x);
    return s;
}

// One copy and its expected outcome. The part may reach outside the picture on any side. Where
// nothing is drawn, want_drawn still names a place, with width and height both 0, and want_part
// stays {}.
struct Case {
    const char *what;
    ClipRect part;
    int picture_w, picture_h;  // 0: no picture, only its place (clip_to_area)
    int x, y;
    ClipRect area;
    ClipRect want_drawn;
    ClipRect want_part;  // compared when something is drawn
};

const ClipRect kWindow{0, 0, 640, 480};
// Ends at 16 + 624 = 640 and 303 + 177 = 480, the window's own right and bottom edges, so only its
// left and top cut differently from kWindow.
const ClipRect kPanel{16, 303, 624, 177};

// A cut moves the place and the part together. At x -20 a 56-wide frame loses 20 columns: 36 are
// drawn at x 0, taken from column 20. A part starting at -10, -4 shifts the place from 100, 102 to
// 110, 106 and leaves 46 by 144.
const Case kCases[] = {
    {"inside", {0, 0, 56, 148}, 224, 148, 100, 102, kWindow, {100, 102, 56, 148}, {0, 0, 56, 148}},
    {"second frame", {56, 0, 56, 148}, 224, 148, 100, 102, kWindow, {100, 102, 56, 148}, {56, 0, 56, 148}},
    {"cut at the left edge", {0, 0, 56, 148}, 224, 148, -20, 102, kWindow, {0, 102, 36, 148}, {20, 0, 36, 148}},
    {"one column left", {0, 0, 56, 148}, 224, 148, -55, 102, kWindow, {0, 102, 1, 148}, {55, 0, 1, 148}},
    {"just gone left", {0, 0, 56, 148}, 224, 148, -56, 102, kWindow, {0, 102, 0, 0}, {}},
    {"far left", {0, 0, 56, 148}, 224, 148, -300, 102, kWindow, {0, 102, 0, 0}, {}},
    {"cut at the right edge", {0, 0, 56, 148}, 224, 148, 600, 102, kWindow, {600, 102, 40, 148}, {0, 0, 40, 148}},
    {"gone right", {0, 0, 56, 148}, 224, 148, 640, 102, kWindow, {640, 102, 0, 0}, {}},
    {"cut at the top", {0, 0, 56, 148}, 224, 148, 10, -30, kWindow, {10, 0, 56, 118}, {0, 30, 56, 118}},
    {"cut at the bottom", {0, 0, 56, 148}, 224, 148, 10, 400, kWindow, {10, 400, 56, 80}, {0, 0, 56, 80}},
    {"gone up, cut left", {0, 0, 56, 148}, 224, 148, -10, -200, kWindow, {0, 0, 0, 0}, {}},
    {"corner", {0, 0, 56, 148}, 224, 148, -6, -8, kWindow, {0, 0, 50, 140}, {6, 8, 50, 140}},
    {"frame past the picture's end", {56, 0, 56, 148}, 80, 148, 100, 102, kWindow, {100, 102, 24, 148},
     {56, 0, 24, 148}},
    {"frame wholly past it", {112, 0, 56, 148}, 80, 148, 100, 102, kWindow, {100, 102, 0, 0}, {}},
    {"part starting left of the picture", {-10, -4, 56, 148}, 224, 148, 100, 102, kWindow, {110, 106, 46, 144},
     {0, 0, 46, 144}},
    {"whole picture through a street-sized part", {0, 0, 8000, 480}, 80, 48, 88, 210, kWindow, {88, 210, 80, 48},
     {0, 0, 80, 48}},
    {"the same cut at the left", {0, 0, 8000, 480}, 80, 48, -30, 210, kWindow, {0, 210, 50, 48}, {30, 0, 50, 48}},
    {"part below the picture", {0, 200, 10, 10}, 80, 48, 10, 10, kWindow, {10, 10, 0, 0}, {}},
    {"onto a clipped surface", {0, 0, 64, 64}, 64, 64, 0, 300, kPanel, {16, 303, 48, 61}, {16, 3, 48, 61}},
    {"past its right and bottom", {0, 0, 64, 64}, 64, 64, 600, 450, kPanel, {600, 450, 40, 30}, {0, 0, 40, 30}},
    {"no picture: its place only", {0, 0, 124, 40}, 0, 0, -2, 110, kWindow, {0, 110, 122, 40}, {2, 0, 122, 40}},
    {"no picture, gone", {0, 0, 124, 40}, 0, 0, -200, 110, kWindow, {0, 110, 0, 0}, {}},
};

// Picks the rule by picture width: 0 means no picture, so the part is cut by the area alone and
// picture_h is not read.
Clipped run_rule(const Case &c) {
    if (c.picture_w == 0) return clip_to_area(c.part, c.x, c.y, c.area);
    return clip_copy(c.part, c.picture_w, c.picture_h, c.x, c.y, c.area);
}

// Coordinates must fit 16 bits, and width and height must not be negative, or the casts change
// them. The largest value in the table is 8000.
SDL_Rect sdl(const ClipRect &r) {
    return SDL_Rect{static_cast<Sint16>(r.x), static_cast<Sint16>(r.y), static_cast<Uint16>(r.w),
                    static_cast<Uint16>(r.h)};
}

TEST(ClippingRule, CutsAsTheTableSays) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        Clipped got = run_rule(c);
        // Compared even when nothing is drawn, because the place left behind is part of the rule:
        // "just gone left" must give (0, 102, 0, 0), not x -56.
        EXPECT_EQ(got.drawn, c.want_drawn);
        EXPECT_EQ(got.empty(), c.want_drawn.w == 0);
        if (!got.empty()) {
            EXPECT_EQ(got.part, c.want_part);
        }
    }
}

TEST(ClippingRule, AgreesWithWhatSDLsBlitWritesBack) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // A missing picture has its place only: SDL gets a picture of that size.
        int w = c.picture_w ? c.picture_w : c.part.x + c.part.w;
        int h = c.picture_w ? c.picture_h : c.part.y + c.part.h;
        SDL_Surface *picture = numbered(w, h);
        SDL_Surface *target = pixels::plain(640, 480, 0);
        SDL_Rect area = sdl(c.area);
        SDL_SetClipRect(target, &area);
        SDL_Rect part = sdl(c.part);
        SDL_Rect at = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0};
        // SDL reads only x and y of the last rectangle and writes the clipped one over it, so the
        // place has to be built anew for each case.
        SDL_BlitSurface(picture, &part, target, &at);
        Clipped rule = run_rule(c);
        EXPECT_EQ(clip_rect_of(at), rule.drawn) << "SDL wrote back " << clip_rect_of(at);
        SDL_FreeSurface(target);
        SDL_FreeSurface(picture);
    }
}

// Checks the whole target, so a pixel painted outside the rule's rectangle fails as surely as a
// missing or misplaced one inside it.
TEST(ClippingRule, DrawImagePaintsExactlyWhatTheRuleGives) {
    for (const Case &c : kCases) {
        if (c.picture_w == 0) continue;  // nothing to draw without a picture
        SCOPED_TRACE(c.what);
        SDL_Surface *picture = numbered(c.picture_w, c.picture_h);
        SDL_Surface *target = pixels::plain(640, 480, 0);
        SDL_Rect area = sdl(c.area);
        SDL_SetClipRect(target, &area);
        SDL_Rect part = sdl(c.part);
        draw_image(picture, &part, target, c.x, c.y);
        Clipped rule = run_rule(c);
        int wrong = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // The right and bottom edges are exclusive. With an empty rectangle no pixel is
                // inside, and the whole target must still be 0.
                bool in = x >= rule.drawn.x && x < rule.drawn.x + rule.drawn.w && y >= rule.drawn.y &&
                          y < rule.drawn.y + rule.drawn.h;
                // Walks back from the target to the picture: for "cut at the left edge", target
                // (5, 102) must show picture pixel (20 + 5 - 0, 0 + 102 - 102), which is (25, 0).
                Uint32 want = in ? pixels::at(picture, rule.part.x + x - rule.drawn.x, rule.part.y + y - rule.drawn.y)
                                 : 0u;
                // Counted rather than asserted one by one, so a bad case gives one failure instead
                // of up to 307200.
                if (pixels::at(target, x, y) != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(target);
        SDL_FreeSurface(picture);
    }
}

}  // namespace
