// The options screen driven by a controller alone (its d-pad, A and B, as
// the events of a joystick in the controller layout): the player swaps A
// and B by setting "yes" to B, leaves, and a game started afresh from the
// settings file reads B as A was read (Enter on the title, Y in a window)
// and A as B (N); the keyboard's Escape leaves the screen from its first
// row, and nothing else is written.
#include "headless.h"
#include "platform/gamepad.h"
#include "platform/key_map.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "shell/language.h"
#include "shell/options_screen.h"
#include "scratch_dir.h"
#include "tables/tr.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

void press(int button) {
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
    ev.type = SDL_JOYBUTTONDOWN;
    ev.jbutton.which = 0;
    ev.jbutton.button = static_cast<Uint8>(button);
    headless::queue_event(ev);
}

std::string slurp(const std::string &path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct OptionsScreen : ::testing::Test {
    static GameState g;
    std::unique_ptr<ScratchDir> scratch;
    void SetUp() override {
        headless::install();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        if (!TTF_WasInit()) TTF_Init();
        g.screen = SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE);
        ASSERT_TRUE(g.screen);
        scratch.reset(new ScratchDir("kerbwick-options-"));
        settings::file() = settings::File();
        settings::file().path = scratch->path() + "/kerbwick/settings.ini";
        settings::saved() = settings::in_use() = settings::Settings();
        keys::use_bindings(keys::default_bindings());
    }
    void TearDown() override {
        scratch.reset();
        keys::use_bindings(keys::default_bindings());
        settings::saved() = settings::in_use() = settings::Settings();
        plat_set_speed(100);
        headless::clear_queue();
        plat_clear_end_request();
    }
};
GameState OptionsScreen::g;

TEST_F(OptionsScreen, AControllerSwapsItsAAndB) {
    // The first page: down to "Set the keys ..." (the last row, one up from
    // the first), A opens the keys' page on "start a game".
    press(pad::DPAD_UP);
    press(pad::A);
    // Down to "yes", right to the controller's first cell, A, then B is the key.
    for (int i = 0; i < 5; ++i) press(pad::DPAD_DOWN);
    press(pad::DPAD_RIGHT);
    press(pad::DPAD_RIGHT);
    press(pad::A);
    press(pad::B);
    press(pad::B);  // leaves the screen
    run_options_screen(g);
    EXPECT_EQ(headless::queued(), 0u);
    EXPECT_FALSE(headless::modal_stuck()) << "the screen was left by B";

    // A new run reads the file.
    settings::File f;
    f.path = settings::file().path;
    settings::Settings s;
    std::vector<std::string> said;
    settings::read(f, s, said);
    EXPECT_TRUE(said.empty());
    keys::use_bindings(s.keys);
    EXPECT_EQ(keys::game_key_of_pad(keys::PAD_B), GameKey::ACCEPT);
    EXPECT_EQ(keys::game_key_of_pad(keys::PAD_A), GameKey::N);
    EXPECT_NE(slurp(f.path).find("\nyes = B\n"), std::string::npos) << slurp(f.path);
    // The keyboard is as it was.
    const keys::Bindings d = keys::default_bindings();
    EXPECT_EQ(memcmp(s.keys.key, d.key, sizeof d.key), 0);
}

TEST_F(OptionsScreen, EscapeLeavesAndNothingIsWrittenWithoutAChange) {
    // Down to the game speed (past the language), Right at the fastest (no change), back up.
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key(SDLK_UP);
    headless::queue_key(SDLK_ESCAPE);
    run_options_screen(g);
    EXPECT_FALSE(headless::modal_stuck());
    FILE *f = fopen(settings::file().path.c_str(), "r");
    EXPECT_EQ(f, nullptr) << "no settings file written";
    if (f) fclose(f);
}

// The Language row: Right steps from the system's to each language the game
// speaks (English, Finnish, ...), kept in the file; the words change at once;
// Left goes back.
TEST_F(OptionsScreen, TheLanguageRowKeepsTheChoiceAndSpeaksItAtOnce) {
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key(SDLK_ESCAPE);
    run_options_screen(g);
    EXPECT_EQ(settings::in_use().language, "fi");
    EXPECT_EQ(current_language(), "fi");
    EXPECT_STREQ(tr("Press ENTER to Start the game"), "Aloita peli painamalla ENTER");
    EXPECT_NE(slurp(settings::file().path).find("\nlanguage = fi\n"), std::string::npos);
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_LEFT);
    headless::queue_key(SDLK_LEFT);
    headless::queue_key(SDLK_LEFT);  // stays at the system's
    headless::queue_key(SDLK_ESCAPE);
    run_options_screen(g);
    EXPECT_EQ(settings::in_use().language, "");
    EXPECT_EQ(slurp(settings::file().path).find("language = fi"), std::string::npos);
    use_language(ENGLISH);
}

// The pace row: Right is faster, Left slower, and each stops at its end;
// the game's clock runs at the speed chosen.
TEST_F(OptionsScreen, ThePaceRowStepsThroughTheSpeeds) {
    // Scale, Fullscreen, Language, then Game speed.
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_DOWN);
    headless::queue_key(SDLK_DOWN);
    for (int i = 0; i < 7; ++i) headless::queue_key(SDLK_LEFT);  // past 50: stays
    headless::queue_key(SDLK_RIGHT);
    headless::queue_key(SDLK_ESCAPE);
    run_options_screen(g);
    EXPECT_EQ(settings::in_use().speed, 60);
    EXPECT_EQ(settings::saved().speed, 60);
    EXPECT_EQ(plat_speed(), 60);
    EXPECT_NE(slurp(settings::file().path).find("\nspeed = 60\n"), std::string::npos);
}

// The page's touch pad: its arrows and Enter find their way as the arrow
// keys do; a touch while a key's cell waits for a key keeps the old key (the
// pad has no key of its own to give), and its Esc leaves.
TEST_F(OptionsScreen, TheTouchPadFindsItsWayAndSetsNoKey) {
    auto touch = [](GameKey k) {
        headless::queue_event(touch_event(k, true));
        headless::queue_event(touch_event(k, false));
    };
    for (int i = 0; i < 3; ++i) touch(GameKey::DOWN);  // Scale, Fullscreen, Language, Game speed
    touch(GameKey::LEFT);
    for (int i = 0; i < 3; ++i) touch(GameKey::UP);
    touch(GameKey::UP);      // from the first row to the last: the keys' page
    touch(GameKey::RETURN);
    touch(GameKey::DOWN);    // from start a game to walk left
    touch(GameKey::RETURN);  // waits for a key
    touch(GameKey::LEFT);    // none given: the old one kept
    touch(GameKey::RETURN);  // waits again
    headless::queue_event(touch_event(GameKey::ESCAPE, true));  // and Esc leaves the screen
    run_options_screen(g);
    EXPECT_EQ(headless::queued(), 0u);
    EXPECT_FALSE(headless::modal_stuck()) << "the screen was left by the pad's Esc";
    EXPECT_EQ(settings::saved().speed, 90);
    EXPECT_TRUE(settings::in_use().keys == keys::default_bindings());
    EXPECT_EQ(keys::game_key_of_key(SDLK_LEFT), GameKey::LEFT);
}

}  // namespace
