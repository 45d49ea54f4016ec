// Loading a city: backgrounds, street length and the second sky pair that
// Espoo brings and every later city keeps.
#include "tables/city_tables.h"
#include "city/metro.h"
#include "headless.h"
#include "pixels.h"
#include "shell/assets.h"
#include "loop/main_loop.h"

#include <gtest/gtest.h>

namespace {

// False if either picture is missing or the sizes differ; the sizes are settled first so that the
// compared area fits both. Frees only the picture it loads, while `a` stays the caller's.
bool same_picture(SDL_Surface *a, const char *file) {
    SDL_Surface *b = load_image(file);
    bool same = a && b && a->w == b->w && a->h == b->h;
    if (same) {
        SDL_Rect all = {0, 0, static_cast<Uint16>(a->w), static_cast<Uint16>(a->h)};
        same = pixels::differing(a, all, b, 0, 0) == 0;
    }
    free_image(b);
    return same;
}

TEST(LoadCity, SecondSkyComesWithEspooAndStays) {
    headless::install();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    GameState g;
    g.screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, 32, 0);
    ASSERT_NE(g.screen, nullptr);
    g.sky_day() = load_image("gfx/sky.png");
    g.sky_night() = load_image("gfx/sky_night.png");
    ASSERT_NE(g.sky_day(), nullptr);
    ASSERT_FALSE(same_picture(g.sky_day(), "gfx/sky2.png")) << "the two skies must differ to be told apart";

    // The order matters, as one game record goes through all the steps. City 3 comes both before
    // and after city 2 with different skies, so the sky depends on the route and not on the city
    // alone.
    struct Step {
        int city, x;
        bool second_sky;
    } steps[] = {
        {3, 2557, false},  // Kulosaari straight from Kontula: the first sky
        {1, 3751, false},
        {2, 2617, true},   // Espoo
        {3, 2557, true},   // and from then on everywhere
        {0, 4541, true},
    };
    for (const Step &s : steps) {
        uint32_t before = headless::now_ms();
        // Cleared so that the 1 expected below is set by this load and not left from the last
        // step.
        g.signs_dirty = 0;
        ASSERT_TRUE(load_city(g, s.city, s.x));
        EXPECT_EQ(g.black_seconds_asked, 1) << "one second of black asked for";
        // Loading only asks for the black; this call spends it. The clock is read before both, so
        // the 1000 ms cover the two together.
        show_black_seconds(g);
        EXPECT_EQ(headless::now_ms() - before, 1000u) << "one second of black";
        EXPECT_EQ(g.city, s.city);
        EXPECT_EQ(g.player_x, s.x);
        EXPECT_EQ(g.signs_dirty, 1);
        ASSERT_NE(g.bg_day(), nullptr);
        // The street is as long as its day picture is wide, so these values have to change with
        // every city.
        EXPECT_EQ(g.street_length, g.bg_day()->w);
        EXPECT_EQ(g.full_rect.w, g.bg_day()->w);
        EXPECT_EQ(g.full_rect.h, g.bg_day()->h);
        EXPECT_TRUE(same_picture(g.bg_day(), picture_path(street_picture(s.city, false)).c_str())) << "city " << s.city;
        EXPECT_TRUE(same_picture(g.bg_night(), picture_path(street_picture(s.city, true)).c_str())) << "city " << s.city;
        EXPECT_TRUE(same_picture(g.sky_day(), s.second_sky ? "gfx/sky2.png" : "gfx/sky.png")) << "city " << s.city;
        EXPECT_TRUE(same_picture(g.sky_night(), s.second_sky ? "gfx/sky2_night.png" : "gfx/sky_night.png"))
            << "city " << s.city;
    }
    // The record's pictures are freed by hand here; the screen is left to SDL.
    free_image(g.bg_day());
    free_image(g.bg_night());
    free_image(g.sky_day());
    free_image(g.sky_night());
}

}  // namespace
