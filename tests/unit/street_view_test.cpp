// The street view: which pair is drawn by the hour, from where in the sky and
// the street, and the sky's offset kept in range for any sky width.
#include "street/view.h"

#include <gtest/gtest.h>

#include "pixels.h"

namespace {

// Each column of a sky or background holds its own x in its value, plus a
// mark that tells the four pictures apart.
SDL_Surface *striped(int w, int h, Uint32 mark) {
    SDL_Surface *s = pixels::plain(w, h, 0);
    for (int x = 0; x < w; ++x) {
        SDL_Rect col = {static_cast<Sint16>(x), 0, 1, static_cast<Uint16>(h)};
        SDL_FillRect(s, &col, mark | static_cast<Uint32>(x));
    }
    return s;
}

constexpr Uint32 SKY_DAY = 0x100000, SKY_NIGHT = 0x200000, BG_DAY = 0x300000, BG_NIGHT = 0x400000;
constexpr Uint32 KEY = 0xFF42FF;

struct Street {
    GameState g;
    Street() {
        g.screen = pixels::plain(640, 480, 0);
        g.sky_day() = striped(4000, 300, SKY_DAY);
        g.sky_night() = striped(4000, 300, SKY_NIGHT);
        g.sky_w = 4000;
        g.sky_h = 300;
        g.bg_day() = striped(3000, 480, BG_DAY);
        g.bg_night() = striped(3000, 480, BG_NIGHT);
        g.street_length = 3000;
        // The top 300 rows of the houses are key colour: the sky shows there.
        for (SDL_Surface *bg : {g.bg_day(), g.bg_night()}) {
            SDL_Rect top = {0, 0, 3000, 300};
            SDL_FillRect(bg, &top, KEY);
            SDL_SetColorKey(bg, SDL_SRCCOLORKEY, KEY);
        }
    }
    ~Street() {
        for (SDL_Surface *s : {g.screen, g.sky_day(), g.sky_night(), g.bg_day(), g.bg_night()}) SDL_FreeSurface(s);
    }
};

TEST(DrawBackground, PairByHourAndSourceRectangles) {
    struct Case {
        int hour;
        bool night;
    } cases[] = {{20, false}, {21, true}, {7, true}, {8, false}, {0, true}, {23, true}, {12, false}};
    for (const Case &c : cases) {
        Street st;
        st.g.hour = c.hour;
        st.g.sky_offset = 1234;
        st.g.camera_x = 777;
        draw_background_phase(st.g, st.g);
        Uint32 sky = c.night ? SKY_NIGHT : SKY_DAY, bg = c.night ? BG_NIGHT : BG_DAY;
        EXPECT_EQ(pixels::at(st.g.screen, 0, 10), sky | 1234) << c.hour;
        EXPECT_EQ(pixels::at(st.g.screen, 639, 299), sky | (1234 + 639)) << c.hour;
        EXPECT_EQ(pixels::at(st.g.screen, 0, 300), bg | 777) << c.hour;
        EXPECT_EQ(pixels::at(st.g.screen, 639, 479), bg | (777 + 639)) << c.hour;
    }
}

TEST(SkyScroll, TwoPixelsAWayWhileWalkingAwayFromTheEnds) {
    // street 3000: walking left moves the sky for camera 20..2380, walking
    // right for camera 20..1740.
    struct Case {
        int camera, speed, offset, want;
    } cases[] = {
        {1000, -80, 1500, 1498}, {1000, 130, 1500, 1502}, {1000, 0, 1500, 1500},
        {20, -80, 1500, 1498},   {19, -80, 1500, 1500},   {20, 130, 1500, 1502}, {19, 130, 1500, 1500},
        {2360, -80, 1500, 1498}, {1740, 130, 1500, 1502}, {1741, 130, 1500, 1500},
        {2360, 130, 1500, 1500},
        // The wrap at half the width: 0 going left becomes half, half going right becomes 0.
        {1000, -80, 2, 2000},    {1000, 130, 1998, 0},    {1000, 130, 2000, 2},
        {1000, -80, 2000, 1998}, {1000, 130, 0, 2},
    };
    for (const Case &c : cases) {
        GameState g;
        g.street_length = 3000;
        g.sky_w = 4000;
        g.camera_x = static_cast<int16_t>(c.camera);
        g.speed_x = c.speed;
        g.sky_offset = static_cast<int16_t>(c.offset);
        sky_scroll_phase(g);
        EXPECT_EQ(g.sky_offset, c.want) << "camera " << c.camera << " speed " << c.speed << " offset " << c.offset;
    }
}

TEST(SkyScroll, OffsetStaysWithinHalfTheWidthForAnySky) {
    for (int sky_w : {1280, 1283, 2000, 6656, 6660, 7001}) {
        int half = sky_w / 2;
        GameState g;
        g.street_length = 20000;
        g.camera_x = 5000;
        g.sky_w = static_cast<uint16_t>(sky_w);
        // From the start value (out of range for narrow skies), both ways, and
        // back and forth across the wraps.
        int walks[] = {130, -80, 130, -80};
        int lengths[] = {5000, 7000, 1, 3};
        for (int w = 0; w < 4; ++w) {
            g.speed_x = walks[w];
            for (int i = 0; i < lengths[w]; ++i) {
                sky_scroll_phase(g);
                ASSERT_GE(g.sky_offset, 0) << sky_w;
                ASSERT_LE(g.sky_offset, half) << sky_w;
            }
        }
    }
}

TEST(SkyScroll, SameAsTheEqualityWrapForAnEvenHalfFrom3330) {
    // The equality wrap: 0 going left becomes half, half going right becomes 0.
    for (int sky_w : {6660, 8000}) {
        int half = sky_w / 2;
        GameState g;
        g.street_length = 20000;
        g.camera_x = 5000;
        g.sky_w = static_cast<uint16_t>(sky_w);
        int plain = g.sky_offset;
        int walks[] = {130, -80};
        for (int speed : walks) {
            g.speed_x = speed;
            for (int i = 0; i < 3 * half; ++i) {
                plain += speed > 0 ? 2 : -2;
                if (speed > 0 && plain == half) plain = 0;
                if (speed < 0 && plain == 0) plain = half;
                sky_scroll_phase(g);
                ASSERT_EQ(g.sky_offset, plain) << sky_w << " pass " << i;
            }
        }
    }
}

}  // namespace
