// The street character's phases on a bare game record: setting off and
// replacing, moving, drawing with the clipped write-back, choosing frames,
// and meeting the player.
#include "encounters/walker.h"
#include "headless.h"
#include "shell/assets.h"
#include "tables/random.h"

#include <gtest/gtest.h>

namespace {

// Street x less kCam is screen x, so the tables below can give offsets from the window. With a
// window 640 wide, its right edge lies at street x 1640.
constexpr int kCam = 1000;

// Seed the generator so that the walker's roll of the next pass is 50 or not.
void seed_roll(bool fifty) {
    // The search has no upper limit and ends at the first seed whose first number gives the wanted
    // result. The remainder runs from 0 to 50, so 50 is one outcome in 51 and turns up after a
    // modest number of seeds.
    for (unsigned s = 1;; ++s) {
        game_srand(s);
        if ((game_rand() % 51 == 50) == fifty) {
            // Testing the seed used up its first number. Seeding again rewinds the generator, so
            // that the phase under test draws that same number. Nothing may draw from the
            // generator between this call and the phase.
            game_srand(s);
            return;
        }
    }
}

// A record with no walker set up: each test fills in the walker fields it depends on. At 0.02 s a
// pass, a speed of 150 is 3 pixels. The sheet widths divide into whole frames, such as 224 / 56 =
// 4 and 640 / 80 = 8, and the folding of frames further down depends on these counts.
GameState street() {
    GameState g;
    g.street_length = 8000;
    g.camera_x = kCam;
    g.frame_dt = 0.02f;
    g.briefcase_sheet.frames = frame_table(224, 148, BRIEFCASE_FRAME_W);  // four frames
    g.robber_sheet.frames = frame_table(640, 148, ROBBER_FRAME_W);        // eight
    g.police_sheet.frames = frame_table(272, 148, POLICE_FRAME_W);
    g.taxman_sheet.frames = frame_table(352, 148, TAXMAN_FRAME_W);
    return g;
}

// Side 9 stands for a walker from the left. The rows sit in pairs on both sides of a limit: -100
// and -99 for setting off, 639 and 640 for leaving on the right, 0 and 1 for a turned walker
// leaving on the left. A replaced walker goes to d -1200, which is street x -200.
TEST(WalkerSetOff, FromTheLeft) {
    // d is the walker's x less camera_x.
    struct Case {
        // The slide is the backward shift applied in a pass. Setting off puts it at 50, and a pass
        // without a set-off takes 2 from it, as in 10 to 8, but not below 0.
        int d, turned, slide, active, fifty;
        int want_active, want_d, want_slide, want_turned;
        bool replaced;
    } cases[] = {
        {-1200, 0, 10, 0, 1, 1, -1200, 50, 0, false},  // waiting at -200, a roll of 50 sets it off
        {-1200, 0, 10, 0, 0, 0, -1200, 10, 0, true},   // otherwise replaced where it waits
        {-200, 0, 10, 1, 1, 1, -200, 50, 0, false},    // an active walker far left slides in again
        {-100, 0, 10, 1, 0, 0, -1200, 10, 0, true},
        {-99, 0, 10, 1, 1, 1, -99, 8, 0, false},       // too near to set off: just slides
        {639, 0, 0, 1, 0, 1, 639, 0, 0, false},
        {640, 0, 0, 1, 0, 0, -1200, 0, 0, true},       // walked past the right edge
        {0, 1, 0, 1, 0, 0, -1000, 0, 0, false},        // ran back out at the left edge: gone
        {0, 0, 0, 1, 0, 1, 0, 0, 0, false},
        {1, 1, 2, 1, 0, 1, 1, 0, 1, false},
    };
    for (const Case &c : cases) {
        GameState g = street();
        g.walker_side = 9;
        g.walker_side_rolled = 1;
        // SDL_Rect holds x in 16 bits. The offsets here give street x from -200 to 1640, well
        // inside that range.
        g.walker_rect.x = static_cast<Sint16>(kCam + c.d);
        g.walker_turned = c.turned;
        // A turned walker starts at the running speed -200, so that the return to 150 can be seen
        // when it is gone.
        g.walker_speed = c.turned ? -200 : 150;
        g.walker_slide = c.slide;
        g.walker_active = c.active;
        // No kind is negative, so -1 marks a walker that was not replaced: a replacement draws a
        // kind from 0 to 8 over it.
        g.walker_kind = -1;
        seed_roll(c.fifty);
        walker_setoff_phase(g);
        SCOPED_TRACE(testing::Message() << "d " << c.d << " turned " << c.turned << " fifty " << c.fifty);
        EXPECT_EQ(g.walker_active, c.want_active);
        EXPECT_EQ(g.walker_rect.x - kCam, c.want_d);
        EXPECT_EQ(g.walker_slide, c.want_slide);
        EXPECT_EQ(g.walker_turned, c.want_turned);
        if (c.replaced) {
            EXPECT_GE(g.walker_kind, 0);
            EXPECT_LT(g.walker_kind, 9);
            EXPECT_GE(g.walker_hostility, 0);
            EXPECT_LT(g.walker_hostility, 10);
            EXPECT_EQ(g.walker_side, 9);  // the side was already drawn for this walker
        } else {
            EXPECT_EQ(g.walker_kind, -1);
        }
        // This applies to the row at d 0 with turned set, where the walker has run back out and
        // must be ready to walk in again.
        if (c.turned && !c.want_turned) { EXPECT_EQ(g.walker_speed, 150); }
        // A set-off uses up the drawn side. Clearing the flag lets the next replacement draw a new
        // one.
        if (c.want_active && !c.active) { EXPECT_EQ(g.walker_side_rolled, 0); }
    }
}

// Side 2 stands for a walker from the right, and d counts from the window's right edge, so -640 is
// the left edge. The push plays the part that the slide has on the other side: it goes from 0 to
// -4 and on to -8 while the walker is held at the left edge, and a set-off clears it. A replaced
// walker waits at d 0, or at 410 if the player walks right or the walker had turned.
TEST(WalkerSetOff, FromTheRight) {
    // d is the walker's x less camera_x less 640.
    struct Case {
        int d, turned, speed_x, fifty, push, edge_passes;
        float dt;
        int active;
        int want_active, want_d, want_push, want_turned;
        bool new_kind;
    } cases[] = {
        {-640, 0, 0, 1, -8, 0, 0.02f, 0, 1, -640, 0, 0, false},  // at the left edge of the window
        {439, 0, 0, 1, -8, 0, 0.02f, 0, 1, 439, 0, 0, false},
        {440, 0, 0, 1, 0, 0, 0.02f, 0, 0, 440, 0, 0, false},     // too far out to set off
        {-700, 0, 0, 0, 0, 0, 0.02f, 1, 0, 0, 0, 0, true},       // pushed out: back beyond the right edge
        {-700, 0, 130, 0, 0, 0, 0.02f, 1, 0, 410, 0, 0, true},   // ... farther while the player walks right
        {641, 0, -80, 0, 0, 0, 0.02f, 0, 0, 0, 0, 0, true},      // the player walked away from it
        {640, 0, 0, 0, 0, 0, 0.02f, 0, 0, 640, 0, 0, false},
        {0, 1, 0, 0, 0, 0, 0.02f, 1, 0, 410, 0, 0, true},        // ran back out at the right edge: gone
        {-1, 1, 0, 0, 0, 0, 0.02f, 1, 1, -1, 0, 1, false},
        {-640, 0, 0, 0, 0, 0, 0.03f, 1, 1, -640, -4, 0, false},  // a long pass starts the push
        {-640, 0, 0, 0, 0, 0, 0.02f, 1, 1, -640, 0, 0, false},   // a short one does not ...
        {-640, 0, 0, 0, 0, 1, 0.02f, 1, 1, -640, -4, 0, false},  // ... until it was held at the edge a pass
        {-644, 0, 0, 0, -4, 2, 0.02f, 1, 1, -644, -8, 0, false},
    };
    for (const Case &c : cases) {
        GameState g = street();
        g.walker_side = 2;
        g.walker_side_rolled = 1;
        g.walker_rect.x = static_cast<Sint16>(kCam + 640 + c.d);
        g.walker_turned = c.turned;
        g.walker_speed = c.turned ? -200 : 150;
        g.walker_push = c.push;
        // walker_draw_phase counts these passes when it meets a negative screen x, and the set-off
        // phase reads the count. One counted pass is enough to start the push even when the pass
        // is short.
        g.walker_edge_passes = c.edge_passes;
        g.walker_active = c.active;
        g.speed_x = c.speed_x;
        g.frame_dt = c.dt;
        g.walker_kind = -1;
        g.walker_hostility = -1;
        seed_roll(c.fifty);
        walker_setoff_phase(g);
        SCOPED_TRACE(testing::Message() << "d " << c.d << " turned " << c.turned << " dt " << c.dt);
        EXPECT_EQ(g.walker_active, c.want_active);
        EXPECT_EQ(g.walker_rect.x - kCam - 640, c.want_d);
        EXPECT_EQ(g.walker_push, c.want_push);
        EXPECT_EQ(g.walker_turned, c.want_turned);
        // Both sides are bools, so this checks that the rows marked as replaced draw a kind and
        // that the others leave the -1 alone.
        EXPECT_EQ(g.walker_kind != -1, c.new_kind);
        if (c.new_kind) { EXPECT_EQ(g.walker_speed, 150); }
    }
}

// The same seed is tried with the side already drawn and with it still to be drawn. In the first
// case the side must stay; in the second it may change. The flag is set afterwards in both.
TEST(WalkerSetOff, ANewSideIsDrawnOnlyAfterASetOff) {
    int changed = 0;
    for (int trial = 0; trial < 40; ++trial) {
        for (int rolled = 0; rolled <= 1; ++rolled) {
            GameState g = street();
            g.walker_side = 2;
            g.walker_side_rolled = rolled;
            // d 641 is the first position past the limit; at 640 a waiting walker is left where it
            // is, as the table above shows.
            g.walker_rect.x = static_cast<Sint16>(kCam + 640 + 641);  // replaced this pass
            game_srand(100 + trial);
            walker_setoff_phase(g);
            EXPECT_EQ(g.walker_side_rolled, 1);
            if (rolled) { EXPECT_EQ(g.walker_side, 2); }
            else changed += g.walker_side != 2;
        }
    }
    // A fresh draw may give side 2 again, so no single trial has to change it. One change among
    // the 40 fixed seeds is enough, and fixed seeds make the result the same on every run.
    EXPECT_GT(changed, 0);
}

// The move phase takes the camera off x and adds the step; the second phase adds the camera back
// and applies the slide or the push. In the first row 1100 becomes 100, then 103, then 1103 - 10 =
// 1093. In the third, 999 becomes -1 - 2.5 = -3.5, cut to -3, and then 997.
TEST(WalkerMove, ToScreenAndBack) {
    struct Case {
        int side, street_x, speed, slide, push, active;
        float dt;
        int want_screen, want_street;
    } cases[] = {
        {9, 1100, 150, 10, 0, 1, 0.02f, 103, 1093},     // from the left: x + 3, put back by the slide
        {2, 1100, 150, 0, -4, 1, 0.02f, 98, 1094},      // from the right: x - 3 + 1, then the push
        {9, 999, -200, 0, 0, 1, 0.0125f, -3, 997},      // -3.5 truncated toward zero
        {2, 1001, -200, 0, 0, 1, 0.02f, 6, 1006},       // a right-side walker running back goes right
        {9, 1100, 150, 10, 0, 0, 0.02f, 1100, 1100},    // a waiting walker keeps its street x
    };
    for (const Case &c : cases) {
        GameState g = street();
        g.walker_side = c.side;
        g.walker_rect.x = static_cast<Sint16>(c.street_x);
        g.walker_speed = c.speed;
        g.walker_slide = c.slide;
        g.walker_push = c.push;
        g.walker_active = c.active;
        g.frame_dt = c.dt;
        walker_move_phase(g);
        EXPECT_EQ(g.walker_rect.x, c.want_screen) << c.side << " " << c.street_x;
        // This works on the screen x that the move phase has just left in the rectangle, so the
        // two calls must keep this order.
        walker_to_street_phase(g);
        EXPECT_EQ(g.walker_rect.x, c.want_street) << c.side << " " << c.street_x;
    }
}

// A 640x480 software screen and a briefcase man's sheet, for the real blit.
struct Surfaces {
    // The masks name red, green and blue and leave alpha at 0, so the blit copies opaque pixels.
    // The sheet has the same size as the briefcase frames in street().
    SDL_Surface *screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_Surface *sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 224, 148, 32, 0xff0000, 0xff00, 0xff, 0);
    // The destructor also runs when a failed ASSERT leaves the test early, and SDL_FreeSurface
    // accepts a null pointer.
    ~Surfaces() {
        SDL_FreeSurface(screen);
        SDL_FreeSurface(sheet);
    }
};

// SDL writes the clipped rectangle back into the destination, and the phase must leave the same
// result when there is no picture to blit. At x -20 a frame 56 wide keeps 36 columns and x becomes
// 0; at 600 it keeps 40. A frame wholly outside ends with width 0.
TEST(WalkerDraw, ClipsAtTheEdgesWithOrWithoutItsPicture) {
    struct Case {
        int x, want_x, want_w;
    } cases[] = {
        {100, 100, 56}, {-20, 0, 36}, {-55, 0, 1}, {-56, 0, 0}, {-300, 0, 0},
        {600, 600, 40}, {640, 640, 0}, {700, 700, 0},
    };
    Surfaces s;
    ASSERT_NE(s.screen, nullptr);
    for (int with_picture = 0; with_picture <= 1; ++with_picture) {
        for (const Case &c : cases) {
            GameState g = street();
            if (with_picture) {
                g.screen = s.screen;
                g.picture[PIC_BRIEFCASE] = s.sheet;
            }
            g.walker_side = 2;
            g.walker_active = 1;
            g.walker_kind = BRIEFCASE_MAN_1;
            // Rows 102 to 249 lie inside the 480 of the screen, so just the left and right edges
            // can clip and y must come back unchanged.
            g.walker_rect = SDL_Rect{static_cast<Sint16>(c.x), 102, 56, 148};
            walker_draw_phase(g);
            SCOPED_TRACE(testing::Message() << "x " << c.x << " picture " << with_picture);
            EXPECT_EQ(g.walker_rect.x, c.want_x);
            EXPECT_EQ(g.walker_rect.w, c.want_w);
            EXPECT_EQ(g.walker_rect.y, 102);
            // The count looks at x as it was before clipping, since the write-back turns a
            // negative x into 0.
            EXPECT_EQ(g.walker_edge_passes, c.x < 0 ? 1 : 0);
        }
    }
}

TEST(WalkerDraw, FlagsFollowTheKindAndTheTaxManStaysInEspooAndKulosaari) {
    for (int city = 0; city < 4; ++city) {
        for (int kind = 0; kind < 9; ++kind) {
            GameState g = street();
            g.city = city;
            g.walker_active = 1;
            g.walker_side = 2;
            g.walker_kind = kind;
            // A stale flag shows that a real draw sets all three flags afresh, and that the
            // skipped draw of a tax man leaves them alone.
            g.walker_is_police = 1;  // left by the walker drawn before
            g.walker_rect = SDL_Rect{300, 102, 56, 148};
            walker_draw_phase(g);
            SCOPED_TRACE(testing::Message() << "city " << city << " kind " << kind);
            if (kind == TAX_MAN && city < 2) {
                // Not drawn this pass, flags as they were; a robber from now on.
                EXPECT_EQ(g.walker_kind, ROBBER);
                // The width is still the one set above, because the pass that swaps the kind does
                // not reach the blit.
                EXPECT_EQ(g.walker_rect.w, 56);
                EXPECT_EQ(g.walker_is_police, 1);
                EXPECT_EQ(g.walker_is_robber, 0);
                // The second pass draws the new kind, and with it come the robber's flag and frame
                // width.
                walker_draw_phase(g);
                EXPECT_EQ(g.walker_is_robber, 1);
                EXPECT_EQ(g.walker_is_police, 0);
                EXPECT_EQ(g.walker_rect.w, ROBBER_FRAME_W);
                continue;
            }
            EXPECT_EQ(g.walker_kind, kind);
            EXPECT_EQ(g.walker_is_robber, kind == ROBBER ? 1 : 0);
            EXPECT_EQ(g.walker_is_police, kind == POLICE ? 1 : 0);
            EXPECT_EQ(g.walker_is_taxman, kind == TAX_MAN ? 1 : 0);
        }
    }
}

// Ticks 4 and 8 choose the first frame of a pair and 16 the second. Side 9 walks with frames 0 and
// 1, side 2 with 2 and 3, and a turned walker takes the other side's pair. A turned robber has
// running frames of its own, 4 higher: 6 and 7 from side 9, 4 and 5 from side 2.
TEST(WalkerDraw, FramesForTheNextDraw) {
    struct Case {
        int side, tick, turned, kind, want;
    } cases[] = {
        {9, 4, 0, POLICE, 0}, {9, 8, 0, ROBBER, 0}, {9, 16, 0, ROBBER, 1},
        {9, 4, 1, ROBBER, 6}, {9, 16, 1, ROBBER, 7}, {9, 8, 1, POLICE, 2}, {9, 16, 1, LADY, 3},
        {2, 4, 0, ROBBER, 2}, {2, 16, 0, TAX_MAN, 3},
        {2, 8, 1, ROBBER, 4}, {2, 16, 1, ROBBER, 5}, {2, 4, 1, TAX_MAN, 0}, {2, 16, 1, POLICE, 1},
        {9, 5, 1, ROBBER, 1}, {2, 0, 0, ROBBER, 1}, {2, 23, 1, POLICE, 1},  // other ticks keep the frame
    };
    for (const Case &c : cases) {
        GameState g = street();
        // In cities 0 and 1 a tax man would be swapped for a robber before his frame is chosen.
        g.city = 2;
        g.walker_active = 1;
        g.walker_side = c.side;
        g.tick = c.tick;
        g.walker_turned = c.turned;
        g.walker_kind = c.kind;
        g.walker_frame = 1;
        g.walker_rect = SDL_Rect{300, 102, 56, 148};
        walker_draw_phase(g);
        EXPECT_EQ(g.walker_frame, c.want) << c.side << " tick " << c.tick << " turned " << c.turned;
    }
}

// A frame number left by a robber can lie past the end of another kind's sheet. It is reduced by
// the sheet's frame count: 7 on four frames becomes 3, while the robber's eight frames keep 7.
TEST(WalkerDraw, ARobbersRunningFrameFoldsOntoAFourFrameSheet) {
    struct Case {
        int kind, frame, want_frame, want_w;
    } cases[] = {
        {LADY, 4, 0, 56}, {BRIEFCASE_MAN_3, 7, 3, 56}, {POLICE, 6, 2, 68},
        {TAX_MAN, 5, 1, 88}, {ROBBER, 7, 7, 80},
    };
    for (const Case &c : cases) {
        GameState g = street();
        g.city = 3;
        g.walker_active = 1;
        g.walker_side = 9;
        // Tick 1 chooses no new frame, so the result shows the folding alone.
        g.tick = 1;
        g.walker_kind = c.kind;
        g.walker_frame = c.frame;
        g.walker_rect = SDL_Rect{300, 102, 56, 148};
        walker_draw_phase(g);
        EXPECT_EQ(g.walker_frame, c.want_frame) << c.kind;
        EXPECT_EQ(g.walker_rect.w, c.want_w) << c.kind;
    }
}

// Contact and turning back are separate rules. A robber empties bucks and a tax man empties money,
// and both then turn. Without contact, a walker turns inside a distance window on its own side,
// 110 to 130 or -120 to -100, both ends included, if it is hostile enough: 4 turns and 3 walks on.
TEST(WalkerMeet, TouchingAndTurningBack) {
    headless::install();  // the arrest's black second passes on the fake clock
    enum { NONE, ROB, COP, TAX };
    struct Case {
        const char *what;
        // e is the walker's x less the player's x. It drives the distance windows, while touch
        // sets the edges used for contact, so a row can test one without the other.
        int who, active, touch, shave, win, hostility, side, e;
        int want_bucks, want_money, want_turned;
        bool arrested;
    } cases[] = {
        {"robber takes the notes", ROB, 1, 1, 0, 0, 0, 2, 30, 0, 50, 1, false},
        {"tax man takes the money", TAX, 1, 1, 0, 0, 0, 9, -30, 7, 0, 1, false},
        {"police arrest the unshaven", COP, 1, 1, 0, 0, 0, 2, 30, 7, 50, 0, true},
        {"... not the shaven", COP, 1, 1, 3, 0, 0, 2, 30, 7, 50, 0, false},
        {"... nobody during the credits", COP, 1, 1, -2, 2, 0, 2, 30, 7, 50, 0, false},
        {"a waiting walker meets nobody", ROB, 0, 1, 0, 0, 9, 2, 120, 7, 50, 0, false},
        {"a lady only walks by", NONE, 1, 1, 0, 0, 9, 2, 120, 7, 50, 0, false},
        {"right side, window 110", COP, 1, 0, 0, 0, 4, 2, 110, 7, 50, 1, false},
        {"right side, window 130", ROB, 1, 0, 0, 0, 9, 2, 130, 7, 50, 1, false},
        {"right side, 109", ROB, 1, 0, 0, 0, 9, 2, 109, 7, 50, 0, false},
        {"right side, 131", TAX, 1, 0, 0, 0, 9, 2, 131, 7, 50, 0, false},
        {"left side, window -100", TAX, 1, 0, 0, 0, 9, 9, -100, 7, 50, 1, false},
        {"left side, window -120", ROB, 1, 0, 0, 0, 5, 9, -120, 7, 50, 1, false},
        {"left side, -99", ROB, 1, 0, 0, 0, 9, 9, -99, 7, 50, 0, false},
        {"left side, -121", COP, 1, 0, 0, 0, 9, 9, -121, 7, 50, 0, false},
        {"left window seen from the right", ROB, 1, 0, 0, 0, 9, 2, -110, 7, 50, 0, false},
        {"hostility 3 walks on", ROB, 1, 0, 0, 0, 3, 2, 120, 7, 50, 0, false},
    };
    for (const Case &c : cases) {
        GameState g = street();
        g.city = 0;
        g.walker_active = c.active;
        g.walker_is_robber = c.who == ROB;
        g.walker_is_police = c.who == COP;
        g.walker_is_taxman = c.who == TAX;
        g.walker_hostility = c.hostility;
        g.walker_side = c.side;
        g.days_to_shave = c.shave;
        g.win_state = c.win;
        g.player_x = 3000;
        g.walker_rect.x = static_cast<Sint16>(3000 + c.e);
        g.player_left = 3000.0f;
        g.player_right = 3124.0f;
        // Touching edges do not overlap.
        g.walker_left = c.touch ? 3100.0f : 3124.0f;
        // Touching gives an overlap from 3100 to 3124, 24 pixels. Otherwise the walker begins
        // exactly at the player's right edge.
        g.walker_right = c.touch ? 3180.0f : 3200.0f;
        g.bucks = 7;
        g.coins = 4;
        g.money = 50;
        g.energy = 5;
        g.bucks_dirty = g.money_dirty = g.energy_dirty = 0;
        // The player starts out walking, in the middle of a step, so that the arrest's clearing of
        // these three fields can be seen.
        g.speed_x = 130;
        g.moving = 1;
        g.anim_frame = 5;
        walker_meet_phase(g);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(g.bucks, c.want_bucks);
        // A dirty flag must go up exactly when its amount changes, so an untouched amount must
        // leave it at 0.
        EXPECT_EQ(g.bucks_dirty, c.want_bucks != 7 ? 1 : 0);
        EXPECT_EQ(g.money, c.want_money);
        EXPECT_EQ(g.money_dirty, c.want_money != 50 ? 1 : 0);
        EXPECT_EQ(g.coins, 4);
        EXPECT_EQ(g.walker_turned, c.want_turned);
        EXPECT_EQ(g.walker_speed, c.want_turned ? -200 : 150);
        if (c.arrested) {
            // The arrest moves the player close to the end of the 8000-pixel street, raises energy
            // from 5 to 8 and sends the walker back to -200, where one from the left waits.
            EXPECT_EQ(g.player_x, 7900);
            EXPECT_EQ(g.energy, 8);
            EXPECT_EQ(g.energy_dirty, 1);
            EXPECT_EQ(g.walker_rect.x, -200);
            EXPECT_EQ(g.speed_x, 0);
            EXPECT_EQ(g.moving, 0);
            EXPECT_EQ(g.anim_frame, 0);
            EXPECT_EQ(g.city, 0);
        } else {
            EXPECT_EQ(g.player_x, 3000);
            EXPECT_EQ(g.energy, 5);
            EXPECT_EQ(g.speed_x, 130);
        }
    }
}

// The day must be even, the city 0 and the hour no later than 6. The rows that fail break one of
// these at a time, except the last, which breaks both day and hour.
TEST(Companion, SitsByTheBenchOnEvenNightsInKontula) {
    struct Case {
        int day, city, hour;
        bool drawn;
    } cases[] = {
        {2, 0, 0, true}, {4, 0, 6, true}, {2, 0, 7, false}, {3, 0, 3, false},
        {2, 1, 3, false}, {2, 3, 3, false}, {1, 0, 8, false},
    };
    for (const Case &c : cases) {
        GameState g = street();
        g.day_number = c.day;
        g.city = c.city;
        g.hour = c.hour;
        g.camera_x = 6500;
        // This comes to 8000 - 6500 - 640 + 600 = 1460.
        g.item_offset = g.street_length - g.camera_x - 640 + 600;
        // 999 is a marker: when the companion is not drawn, the phase must leave x alone.
        g.companion_rect.x = 999;
        companion_phase(g);
        EXPECT_EQ(g.companion_rect.x, c.drawn ? 320 : 999)
            << "day " << c.day << " city " << c.city << " hour " << c.hour;
    }
}

}  // namespace
