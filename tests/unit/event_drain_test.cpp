// The event drain on its own: what each event does to the record.
#include "headless.h"
#include "shell/main_loop.h"
#include "shell/platform.h"

#include <gtest/gtest.h>

namespace {

TEST(EventDrain, ReleasingAKeyDoesNotStopTheWalk) {
    headless::install();
    GameState g;
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key_release(SDLK_RIGHT);
    event_drain_phase(g);
    EXPECT_EQ(g.speed_x, 130);
    EXPECT_EQ(g.moving, 1);
    headless::queue_key(SDLK_LEFT);
    headless::queue_key_release(SDLK_LEFT);
    event_drain_phase(g);
    EXPECT_EQ(g.speed_x, -80);
    EXPECT_EQ(g.moving, 1);
    EXPECT_EQ(g.quit_requested, 0);
}

TEST(EventDrain, TheWholeQueueIsTakenInOnePass) {
    headless::install();
    GameState g;
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key(SDLK_y);      // no meaning on the street
    headless::queue_key(SDLK_DOWN);
    event_drain_phase(g);
    EXPECT_EQ(g.speed_x, 0);
    EXPECT_EQ(g.anim_frame, 2);
    SDL_Event ev;
    EXPECT_EQ(plat_poll(&ev), 0);
}

}  // namespace
