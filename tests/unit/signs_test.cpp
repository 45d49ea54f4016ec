// Building signs painted onto the city backgrounds.
#include "tables/city_tables.h"
#include "city/signs.h"
#include "pixels.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = 8600;  // wider than any street's farthest sign
constexpr int H = 320;
constexpr Uint32 WHITE = 0xFFFFFF;
constexpr Uint32 BLACK = 0x000000;
// Packed like the two above, 57 in the high byte, 49 in the middle, 165 in the low one: 0x3931A5.
constexpr Uint32 NIGHT_BLUE = (57u << 16) | (49u << 8) | 165u;

// Opens both fonts anew for each test. A failed ASSERT in SetUp keeps the test's body from
// running, so the tests use the fonts without checking them again.
class Signs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        std::string path = asset_path("fonts/DejaVuSans.ttf");
        text_font = open_text_font(path.c_str());
        sign_font = open_sign_font(path.c_str());
        ASSERT_NE(text_font, nullptr);
        ASSERT_NE(sign_font, nullptr);
    }
    void TearDown() override {
        TTF_CloseFont(text_font);
        TTF_CloseFont(sign_font);
    }
    // The font a sign should be drawn in, worked out here from its table entry so that its box is
    // measured apart from the drawing under test.
    TTF_Font *font_of(const SignText &s) { return s.font == ROUTE_MAP_FONT ? text_font : sign_font; }

    TTF_Font *text_font = nullptr;
    TTF_Font *sign_font = nullptr;
    SDL_Rect full = {0, 0, W, H};
};

// Each city's texts land where its table puts them, in the right font, and
// nowhere else; texts at y -5 lose their top to the image's edge.
TEST_F(Signs, EveryTextOfTheCityLandsInItsOwnBox) {
    SDL_Color black = {0, 0, 0, 0};
    for (int c = 0; c < CITY_COUNT; ++c) {
        SDL_Surface *bg = pixels::plain(W, H, WHITE);
        DrawBnames(bg, full, sign_font, text_font, black, c);
        const SignText *signs = kSignTables[c];
        std::vector<SDL_Rect> boxes;
        for (int i = 0; i < kSignCounts[c]; ++i) {
            // Boxes keep the table's order: boxes[i] belongs to signs[i] in the loop below.
            boxes.push_back(pixels::text_box(font_of(signs[i]), signs[i].x, signs[i].y, signs[i].text));
        }
        for (int i = 0; i < kSignCounts[c]; ++i) {
            const SDL_Rect &b = boxes[i];
            int found = 0, top_row = 0;
            // A box at y -5 starts above the image, so the scan begins at row 0; rows -5 to -1
            // have no pixels to read.
            for (int y = b.y < 0 ? 0 : b.y; y < b.y + b.h; ++y)
                for (int x = b.x; x < b.x + b.w; ++x)
                    if (pixels::at(bg, x, y) != WHITE) {
                        ++found;
                        if (y == 0) ++top_row;
                    }
            EXPECT_GT(found, 0) << "city " << c << " sign " << i + 1 << " \"" << signs[i].text << "\"";
            if (signs[i].y == -5) {
                EXPECT_GT(top_row, 0) << "city " << c << " sign " << i + 1 << " is not cut";
            }
        }
        // The loop above shows that no box is empty; this one goes the other way, from each
        // painted pixel back to a box, and so catches text drawn where the table has none.
        int stray = 0, wrong_colour = 0;
        for (const auto &p : pixels::ink(bg, WHITE)) {
            bool in_a_box = false;
            for (const SDL_Rect &b : boxes) in_a_box = in_a_box || pixels::inside(b, p.first, p.second, 1);
            if (!in_a_box) ++stray;
            // The match is exact, so a smoothed letter edge, part black and part white, would
            // count as wrong.
            if (pixels::at(bg, p.first, p.second) != BLACK) ++wrong_colour;
        }
        EXPECT_EQ(stray, 0) << "city " << c;
        EXPECT_EQ(wrong_colour, 0) << "city " << c;
        SDL_FreeSurface(bg);
    }
}

TEST_F(Signs, ACityOutsideTheFourDrawsNothing) {
    SDL_Color black = {0, 0, 0, 0};
    // The nearest indexes on either side of 0 to 3.
    for (int c : {-1, 4}) {
        SDL_Surface *bg = pixels::plain(W, H, WHITE);
        DrawBnames(bg, full, sign_font, text_font, black, c);
        EXPECT_TRUE(pixels::ink(bg, WHITE).empty()) << "city " << c;
        SDL_FreeSurface(bg);
    }
}

// The sign phase paints black by day and blue by night, once per load.
TEST_F(Signs, PhaseDrawsBothBackgroundsOncePerLoad) {
    GameState g;
    g.bg_day() = pixels::plain(W, H, WHITE);
    g.bg_night() = pixels::plain(W, H, WHITE);
    g.full_rect = full;
    // The fonts are still the fixture's and TearDown closes them; the test itself frees only the
    // two backgrounds.
    g.text_font = text_font;
    g.sign_font = sign_font;
    g.city = CITY_KORSO;
    g.signs_dirty = 1;
    sign_phase(g);
    EXPECT_EQ(g.signs_dirty, 0);
    auto day = pixels::ink(g.bg_day(), WHITE);
    auto night = pixels::ink(g.bg_night(), WHITE);
    // Two blank backgrounds would compare equal and give the colour loops nothing to count, so
    // there must be ink before the rest means anything.
    ASSERT_FALSE(day.empty());
    EXPECT_EQ(day, night);  // the same texts in the same places
    int off_colour = 0;
    for (const auto &p : day) off_colour += pixels::at(g.bg_day(), p.first, p.second) != BLACK;
    for (const auto &p : night) off_colour += pixels::at(g.bg_night(), p.first, p.second) != NIGHT_BLUE;
    EXPECT_EQ(off_colour, 0);

    // With the flag down a pass paints nothing.
    SDL_FillRect(g.bg_day(), nullptr, WHITE);
    // Both are wiped first, or the ink of the first pass would look like a second painting. The
    // flag is still 0 from that pass.
    SDL_FillRect(g.bg_night(), nullptr, WHITE);
    sign_phase(g);
    EXPECT_TRUE(pixels::ink(g.bg_day(), WHITE).empty());
    EXPECT_TRUE(pixels::ink(g.bg_night(), WHITE).empty());
    free_image(g.bg_day());
    free_image(g.bg_night());
}

}  // namespace
