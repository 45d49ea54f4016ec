// The panel's texts with the game's own font settings: no two neighbouring
// letters stand farther apart than the typeface means them to ("Da ys").
#include "shell/assets.h"
#include "shell/game_fonts.h"
#include "tables/panel_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The columns of the pixels that the letter at `i` adds to the letters before
// it: its ink, even where it meets its neighbour's box.
bool letter_columns(TTF_Font *font, const std::string &text, size_t i, int &left, int &right) {
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface *before = i ? TTF_RenderText_Solid(font, text.substr(0, i).c_str(), white) : nullptr;
    SDL_Surface *with = TTF_RenderText_Solid(font, text.substr(0, i + 1).c_str(), white);
    left = 1 << 20;
    right = -1;
    if (with) {
        for (int y = 0; y < with->h; ++y)
            for (int x = 0; x < with->w; ++x) {
                // solid rendering: 8-bit pixels, 0 is the ground
                bool now = static_cast<const Uint8 *>(with->pixels)[y * with->pitch + x] != 0;
                bool was = before && x < before->w && y < before->h &&
                           static_cast<const Uint8 *>(before->pixels)[y * before->pitch + x] != 0;
                if (now && !was) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
    }
    if (before) SDL_FreeSurface(before);
    if (with) SDL_FreeSurface(with);
    return right >= 0;
}

struct Gap {
    std::string pair;
    double width;
};

// The blank columns between each two neighbouring letters (not across a
// blank), divided by `scale`.
std::vector<Gap> gaps(TTF_Font *font, const std::string &text, double scale) {
    std::vector<Gap> out;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ' ' || text[i + 1] == ' ') continue;
        int l0, r0, l1, r1;
        if (!letter_columns(font, text, i, l0, r0) || !letter_columns(font, text, i + 1, l1, r1)) continue;
        out.push_back({text.substr(i, 2), (l1 - r0 - 1) / scale});
    }
    return out;
}

TEST(PanelTexts, NoLetterStandsApartFromItsNeighbour) {
    ASSERT_EQ(TTF_Init(), 0);
    std::string path = asset_path("fonts/DejaVuSans.ttf");
    TTF_Font *game = open_text_font(path.c_str());
    ASSERT_NE(game, nullptr);
    // The typeface's own spacing: the same outlines eight times as large,
    // neither hinted nor rounded to a pixel grid that matters at that size.
    constexpr int kScale = 8;
    TTF_Font *design = TTF_OpenFont(path.c_str(), TEXT_FONT_POINTS * kScale);
    ASSERT_NE(design, nullptr);
    TTF_SetFontHinting(design, TTF_HINTING_NONE);
    TTF_SetFontKerning(design, TTF_GetFontKerning(game));

    const char *texts[] = {PANEL_SHAVE_COUNTDOWN.label.text, PANEL_RENT_COUNTDOWN.label.text,
                           PANEL_TICKET_COUNTDOWN.label.text, PANEL_REST_LABEL.text, PANEL_ALCOHOL_LABEL.text,
                           PANEL_HIGH_LABEL.text, PANEL_COLLEGE_LABEL.text, PANEL_DAY_LABEL.text, ":00",
                           "1234567890"};
    int pairs = 0;
    for (const char *t : texts) {
        std::vector<Gap> got = gaps(game, t, 1), want = gaps(design, t, kScale);
        ASSERT_EQ(got.size(), want.size()) << t;
        for (size_t i = 0; i < got.size(); ++i, ++pairs)
            // a pixel of rounding is the most a 16-pixel letter can be spared
            EXPECT_LE(got[i].width - want[i].width, 1.5)
                << "\"" << got[i].pair << "\" in \"" << t << "\": " << got[i].width << " blank columns, the typeface "
                << "means " << want[i].width;
    }
    EXPECT_GT(pairs, 60);  // the texts were read
    TTF_CloseFont(design);
    TTF_CloseFont(game);
}

}  // namespace
