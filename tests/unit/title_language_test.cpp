// The title in the player's language from its first frame: what it says of
// the kept games (the game it offers to continue, a folder that cannot be
// saved in) is worded after the language is chosen. The title with nothing
// to offer, with the line the case expects written on it where the title
// writes it, is along that line the title that offers the game: the line
// is there, word for word. (Written once on the same ground, as the title
// writes it: text written over text would blend its soft edges twice.)
#include "scenario.h"
#include "scratch_dir.h"

#include "loop/game_start.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"
#include "shell/language.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "pixels.h"

namespace {

int run(const std::string &path, const std::string &script) {
    std::ofstream(path) << script;
    testing::internal::CaptureStdout();
    int rc = run_scenario_file(path.c_str());
    testing::internal::GetCapturedStdout();
    return rc;
}

// The title's screen as the scenario runner shot it, on a plain surface.
SDL_Surface *shot_of(const std::string &png) {
    SDL_Surface *file = IMG_Load(png.c_str());
    if (!file) return nullptr;
    SDL_Surface *shot = pixels::plain(640, 480, 0);
    SDL_BlitSurface(file, nullptr, shot, nullptr);
    SDL_FreeSurface(file);
    return shot;
}

// Pixels whose colours differ in `area` of two surfaces of one format (the
// fourth byte, no colour, left out: SDL 2's text fills it as it likes).
int colours_differing(SDL_Surface *a, SDL_Surface *b, const SDL_Rect &area) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            Uint8 ar, ag, ab, br, bg, bb;
            SDL_GetRGB(pixels::at(a, x, y), a->format, &ar, &ag, &ab);
            SDL_GetRGB(pixels::at(b, x, y), b->format, &br, &bg, &bb);
            if (ar != br || ag != bg || ab != bb) ++n;
        }
    return n;
}

TEST(TitleLanguage, TheOfferedGameIsSaidInTheLanguageFromTheFirstFrame) {
    ScratchDir dir("kerbwick-title-");
    const std::string d = dir.path();
    ScratchDir::make_parents(d + "/kept/");
    ScratchDir::make_parents(d + "/none/");
    ASSERT_EQ(run(d + "/save.txt", "seed 3\npass 3\nset money 77\nsave " + d + "/kept/\n"), kScenarioPassed);
    for (const char *folder : {"kept", "none"})
        ASSERT_EQ(run(d + "/title.txt", std::string("language fi\nkept_games ") + d + "/" + folder + "\ntitle_shot " +
                                            d + "/" + folder + ".png\ntitle n\npass 1\n"),
                  kScenarioPassed);
    SDL_Surface *offered = shot_of(d + "/kept.png"), *ground = shot_of(d + "/none.png");
    ASSERT_TRUE(offered && ground);
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font *font = open_text_font("fonts/DejaVuSans.ttf");
    ASSERT_TRUE(font);
    ScreenAdditions more;
    more.offered = true;
    more.continue_line = "C: jatka - päivä 1, klo 7.00, Kontula, $77, 2 seteliä ja 1 kolikko";
    const SDL_Rect all = {0, 0, 640, 480};
    SDL_Rect line = {0, 0, 0, 0};
    for (const ScreenText &t : screen_texts(SCREEN_TITLE, font, more))
        if (t.text == more.continue_line) {
            my_rendertext(ground, all, font, SDL_Color{255, 255, 255, 0}, t.x, t.y, t.text.c_str());
            line = SDL_Rect{0, static_cast<Sint16>(t.y), 640, static_cast<Uint16>(TTF_FontHeight(font))};
        }
    ASSERT_GT(line.h, 0) << "the title has no place for the offered game's line";
    EXPECT_EQ(colours_differing(offered, ground, line), 0)
        << "the title does not say \"" << more.continue_line << "\"";
    TTF_CloseFont(font);
    SDL_FreeSurface(offered);
    SDL_FreeSurface(ground);
    use_language(ENGLISH);
}

}  // namespace
