// Frame tables and the drawing primitives.
#include "headless.h"
#include "city/metro.h"
#include "loop/main_loop.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <string>

namespace {

TEST(FrameTable, CutsASheetIntoEqualFrames) {
    struct Case {
        int sheet_w, nominal, count, width;
    } cases[] = {
        {3100, 124, 25, 124},  // the player's sheet
        {640, 80, 8, 80},      // the robber's
        {130, 56, 2, 65},      // not a multiple: each frame a little wider
        {223, 56, 3, 74},
        {55, 56, 0, 0},        // narrower than one frame: no frame at all
        {0, 56, 0, 0},
    };
    for (const Case &c : cases) {
        std::vector<SDL_Rect> t = frame_table(c.sheet_w, 148, c.nominal);
        ASSERT_EQ(static_cast<int>(t.size()), c.count) << c.sheet_w << "/" << c.nominal;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(t[i].x, i * c.width);
            EXPECT_EQ(t[i].y, 0);
            EXPECT_EQ(t[i].w, c.width);
            EXPECT_EQ(t[i].h, 148);
            EXPECT_LE(t[i].x + t[i].w, c.sheet_w);  // no frame reaches past the sheet
        }
    }
}

TEST(LoadImage, MissingFilePrintsTheLibraryErrorAndGivesNull) {
    testing::internal::CaptureStdout();
    SDL_Surface *s = load_image("gfx/no_such_picture.png");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(out.rfind("Unable to load bitmap: ", 0), 0u) << out;
    EXPECT_EQ(out.back(), '\n');
}

// Bounding box of the pixels that differ from the background value.
SDL_Rect ink(SDL_Surface *s, Uint32 background) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint32 *row = reinterpret_cast<const Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (row[x] == background) continue;
            if (x < x0) x0 = x;
            if (y < y0) y0 = y;
            if (x > x1) x1 = x;
            if (y > y1) y1 = y;
        }
    }
    SDL_UnlockSurface(s);
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{static_cast<Sint16>(x0), static_cast<Sint16>(y0), static_cast<Uint16>(x1 - x0 + 1),
                    static_cast<Uint16>(y1 - y0 + 1)};
}

TEST(RenderText, TopLeftCornerLandsAtTheGivenPoint) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font *font = open_text_font(asset_path("fonts/DejaVuSans.ttf").c_str());
    ASSERT_NE(font, nullptr);
    SDL_Rect big = {0, 0, 2000, 2000};
    SDL_Color black = {0, 0, 0, 0};
    auto draw = [&](int x, int y) {
        SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 300, 100, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_FillRect(s, nullptr, 0xFFFFFF);
        my_rendertext(s, big, font, black, x, y, "REST & FOOD");
        SDL_Rect r = ink(s, 0xFFFFFF);
        SDL_FreeSurface(s);
        return r;
    };
    SDL_Rect at0 = draw(0, 0);
    ASSERT_GT(at0.w, 0);
    SDL_Rect moved = draw(37, 21);
    EXPECT_EQ(moved.x, at0.x + 37);
    EXPECT_EQ(moved.y, at0.y + 21);
    EXPECT_EQ(moved.w, at0.w);
    EXPECT_EQ(moved.h, at0.h);
    // The rendered text's own top-left corner (not its ink) is the anchor:
    // the ink starts within the font's line box below and right of it.
    EXPECT_LT(at0.y, TTF_FontHeight(font));
    EXPECT_LT(at0.x, 4);
    // Drawn at y -5 the top of the text is cut off by the edge.
    SDL_Rect cut = draw(37, -5);
    EXPECT_EQ(cut.y + cut.h, at0.y + at0.h - 5);
    TTF_CloseFont(font);
}

}  // namespace

// Start-up loads the rows marked AT_START and no other, with the key colour
// on exactly the KEYED ones; a city change replaces its streets and skies in
// their own rows, keyed as their rows say; the game's end frees every row.
TEST(PictureRows, LoadedKeyedAndFreedAsTheTableSays) {
    headless::install();
    headless::queue_key(SDLK_RETURN);
    static GameState g;
    ASSERT_EQ(game_startup(g, 1), 0);
    auto keyed = [&](PictureId id) {
        SDL_Surface *s = g.picture[id];
#if SDL_VERSION_ATLEAST(2, 0, 0)
        Uint32 key = 0;
        return SDL_GetColorKey(s, &key) == 0 && key == g.key_colour;
#else
        return (s->flags & SDL_SRCCOLORKEY) != 0 && s->format->colorkey == g.key_colour;
#endif
    };
    for (const PictureRow &row : kPictureTable) {
        ASSERT_EQ(g.picture[row.id] != nullptr, row.when == AT_START) << row.file;
        if (g.picture[row.id]) {
            EXPECT_EQ(keyed(row.id), row.key == KEYED) << row.file;
        }
    }
    load_city(g, CITY_ESPOO, 0);
    for (PictureId id : {PIC_BG_CITY1, PIC_BG_CITY1_NIGHT, PIC_SKY, PIC_SKY_NIGHT}) EXPECT_EQ(g.picture[id], nullptr);
    for (PictureId id : {PIC_BG_CITY3, PIC_BG_CITY3_NIGHT, PIC_SKY2, PIC_SKY2_NIGHT}) {
        ASSERT_NE(g.picture[id], nullptr) << picture_path(id);
        EXPECT_EQ(keyed(id), kPictureTable[id].key == KEYED) << picture_path(id);
    }
    EXPECT_EQ(g.bg_day(), g.picture[PIC_BG_CITY3]);
    EXPECT_EQ(g.sky_night(), g.picture[PIC_SKY2_NIGHT]);
    g.black_seconds_asked = 0;
    game_shutdown(g);
    for (const PictureRow &row : kPictureTable) EXPECT_EQ(g.picture[row.id], nullptr) << row.file;
    EXPECT_TRUE(g.player_sheet.frames.empty());
}
