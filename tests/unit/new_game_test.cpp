// The new game clears the bottle count that the panel shows above five bottles.
#include "shell/assets.h"
#include "loop/game_start.h"

#include <gtest/gtest.h>

#include "pixels.h"

namespace {

TEST(NewGame, ClearsTheBottleCountBoxOnlyWhenTheGameIsLost) {
    struct Case {
        int energy, alcohol, restart;
        bool lost;
    } cases[] = {
        {0, 1, 0, false},
        {1, 0, 0, false},
        {5, 5, 1, true},  // the alcohol-death window: no game-over screen to wait for
    };
    for (const Case &c : cases) {
        GameState g;
        g.status_panel() = pixels::plain(624, 177, 0x00FFFFFF);
        g.energy = c.energy;
        g.alcohol = c.alcohol;
        g.restart_requested = c.restart;
        new_game_phase(g);
        SCOPED_TRACE(testing::Message() << c.energy << "/" << c.alcohol << "/" << c.restart);
        Uint32 inside = c.lost ? 0u : 0x00FFFFFFu;
        EXPECT_EQ(pixels::at(g.status_panel(), 498, 4), inside);
        EXPECT_EQ(pixels::at(g.status_panel(), 519, 18), inside);
        EXPECT_EQ(pixels::at(g.status_panel(), 497, 4), 0x00FFFFFFu);
        EXPECT_EQ(pixels::at(g.status_panel(), 520, 4), 0x00FFFFFFu);
        EXPECT_EQ(pixels::at(g.status_panel(), 498, 19), 0x00FFFFFFu);
        EXPECT_EQ(g.energy, c.lost ? 3 : c.energy);
        free_image(g.status_panel());
    }
}

}  // namespace
