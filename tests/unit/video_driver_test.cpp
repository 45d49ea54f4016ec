// Which of SDL's video drivers show the player a window: without a display
// the classic SDL 1.2 falls back to drawing letters on the terminal, and the
// compatibility layer to drawing nowhere; the game refuses both unless asked.
#include "platform/platform.h"

#include <gtest/gtest.h>

TEST(VideoDriver, OnlyDriversThatShowAPictureCountAsAWindow) {
    struct Case {
        const char *name;
        bool window;
    } cases[] = {
        {"x11", true},        {"wayland", true}, {"kmsdrm", true}, {"fbcon", true}, {"directfb", true},
        {"offscreen", false}, {"dummy", false},  {"disk", false},  {"caca", false}, {"aalib", false},
    };
    for (const Case &c : cases) EXPECT_EQ(driver_shows_a_window(c.name), c.window) << c.name;
}
