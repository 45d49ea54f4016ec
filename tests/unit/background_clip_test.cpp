// The city background is drawn only where the status panel does not cover
// it: the window, once the panel is on it, is pixel for pixel the same as
// with the whole background drawn — at both ends of every street, in the
// middle, by day and by night; and it is drawn whole when a message window
// will show the street before the panel.
#include "headless.h"
#include "city/metro.h"
#include "shell/assets.h"
#include "loop/main_loop.h"
#include "street/view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pixels.h"

namespace {

std::vector<Uint8> picture(SDL_Surface *s) {
    const Uint8 *p = static_cast<const Uint8 *>(s->pixels);
    return std::vector<Uint8>(p, p + s->pitch * s->h);
}

// The window after the background and the panel, drawn over a screen of
// `fill` so that anything left undrawn shows.
std::vector<Uint8> drawn(GameState &g, int clip, Uint32 fill) {
    SDL_FillRect(g.screen, nullptr, fill);
    g.clip_background = clip;
    draw_background_phase(g, g);
    draw_image_at(g.status_panel(), g.screen, PANEL_X, PANEL_Y);
    return picture(g.screen);
}

TEST(BackgroundClip, SameWindowAsTheWholeBackground) {
    headless::install();
    headless::queue_key(SDLK_RETURN);
    static GameState g;
    ASSERT_EQ(game_startup(g, 1), 0);
    for (int city = 0; city < 4; ++city) {
        load_city(g, city, 0);
        for (int hour : {12, 23}) {
            g.hour = hour;
            for (int camera : {0, g.street_length / 2, g.street_length - SCREEN_W}) {
                g.camera_x = static_cast<Sint16>(camera);
                g.sky_offset = static_cast<Sint16>(camera % (g.sky_w / 2));
                std::vector<Uint8> whole = drawn(g, 0, 0x00FF00);
                std::vector<Uint8> clipped = drawn(g, 1, 0xFF00FF);
                EXPECT_TRUE(whole == clipped) << "city " << city << " hour " << hour << " camera " << camera;
            }
        }
    }
    // A message window opening in this pass shows the street under it before
    // the panel is copied: there the background is drawn whole.
    g.player_busy = 1;
    g.pending_message = WINDOW_TICKET_OFFER;
    SDL_FillRect(g.screen, nullptr, 0xFF00FF);
    draw_background_phase(g, g);
    EXPECT_NE(pixels::at(g.screen, 320, 470), 0xFF00FFu);
    g.player_busy = 0;
    g.pending_message = NO_WINDOW;
    SDL_FillRect(g.screen, nullptr, 0xFF00FF);
    draw_background_phase(g, g);
    EXPECT_EQ(pixels::at(g.screen, 320, 470), 0xFF00FFu) << "the panel's part is left out";
    game_shutdown(g);
}

}  // namespace
