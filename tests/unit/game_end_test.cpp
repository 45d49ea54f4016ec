// The won game: accessories painted onto the player's frames, the roll's pace.
#include "shell/assets.h"
#include "status/game_end.h"

#include <gtest/gtest.h>

#include "pixels.h"

namespace {

constexpr Uint32 kCoat = 0x00203040;
constexpr Uint32 kKey = 0x00FF42FF;
constexpr int kFrames = 4;
constexpr int kFrameH = 40;

// The pitch counts bytes, so the row is found on a byte pointer before the cast to pixels. This
// needs a 32-bit surface and a point inside it, as nothing is checked.
void put(SDL_Surface *s, int x, int y, Uint32 v) {
    reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch)[x] = v;
}

// An accessory smaller than a frame: key colour but for one marked pixel.
SDL_Surface *accessory(int mark, Uint32 colour) {
    // The mark sits on the diagonal at (mark, mark). Hat, briefcase and glasses use 1, 2 and 3, so
    // none of them covers another's mark and each can be looked for separately.
    SDL_Surface *s = pixels::plain(50, 20, kKey);
    put(s, mark, mark, colour);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, kKey);
    return s;
}

// Owns the surfaces it puts into the record and frees them at the end, so each test gets an
// unpainted sheet of four frames and a white panel.
struct Won {
    GameState g;
    Won() {
        g.win_state = 2;  // already won: the walk has begun
        g.picture[PIC_PLAYER] = pixels::plain(PLAYER_FRAME_W * kFrames, kFrameH, kCoat);
        g.player_sheet.frames = frame_table(PLAYER_FRAME_W * kFrames, kFrameH, PLAYER_FRAME_W);
        g.picture[PIC_HAT] = accessory(1, 0x00AA0000);
        g.picture[PIC_BRIEFCASE_ACCESSORY] = accessory(2, 0x0000AA00);
        g.picture[PIC_GLASSES] = accessory(3, 0x000000AA);
        g.status_panel() = pixels::plain(624, 177, 0x00FFFFFF);
    }
    ~Won() {
        free_image(g.picture[PIC_PLAYER]);
        free_image(g.picture[PIC_HAT]);
        free_image(g.picture[PIC_BRIEFCASE_ACCESSORY]);
        free_image(g.picture[PIC_GLASSES]);
        free_image(g.status_panel());
    }
};

// The walk goes towards smaller x and the accessories add up. Rows on both sides pin the hat's
// edge between 7801 and 7800 and the briefcase's between 6801 and 6800; the glasses are only known
// to be off at 6800 and on at 4800.
TEST(WinPhase, AccessoriesByThresholdOnTheCurrentFrameOnly) {
    struct Case {
        int player_x, frame;
        bool hat, briefcase, glasses;
    } cases[] = {
        {7801, 1, false, false, false},
        {7800, 1, true, false, false},
        {6801, 2, true, false, false},
        {6800, 2, true, true, false},
        {4800, 3, true, true, true},
        {100, 0, true, true, true},
    };
    for (const Case &c : cases) {
        // Painting changes the sheet for good, so each row needs a fresh one, or an earlier hat
        // would show in later rows.
        Won w;
        GameState &g = w.g;
        g.player_x = static_cast<int16_t>(c.player_x);
        g.anim_frame = c.frame;
        win_phase(g);
        SCOPED_TRACE(testing::Message() << "x " << c.player_x);
        SDL_Surface *sheet = g.picture[PIC_PLAYER];
        // Marks are looked up from the frame's left edge: for frame 2 the hat's is at 2 *
        // PLAYER_FRAME_W + 1.
        int fx = c.frame * PLAYER_FRAME_W;
        EXPECT_EQ(pixels::at(sheet, fx + 1, 1), c.hat ? 0x00AA0000u : kCoat);
        EXPECT_EQ(pixels::at(sheet, fx + 2, 2), c.briefcase ? 0x0000AA00u : kCoat);
        EXPECT_EQ(pixels::at(sheet, fx + 3, 3), c.glasses ? 0x000000AAu : kCoat);
        EXPECT_EQ(pixels::at(sheet, fx + 10, 10), kCoat);  // the key colour leaves the frame showing
        // The other frames are untouched, and no frame has been narrowed.
        for (int f = 0; f < kFrames; ++f) {
            if (f != c.frame) {
                EXPECT_EQ(pixels::at(sheet, f * PLAYER_FRAME_W + 1, 1), kCoat) << f;
            }
            EXPECT_EQ(g.player_sheet.frames[f].x, f * PLAYER_FRAME_W);
            EXPECT_EQ(g.player_sheet.frames[f].w, PLAYER_FRAME_W);
            EXPECT_EQ(g.player_sheet.frames[f].h, kFrameH);
        }
        // These hold in every row, even at 7801 where no accessory is due yet.
        EXPECT_EQ(g.energy, 1);
        EXPECT_EQ(g.moving, 1);
        EXPECT_EQ(pixels::at(g.status_panel(), 300, 100), 0u);  // the panel is blacked
    }
}

// At x 100 all three accessories are due, so only the check of the frame number keeps them off the
// sheet. Frame 4 has no entry in a table of 0 to 3.
TEST(WinPhase, FrameOutsideTheSheetIsLeftAlone) {
    Won w;
    w.g.player_x = 100;
    w.g.anim_frame = kFrames;  // one past the last frame
    win_phase(w.g);
    for (int f = 0; f < kFrames; ++f) EXPECT_EQ(pixels::at(w.g.picture[PIC_PLAYER], f * PLAYER_FRAME_W + 1, 1), kCoat);
}

// Everything but win_state invites the ending: plenty of money and an x past all the thresholds.
// Energy starts at 0 because the won walk leaves it at 1, so a stray write would show.
TEST(WinPhase, NothingBeforeTheWin) {
    Won w;
    GameState &g = w.g;
    g.win_state = 0;
    g.money = 999999;
    g.player_x = 100;
    g.energy = 0;
    win_phase(g);
    EXPECT_EQ(g.win_state, 0);
    EXPECT_EQ(g.energy, 0);
    EXPECT_EQ(pixels::at(g.picture[PIC_PLAYER], 1, 1), kCoat);
    EXPECT_EQ(pixels::at(g.status_panel(), 300, 100), 0x00FFFFFFu);
}

}  // namespace
