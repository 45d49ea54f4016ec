// Walkers keep coming: the whole game loop, headless, for 20,000 passes of
// 20 ms, with the player standing, then walking to and fro.
#include "headless.h"
#include "loop/main_loop.h"

#include <gtest/gtest.h>

namespace {

TEST(WalkersKeepComing, TwentyThousandPassesOfTwentyMilliseconds) {
    headless::install();
    headless::queue_key(SDLK_RETURN);  // the title screen
    static GameState g;
    ASSERT_EQ(game_startup(g, 7), 0);

    int setoffs[2] = {0, 0};  // [0] from the right, [1] from the left
    int last_setoff = 0, longest_wait = 0;
    const int passes = 20000;
    for (int pass = 1; pass <= passes; ++pass) {
        if (pass > 5000 && pass % 1200 == 0) headless::queue_key((pass / 1200) % 2 ? SDLK_LEFT : SDLK_RIGHT);
        g.alcohol = 10;  // keep the game from being lost on the way
        int was_active = g.walker_active;
        ASSERT_TRUE(run_pass(g)) << "pass " << pass;
        if (was_active == 0 && g.walker_active == 1) {
            ++setoffs[g.walker_side > 5 ? 1 : 0];
            if (pass - last_setoff > longest_wait) longest_wait = pass - last_setoff;
            last_setoff = pass;
        }
    }
    if (passes - last_setoff > longest_wait) longest_wait = passes - last_setoff;
    // About one walker every 300 passes; none may stay on the street for ever.
    EXPECT_GE(setoffs[0], 10);
    EXPECT_GE(setoffs[1], 10);
    EXPECT_LT(longest_wait, 3000);
    RecordProperty("from_right", setoffs[0]);
    RecordProperty("from_left", setoffs[1]);
    RecordProperty("longest_wait", longest_wait);
}

}  // namespace
