// The title in the player's language from its first frame: what it says of
// the kept games (the game it offers to continue, a folder that cannot be
// saved in) is worded after the language is chosen. The title as shot,
// with the line the case expects written over it again where the title
// writes it, is the same picture: the line is there, word for word.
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

TEST(TitleLanguage, TheOfferedGameIsSaidInTheLanguageFromTheFirstFrame) {
    ScratchDir dir("kerbwick-title-");
    const std::string d = dir.path();
    ScratchDir::make_parents(d + "/kept/");
    ASSERT_EQ(run(d + "/save.txt", "seed 3\npass 3\nset money 77\nsave " + d + "/kept/\n"), kScenarioPassed);
    ASSERT_EQ(run(d + "/title.txt", "language fi\nkept_games " + d + "/kept\ntitle_shot " + d +
                                        "/title.png\ntitle n\npass 1\n"),
              kScenarioPassed);
    SDL_Surface *file = IMG_Load((d + "/title.png").c_str());
    ASSERT_TRUE(file);
    SDL_Surface *shot = pixels::plain(640, 480, 0);
    SDL_BlitSurface(file, nullptr, shot, nullptr);
    SDL_FreeSurface(file);
    SDL_Surface *again = SDL_ConvertSurface(shot, shot->format, SDL_SWSURFACE);
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font *font = open_text_font("fonts/DejaVuSans.ttf");
    ASSERT_TRUE(font);
    ScreenAdditions more;
    more.offered = true;
    more.continue_line = "C: jatka - päivä 1, klo 7.00, Kontula, $77, 2 seteliä ja 1 kolikko";
    const SDL_Rect all = {0, 0, 640, 480};
    for (const ScreenText &t : screen_texts(SCREEN_TITLE, font, more))
        if (t.text == more.continue_line)
            my_rendertext(again, all, font, SDL_Color{255, 255, 255, 0}, t.x, t.y, t.text.c_str());
    EXPECT_EQ(pixels::differing(shot, all, again, 0, 0), 0) << "the title does not say \"" << more.continue_line << "\"";
    TTF_CloseFont(font);
    SDL_FreeSurface(shot);
    SDL_FreeSurface(again);
    use_language(ENGLISH);
}

}  // namespace
