// The window's own presentation: the enlargement by whole factors and the
// search for the rows that changed, on small pictures in memory.
#include "platform/present.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kUntouched = 0xDEADBEEF;

TEST(Present, TheLargestWholeScaleThatFits) {
    struct Case {
        int w, h, want;
    } cases[] = {
        {640, 480, 1},   {1280, 960, 2},  {1920, 1080, 2},  // fullscreen on a 1080p screen: 1280x960
        {1920, 1440, 3}, {2560, 1920, 4}, {3840, 2160, 4}, {1279, 960, 1},
        {600, 400, 1},  // smaller than the picture: never below 1
    };
    for (const Case &c : cases) EXPECT_EQ(present::scale_for(c.w, c.h), c.want) << c.w << "x" << c.h;
}

// Every pixel of the enlarged band is the source pixel it covers, found from
// the destination's side; nothing outside the band's squares is written.
TEST(Present, EnlargingCopiesEachPixelIntoAWholeSquare) {
    const int sw = 13, sh = 9;
    std::vector<uint32_t> src(sw * sh);
    for (int i = 0; i < sw * sh; ++i) src[i] = 0x010000u * i + 0x37u;
    struct Case {
        present::Band band;
        int scale, ox, oy;
    } cases[] = {
        {{0, sh, 0, sw}, 1, 0, 0}, {{0, sh, 0, sw}, 2, 0, 0}, {{0, sh, 0, sw}, 3, 5, 2},
        {{2, 5, 3, 11}, 4, 1, 3},  {{8, 9, 12, 13}, 5, 0, 0}, {{4, 4, 0, sw}, 2, 0, 0},  // an empty band
        {{1, 7, 2, 9}, 3, 1, 0},   {{3, 4, 5, 8}, 3, 0, 4},  // 3x by fours, and what is left of a row
    };
    for (const Case &c : cases) {
        const int dw = sw * c.scale + c.ox + 2, dh = sh * c.scale + c.oy + 2;
        std::vector<uint32_t> dst(dw * dh, kUntouched);
        present::enlarge(src.data(), sw, dst.data(), dw, c.band, c.scale, c.ox, c.oy);
        for (int Y = 0; Y < dh; ++Y)
            for (int X = 0; X < dw; ++X) {
                int x = (X - c.ox) / c.scale, y = (Y - c.oy) / c.scale;
                bool inside = X >= c.ox && Y >= c.oy && x >= c.band.x0 && x < c.band.x1 && y >= c.band.y0 &&
                              y < c.band.y1;
                uint32_t want = inside ? src[y * sw + x] : kUntouched;
                ASSERT_EQ(dst[Y * dw + X], want) << "scale " << c.scale << " at " << X << "," << Y;
            }
    }
}

// The bands hold every changed pixel, and no row that did not change unless
// it lies between changes closer than the gap.
TEST(Present, ChangedRowsAreFoundAndGathered) {
    const int w = 40, h = 30;
    struct Change {
        int x, y;
    };
    struct Case {
        const char *what;
        std::vector<Change> changes;
        std::vector<present::Band> want;
    } cases[] = {
        {"nothing changed", {}, {}},
        {"one pixel", {{7, 12}}, {{12, 13, 7, 8}}},
        {"the first and last pixel of the picture", {{0, 0}, {39, 29}}, {{0, 1, 0, 1}, {29, 30, 39, 40}}},
        {"three unchanged rows between: one band", {{5, 10}, {20, 14}}, {{10, 15, 5, 21}}},
        {"four unchanged rows between: two bands", {{5, 10}, {20, 15}}, {{10, 11, 5, 6}, {15, 16, 20, 21}}},
        {"a row changed at both ends", {{1, 3}, {38, 3}}, {{3, 4, 1, 39}}},
    };
    for (const Case &c : cases) {
        std::vector<uint32_t> shown(w * h, 0x102030), now = shown;
        for (const Change &ch : c.changes) now[ch.y * w + ch.x] = 0xFFFFFF;
        std::vector<present::Band> got = present::changed_bands(now.data(), w, shown.data(), w, w, h, 4);
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].y0, c.want[i].y0) << c.what;
            EXPECT_EQ(got[i].y1, c.want[i].y1) << c.what;
            EXPECT_EQ(got[i].x0, c.want[i].x0) << c.what;
            EXPECT_EQ(got[i].x1, c.want[i].x1) << c.what;
        }
    }
}

// Changes all over the picture: the bands are joined down to the limit and
// still cover every change, in order, without overlapping.
TEST(Present, ManyScatteredChangesAreJoinedButAllCovered) {
    const int w = 64, h = 200;
    std::vector<uint32_t> shown(w * h, 0), now = shown;
    uint32_t r = 12345;
    std::vector<std::pair<int, int>> changed;
    for (int i = 0; i < 60; ++i) {
        r = r * 1103515245u + 12345u;
        int x = (r >> 8) % w, y = (r >> 20) % h;
        now[y * w + x] = 1;
        changed.push_back({x, y});
    }
    for (size_t limit : {1u, 5u, 16u}) {
        std::vector<present::Band> bands = present::changed_bands(now.data(), w, shown.data(), w, w, h, 2, limit);
        EXPECT_LE(bands.size(), limit);
        for (size_t i = 1; i < bands.size(); ++i) EXPECT_LE(bands[i - 1].y1, bands[i].y0);
        for (auto [x, y] : changed) {
            bool covered = false;
            for (const present::Band &b : bands) covered |= y >= b.y0 && y < b.y1 && x >= b.x0 && x < b.x1;
            EXPECT_TRUE(covered) << x << "," << y << " with at most " << limit << " bands";
        }
    }
}

}  // namespace
