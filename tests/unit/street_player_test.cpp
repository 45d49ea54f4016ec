// The player: steps cut toward zero, the frame rules of the four looks, the
// up and down poses, the bench at night, the left limit of the blit.
#include "street/player.h"

#include <gtest/gtest.h>

namespace {

enum Look { PLAIN, SHAVED, HOUSED, BOTH };

void set_look(GameState &g, Look look) {
    g.days_to_shave = (look == SHAVED || look == BOTH) ? 2 : 0;
    g.rent_days_left = (look == HOUSED || look == BOTH) ? 3 : 0;
}

TEST(PlayerStep, PixelsPerPassByFrameTime) {
    struct Case {
        int ms, right, left;
    } cases[] = {
        {16, 2, 2}, {18, 2, 2}, {20, 2, 2}, {23, 2, 2}, {24, 3, 2}, {25, 3, 3}, {27, 3, 3}, {30, 3, 3},
    };
    for (const Case &c : cases) {
        for (int speed : {130, -80}) {
            GameState g;
            g.street_length = 8000;
            g.player_x = 4000;
            g.speed_x = speed;
            g.frame_dt = static_cast<float>(c.ms) / 1000.0f;  // as the frame-time phase has it
            player_step_phase(g);
            int street_x = g.player_x + g.camera_x;
            EXPECT_EQ(street_x - 4000, speed > 0 ? c.right : -c.left) << c.ms << " ms, speed " << speed;
            EXPECT_EQ(g.player_x, 258) << "mid-street he stands at the window's middle";
        }
    }
}

TEST(PlayerStep, CameraAndEnds) {
    struct Case {
        int x, speed, want_street_x, want_camera;
    } cases[] = {
        {0, 0, 0, 0},
        {100, 0, 100, 0},              // near the left end the camera stays at 0
        {258, 0, 258, 0},
        {3000, 0, 3000, 2742},
        {8000 - 382, 0, 8000 - 382, 8000 - 640},
        {8000 - 200, 0, 8000 - 200, 8000 - 640},
        {8000 - 124, 130, 8000 - 124, 8000 - 640},  // pressed against the right end
        {8000 - 125, 130, 8000 - 124, 8000 - 640},
    };
    for (const Case &c : cases) {
        GameState g;
        g.street_length = 8000;
        g.player_x = static_cast<int16_t>(c.x);
        g.speed_x = c.speed;
        g.frame_dt = 0.02f;
        player_step_phase(g);
        EXPECT_EQ(g.camera_x, c.want_camera) << c.x;
        EXPECT_EQ(g.player_x + g.camera_x, c.want_street_x) << c.x;
        player_to_street_phase(g);
        EXPECT_EQ(g.player_x, c.want_street_x) << c.x;
    }
}

// One animation pass from a given frame; returns the frame after it.
struct AnimCase {
    int frame;
    int speed;
    int moving;
    int tick;
    Look look;
    int want;
};

TEST(PlayerAnim, FrameRules) {
    const AnimCase cases[] = {
        // A walk left alternates its two frames: 4 and 8 one way, 16 the other.
        {0, -80, 1, 4, PLAIN, 1},     {0, -80, 1, 8, PLAIN, 1},     {0, -80, 1, 5, PLAIN, 0},
        {1, -80, 1, 16, PLAIN, 0},    {1, -80, 1, 4, PLAIN, 1},     {9, -80, 1, 4, SHAVED, 8},
        {8, -80, 1, 16, SHAVED, 9},   {13, -80, 1, 8, HOUSED, 14},  {14, -80, 1, 16, HOUSED, 13},
        {19, -80, 1, 4, BOTH, 20},    {20, -80, 1, 16, BOTH, 19},
        // ... and right.
        {4, 130, 1, 16, PLAIN, 5},    {5, 130, 1, 4, PLAIN, 4},     {5, 130, 1, 16, PLAIN, 5},
        {11, 130, 1, 8, SHAVED, 10},  {10, 130, 1, 16, SHAVED, 11}, {17, 130, 1, 16, HOUSED, 18},
        {18, 130, 1, 4, HOUSED, 17},  {21, 130, 1, 16, BOTH, 22},   {22, 130, 1, 8, BOTH, 21},
        // The look is read at each switch: the rent ran out under a housed walk.
        {14, -80, 1, 16, PLAIN, 0},   {18, 130, 1, 4, PLAIN, 4},    {17, 130, 1, 16, SHAVED, 11},
        // Standing on a walking frame turns him to the standing frame at 4 or 8.
        {0, 0, 0, 4, PLAIN, 1},       {9, 0, 0, 8, SHAVED, 8},      {13, 0, 0, 4, HOUSED, 14},
        {19, 0, 0, 4, BOTH, 19},      {1, 0, 0, 16, PLAIN, 1},      {8, 0, 0, 16, SHAVED, 8},
        // Frames 19, 21 and 22 switch only while walking their way.
        {22, 0, 0, 4, BOTH, 22},      {21, 0, 0, 16, BOTH, 21},     {22, -80, 1, 4, BOTH, 22},
        // A frame set under a walk the other way (the daily step sets 0).
        {0, 130, 1, 4, PLAIN, 1},     {1, 130, 1, 16, PLAIN, 1},
        // Up and down follow the housing at once.
        {15, 0, 0, 5, PLAIN, 2},      {2, 0, 0, 5, HOUSED, 15},     {16, 0, 0, 5, SHAVED, 3},
        {3, 0, 0, 5, BOTH, 16},
        // Lying, by look; the plain look keeps whichever lying frame it has.
        {6, 0, 0, 3, PLAIN, 6},       {23, 0, 0, 3, PLAIN, 23},     {6, 0, 0, 3, SHAVED, 12},
        {6, 0, 0, 3, HOUSED, 24},     {12, 0, 0, 3, BOTH, 23},
        // Nothing moves frame 7 or a frame outside the sheet.
        {7, 0, 0, 4, PLAIN, 7},       {7, 0, 0, 16, PLAIN, 7},      {25, 0, 0, 4, PLAIN, 25},
        {-1, 0, 0, 4, PLAIN, -1},
    };
    for (const AnimCase &c : cases) {
        GameState g;
        set_look(g, c.look);
        g.anim_frame = c.frame;
        g.speed_x = c.speed;
        g.moving = c.moving;
        g.tick = c.tick;
        player_anim_phase(g);
        EXPECT_EQ(g.anim_frame, c.want) << "frame " << c.frame << " speed " << c.speed << " tick " << c.tick
                                        << " look " << c.look;
        bool lying = c.want == 6 || c.want == 12 || c.want == 23 || c.want == 24;
        EXPECT_EQ(g.player_y, lying ? 80 : 110) << "frame " << c.frame;
    }
}

TEST(PlayerAnim, FacingUpCountsAcrossVisits) {
    GameState g;
    g.anim_frame = 3;
    for (int i = 0; i < 5; ++i) player_anim_phase(g);
    EXPECT_EQ(g.face_timer, 5);
    // Walks away; the count is kept.
    g.anim_frame = 4;
    g.speed_x = 130;
    g.moving = 1;
    for (int i = 0; i < 30; ++i) player_anim_phase(g);
    EXPECT_EQ(g.face_timer, 5);
    // Faces up again: the count reaches 12 (where doors act) on the 7th pass.
    g.anim_frame = 3;
    g.speed_x = 0;
    g.moving = 0;
    for (int i = 0; i < 6; ++i) player_anim_phase(g);
    EXPECT_EQ(g.face_timer, 11);
    player_anim_phase(g);
    EXPECT_EQ(g.face_timer, 12);
}

TEST(PlayerAnim, TwentyFourPassesUpOrDownEndStanding) {
    struct Case {
        int frame;
        Look look;
        int want;
    } cases[] = {{3, PLAIN, 1}, {2, PLAIN, 1}, {3, SHAVED, 8}, {16, HOUSED, 14}, {15, BOTH, 19}};
    for (const Case &c : cases) {
        GameState g;
        set_look(g, c.look);
        g.anim_frame = c.frame;
        for (int i = 0; i < 23; ++i) player_anim_phase(g);
        EXPECT_EQ(g.anim_frame, c.frame);
        EXPECT_EQ(g.face_timer, 23);
        player_anim_phase(g);
        EXPECT_EQ(g.anim_frame, c.want) << c.frame;
        EXPECT_EQ(g.face_timer, 0);
        player_anim_phase(g);  // standing: nothing counts any more
        EXPECT_EQ(g.face_timer, 0);
    }
}

TEST(PlayerAnim, NightDrinkingOnTheBench) {
    struct Case {
        const char *what;
        int day, hour, units, tick, alcohol;
        int want_alcohol, want_busy, want_message;
    } cases[] = {
        {"even night, the hour's first unit, tick 16", 2, 3, 0, 16, 4, 7, 0, 0},
        {"up to 6", 4, 6, 0, 16, 4, 7, 0, 0},
        {"from counter 0", 2, 0, 0, 16, 4, 7, 0, 0},
        {"13 and one drink: dead", 2, 2, 0, 16, 13, 16, 1, WINDOW_ALCOHOL_DEATH},
        {"12 and one drink: 15 is not above 15", 2, 2, 0, 16, 12, 15, 0, 0},
        {"odd day", 3, 3, 0, 16, 4, 4, 0, 0},
        {"counter 7", 2, 7, 0, 16, 4, 4, 0, 0},
        {"later in the hour", 2, 3, 1, 16, 4, 4, 0, 0},
        {"another tick", 2, 3, 0, 15, 4, 4, 0, 0},
    };
    for (const Case &c : cases) {
        GameState g;
        g.anim_frame = 6;
        g.day_number = c.day;
        g.hour = c.hour;
        g.hour_units = c.units;
        g.tick = c.tick;
        g.alcohol = c.alcohol;
        g.alcohol_dirty = 0;
        player_anim_phase(g);
        EXPECT_EQ(g.alcohol, c.want_alcohol) << c.what;
        EXPECT_EQ(g.alcohol_dirty, c.want_alcohol != c.alcohol ? 1 : 0) << c.what;
        EXPECT_EQ(g.player_busy, c.want_busy) << c.what;
        EXPECT_EQ(g.pending_message, c.want_message) << c.what;
    }
    // Standing, not lying: no drink.
    GameState g;
    g.anim_frame = 1;
    g.day_number = 2;
    g.hour = 3;
    g.tick = 16;
    player_anim_phase(g);
    EXPECT_EQ(g.alcohol, 2);
}

// Draws onto a plain surface with a sheet of 25 frames.
struct Canvas {
    GameState g;
    Canvas() {
        g.screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        g.picture[PIC_PLAYER] = SDL_CreateRGBSurface(SDL_SWSURFACE, 25 * 124, 150, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_FillRect(g.screen, nullptr, 0);
        for (int i = 0; i < 25; ++i) {
            SDL_Rect r = {static_cast<Sint16>(i * 124), 0, 124, 150};
            SDL_FillRect(g.picture[PIC_PLAYER], &r, 0x010000 * (i + 1) + 0x80);
            g.player_sheet.frames.push_back(r);
        }
    }
    ~Canvas() {
        SDL_FreeSurface(g.screen);
        SDL_FreeSurface(g.picture[PIC_PLAYER]);
    }
    Uint32 pixel(int x, int y) {
        return reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(g.screen->pixels) + y * g.screen->pitch)[x];
    }
};

TEST(DrawPlayer, TheBlitGivesBackWhatItDrew) {
    struct Case {
        int x, frame;
        int want_x, want_w;
        bool drawn;
    } cases[] = {
        {258, 5, 258, 124, true},
        {0, 1, 0, 124, true},
        {-2, 0, 0, 122, true},   // the street's left end
        {-3, 24, 0, 121, true},
        {-2, 25, 0, 122, false}, // no such frame: nothing drawn, but the edge still holds
        {-2, -1, 0, 122, false},
    };
    for (const Case &c : cases) {
        Canvas cv;
        cv.g.player_x = static_cast<int16_t>(c.x);
        cv.g.player_y = 110;
        cv.g.anim_frame = c.frame;
        draw_player_phase(cv.g);
        EXPECT_EQ(cv.g.player_x, c.want_x) << c.x;
        EXPECT_EQ(cv.g.player_w, c.want_w) << c.x;
        EXPECT_EQ(cv.g.player_y, 110);
        if (c.drawn) {
            EXPECT_EQ(cv.g.player_h, 150);
            EXPECT_EQ(cv.pixel(c.want_x, 120), 0x010000u * (c.frame + 1) + 0x80) << c.x;
            EXPECT_EQ(cv.pixel(c.want_x + c.want_w, 120), 0u);
        } else {
            EXPECT_EQ(cv.pixel(c.want_x, 120), 0u);
        }
    }
}

TEST(PlayerBox, FromTheDrawnRectangleInStreetCoordinates) {
    GameState g;
    g.player_x = 3000;
    g.player_y = 110;
    g.player_w = 124;
    g.player_h = 150;
    g.walker_rect.x = -200;
    g.walker_rect.w = 56;
    player_box_phase(g);
    EXPECT_EQ(g.player_left, 3000.0f);
    EXPECT_EQ(g.player_right, 3124.0f);
    EXPECT_EQ(g.walker_left, -200.0f);
    EXPECT_EQ(g.walker_right, -144.0f);
}

}  // namespace
