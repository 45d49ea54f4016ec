// Placing items on the street and the pick-up tests.
#include "pickups/pickups.h"
#include "tables/random.h"

#include <gtest/gtest.h>

namespace {

// The first draw decides unless it is 80 or less; only then does the window
// (compared with the distance itself) apply.
TEST(RandomizeItem, FirstLongDrawIsTakenElseTheWindowRules) {
    struct Case {
        int range, window_left, window_width;
    } cases[] = {
        {400, 200, 50},      // short street: many short first draws
        {9000, 3000, 640},   // a city street with the camera in the middle
        {9000, 0, 640},      // camera at the left end
    };
    for (const Case &c : cases) {
        int taken_outside_window = 0, redrawn = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            game_srand(seed);
            // Seeding again with the same seed makes this the first number randomize_item draws,
            // so the test knows which way it must go. With range 400 it runs from -100 to 299.
            int first = game_rand() % c.range - 100;
            game_srand(seed);
            // Items are placed at negative offsets, so the sign is turned to get the distance.
            int d = -randomize_item(c.range, c.window_left, c.window_width);
            SCOPED_TRACE(testing::Message() << "range " << c.range << " seed " << seed);
            // Both ways must keep these bounds, even where the window itself starts at 0.
            EXPECT_GT(d, 80);
            EXPECT_LE(d, c.range - 101);
            if (first > 80) {
                EXPECT_EQ(d, first);
                if (d < c.window_left || d > c.window_left + c.window_width) ++taken_outside_window;
            } else {
                ++redrawn;
                EXPECT_GE(d, c.window_left);
                EXPECT_LE(d, c.window_left + c.window_width);
            }
        }
        // Both ways were exercised.
        EXPECT_GT(taken_outside_window, 0) << c.range;
        // On the short street 181 of the 400 remainders (0 to 180) give a first draw of 80 or
        // less, so redraws are plentiful; on 9000 only about one in fifty does, so none is
        // demanded.
        if (c.range == 400) {
            EXPECT_GT(redrawn, 0);
        }
    }
}

TEST(HitTests, SmallestItemStrictlyInsideTheSpanWhileFacingDown) {
    // `want` is the item's number counted from 1, or 0 for no hit. An item's point is base + p:
    // 9000 - 950 = 8050 lies between 8000 and 8124, while -1000 and -876 land exactly on the edges
    // and miss. Where two are inside, the number decides and not the place: item 2 at 8050 beats
    // item 4 at 8040.
    struct Case {
        const char *what;
        int base;
        int p[6];
        int left, right, frame, want;
    } cases[] = {
        {"nothing in the span", 9000, {-100, -200, -300, -400, -500, -600}, 8000, 8124, 2, 0},
        {"one inside", 9000, {-100, -950, -300, -400, -500, -600}, 8000, 8124, 2, 2},
        {"the lower number wins", 9000, {-100, -950, -300, -960, -500, -600}, 8000, 8124, 2, 2},
        {"the last one", 9000, {-100, -200, -300, -400, -500, -990}, 8000, 8124, 15, 6},
        {"point on the left edge", 9000, {-1000, -200, -300, -400, -500, -600}, 8000, 8124, 2, 0},
        {"point on the right edge", 9000, {-876, -200, -300, -400, -500, -600}, 8000, 8124, 2, 0},
        {"one pixel inside each edge", 9000, {-999, -877, -300, -400, -500, -600}, 8000, 8124, 2, 1},
        {"standing over it", 9000, {-950, -200, -300, -400, -500, -600}, 8000, 8124, 1, 0},
        {"facing up over it", 9000, {-950, -200, -300, -400, -500, -600}, 8000, 8124, 3, 0},
        {"walking over it", 9000, {-950, -200, -300, -400, -500, -600}, 8000, 8124, 0, 0},
        {"housed up pose", 9000, {-950, -200, -300, -400, -500, -600}, 8000, 8124, 16, 0},
    };
    for (const Case &c : cases) {
        const int *p = c.p;
        EXPECT_EQ(coin_hit(c.base, p[0], p[1], p[2], p[3], p[4], p[5], c.left, c.right, c.frame), c.want) << c.what;
    }
}

TEST(ItemOffset, PutsTheImageFortyPixelsLeftOfItsPoint) {
    GameState g;
    g.street_length = 9000;
    g.camera_x = 2000;
    compute_item_offset(g);
    const int p = -6500;                         // street x 2500, screen x 500
    // The offset has to come to 9000 - 2000 - 40 = 6960, so that -6500 + 6960 gives 460.
    EXPECT_EQ(p + g.item_offset, 500 - 40);
}

}  // namespace
