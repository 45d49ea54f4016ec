// The help card over the title: F1 shows its first page, F1 again the
// second and back, any other key closes it, and Enter then starts the game.
#include "headless.h"
#include "loop/main_loop.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/help_card.h"
#include "tables/pause_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "pixels.h"

namespace {

TEST(TitleHelp, F1TurnsTheCardsPagesAndAnyOtherKeyClosesIt) {
    headless::install();
    static GameState g;
    // The screen each time the title waits for a key, and the key it gets.
    const SDLKey keys[] = {SDLK_F1, SDLK_F1, SDLK_F1, SDLK_SPACE, SDLK_RETURN};
    const size_t key_count = sizeof keys / sizeof keys[0];
    std::vector<SDL_Surface *> shots;
    headless::set_modal_idle_handler([&] {
        if (shots.size() >= key_count) {  // more waits than keys: the title did not start the game
            plat_request_end();
            return;
        }
        shots.push_back(SDL_ConvertSurface(g.screen, g.screen->format, SDL_SWSURFACE));
        headless::queue_key(keys[shots.size() - 1]);
    });
    ASSERT_EQ(game_startup(g, 1), 0);
    ASSERT_EQ(shots.size(), key_count);
    EXPECT_EQ(g.quit_requested, 0);

    SDL_Rect card = {HELP_CARD_X, HELP_CARD_Y, HELP_CARD_W, HELP_CARD_H};
    SDL_Rect all = {0, 0, 640, 480};
    // The pages as the card draws them over its paper.
    SDL_Surface *paper = load_image(PIC_HELP);
    ASSERT_TRUE(paper);
    SDL_Surface *page1 = SDL_ConvertSurface(g.screen, g.screen->format, SDL_SWSURFACE);
    SDL_Surface *page2 = SDL_ConvertSurface(g.screen, g.screen->format, SDL_SWSURFACE);
    EXPECT_EQ(draw_help_card(page1, 0, 0, 0, paper), 0) << "every line of the first page fits";
    EXPECT_EQ(draw_help_card(page2, 0, 0, 1, paper), 0) << "every line of the second page fits";
    EXPECT_GT(pixels::differing(page1, card, page2, 0, 0), 0);
    // shots: the title, page 1, page 2, page 1 again, the title again
    EXPECT_EQ(pixels::differing(shots[1], card, page1, 0, 0), 0);
    EXPECT_EQ(pixels::differing(shots[2], card, page2, 0, 0), 0);
    EXPECT_EQ(pixels::differing(shots[3], card, page1, 0, 0), 0);
    EXPECT_EQ(pixels::differing(shots[4], all, shots[0], 0, 0), 0) << "closing the card puts the title back";
    EXPECT_GT(pixels::differing(shots[1], card, shots[0], HELP_CARD_X, HELP_CARD_Y), 0);
    for (SDL_Surface *s : shots) SDL_FreeSurface(s);
    SDL_FreeSurface(page1);
    SDL_FreeSurface(page2);
    free_image(paper);
    headless::set_modal_idle_handler(nullptr);
    game_shutdown(g);
}

}  // namespace
