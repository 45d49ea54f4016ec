// The scenario runner's screenshot of a pause: a key that pauses, shows the
// help card or turns its page is taken at the end of its pass and drawn in
// the next, so a screenshot in between would show what was there before
// while the game's state says otherwise. The runner refuses that shot,
// naming the line, and takes the next pass's: the card as it shows.
#include "scenario.h"
#include "scratch_dir.h"

#include "shell/help_card.h"
#include "tables/pause_layout.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "pixels.h"

namespace {

TEST(ScenarioShot, APauseIsShotAsItShowsNeverTheFrameBefore) {
    ScratchDir dir("kerbwick-shot-");
    const std::string d = dir.path();
    struct Case {
        const char *script;
        const char *said;  // what the run says ("" nothing but its count)
        bool card;         // the shot after it is the help card's first page
    } cases[] = {
        // F1 before the first picture is whole: the card comes in the pass after the wait
        {"key f1\npass 3\nexpect help_shown 1\nscreenshot SHOT\n", "line 4: screenshot SHOT: the game showed the help card", false},
        {"key f1\npass 4\nexpect help_shown 1\nscreenshot SHOT\n", "", true},
        {"pass 5\nkey f1\npass 1\nscreenshot SHOT\n", "line 4: screenshot SHOT: the game showed the help card", false},
        {"pass 5\nkey f1\npass 2\nscreenshot SHOT\n", "", true},
        // page 2 and back
        {"pass 5\nkey f1\npass 2\nkey f1\npass 2\nkey f1\npass 1\nscreenshot SHOT\n", "line 8: screenshot SHOT", false},
        {"pass 5\nkey f1\npass 2\nkey f1\npass 2\nkey f1\npass 2\nscreenshot SHOT\n", "", true},
        {"pass 5\nkey p\npass 1\nscreenshot SHOT\n", "line 4: screenshot SHOT: the game paused", false},
        {"pass 5\nkey m\npass 1\nscreenshot SHOT\n", "line 4: screenshot SHOT: the game opened the map", false},
    };
    SDL_Surface *page = pixels::plain(640, 480, 0);
    SDL_Surface *paper = IMG_Load("gfx/help.png");
    ASSERT_TRUE(page && paper);
    EXPECT_EQ(draw_help_card(page, HELP_CARD_X, HELP_CARD_Y, 0, paper), 0);
    SDL_FreeSurface(paper);
    int n = 0;
    for (const Case &c : cases) {
        std::string shot = d + "/shot" + std::to_string(++n) + ".png", script = c.script;
        script.replace(script.find("SHOT"), 4, shot);
        std::string path = d + "/case.txt";
        std::ofstream(path) << script;
        testing::internal::CaptureStdout();
        int rc = run_scenario_file(path.c_str());
        std::string out = testing::internal::GetCapturedStdout();
        std::string said = c.said;
        if (!said.empty()) said.replace(said.find("SHOT"), 4, shot);
        if (said.empty()) {
            EXPECT_EQ(rc, kScenarioPassed) << script << out;
        } else {
            EXPECT_EQ(rc, kScenarioFailed) << script << out;
            EXPECT_NE(out.find(said), std::string::npos) << script << out;
            EXPECT_FALSE(std::ifstream(shot)) << script << "the refused shot was saved";
        }
        if (!c.card) continue;
        SDL_Surface *file = IMG_Load(shot.c_str());
        ASSERT_TRUE(file) << script;
        SDL_Surface *got = SDL_ConvertSurface(file, page->format, SDL_SWSURFACE);
        SDL_FreeSurface(file);
        SDL_Rect card = {HELP_CARD_X, HELP_CARD_Y, HELP_CARD_W, HELP_CARD_H};
        EXPECT_EQ(pixels::differing(got, card, page, card.x, card.y), 0) << script << "the shot is not the card";
        SDL_FreeSurface(got);
    }
    SDL_FreeSurface(page);
}

}  // namespace
