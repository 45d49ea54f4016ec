// The player's keys: the defaults mean exactly the game's fixed keys, a key
// set for an action is swapped away from another, shared only where one key
// of the game means both, refused where a swap would leave an action with
// no key; and names read back.
#include "platform/key_map.h"
#include "platform/gamepad.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <string>

namespace {

using namespace keys;

struct Defaults : ::testing::Test {
    void SetUp() override { use_bindings(default_bindings()); }
    void TearDown() override { use_bindings(default_bindings()); }
};

// Every key of the keyboard, with no settings, means what the game's keys
// always meant; every other key means nothing.
TEST_F(Defaults, TheKeyboardMeansTheGamesKeys) {
    const std::map<int, GameKey> fixed = {
        {SDLK_UP, GameKey::UP},         {SDLK_DOWN, GameKey::DOWN},  {SDLK_LEFT, GameKey::LEFT},
        {SDLK_RIGHT, GameKey::RIGHT},   {SDLK_ESCAPE, GameKey::ESCAPE}, {SDLK_RETURN, GameKey::RETURN},
        {SDLK_n, GameKey::N},           {SDLK_y, GameKey::Y},        {SDLK_p, GameKey::PAUSE},
        {SDLK_F1, GameKey::HELP},       {SDLK_c, GameKey::CONTINUE}, {SDLK_m, GameKey::MAP},
    };
    for (int k = 1; k < 512; ++k) {
        auto it = fixed.find(k);
        EXPECT_EQ(game_key_of_key(k), it == fixed.end() ? GameKey::OTHER : it->second) << "key " << k;
        EXPECT_EQ(is_fullscreen_key(k), k == SDLK_F11) << "key " << k;
    }
}

// A controller's buttons as they always were: Back alone means nothing (with
// Start it quits), no button is Escape.
TEST_F(Defaults, TheControllerMeansWhatItAlwaysDid) {
    const std::map<int, GameKey> fixed = {
        {pad::A, GameKey::ACCEPT},        {pad::B, GameKey::N},          {pad::X, GameKey::CONTINUE},
        {pad::START, GameKey::PAUSE},     {pad::DPAD_UP, GameKey::UP},   {pad::DPAD_DOWN, GameKey::DOWN},
        {pad::DPAD_LEFT, GameKey::LEFT},  {pad::DPAD_RIGHT, GameKey::RIGHT}, {pad::Y, GameKey::MAP},
    };
    for (int b = 0; b < pad::BUTTON_COUNT; ++b) {
        auto it = fixed.find(b);
        EXPECT_EQ(game_key_of_pad(pad_button(b)), it == fixed.end() ? GameKey::OTHER : it->second) << "button " << b;
    }
    EXPECT_EQ(game_key_of_pad(PAD_STICK_LEFT), GameKey::LEFT);
    EXPECT_EQ(game_key_of_pad(PAD_STICK_UP), GameKey::UP);
    EXPECT_TRUE(consistent(default_bindings()));
}

TEST_F(Defaults, SettingAKeySwapsSharesOrRefuses) {
    struct Case {
        const char *what;
        Action action;
        int slot, key;
        bool ok;
        // afterwards: what these keys mean
        std::map<int, GameKey> means;
    } cases[] = {
        {"a free key", WALK_LEFT, 0, SDLK_a, true,
         {{SDLK_a, GameKey::LEFT}, {SDLK_LEFT, GameKey::OTHER}}},
        {"a free key in the second slot keeps the first", WALK_LEFT, 1, SDLK_a, true,
         {{SDLK_a, GameKey::LEFT}, {SDLK_LEFT, GameKey::LEFT}}},
        {"another action's key is swapped", WALK_LEFT, 0, SDLK_RIGHT, true,
         {{SDLK_RIGHT, GameKey::LEFT}, {SDLK_LEFT, GameKey::RIGHT}}},
        {"the pause key for help: swapped", HELP, 0, SDLK_p, true,
         {{SDLK_p, GameKey::HELP}, {SDLK_F1, GameKey::PAUSE}}},
        {"quit on its own key: Esc only closes windows", QUIT, 0, SDLK_q, true,
         {{SDLK_q, GameKey::QUIT}, {SDLK_ESCAPE, GameKey::CLOSE_WINDOW}}},
        {"no on its own key: N only starts a game", NO, 0, SDLK_x, true,
         {{SDLK_x, GameKey::SAY_NO}, {SDLK_n, GameKey::RETURN}}},
        {"yes on Enter: shared, as a controller's A", YES, 1, SDLK_RETURN, true,
         {{SDLK_RETURN, GameKey::ACCEPT}, {SDLK_y, GameKey::Y}}},
        {"fullscreen on another action's key: swapped", FULLSCREEN, 0, SDLK_p, true,
         {{SDLK_F11, GameKey::PAUSE}, {SDLK_p, GameKey::OTHER}}},
        {"an empty second slot cannot take another action's only key", HELP, 1, SDLK_p, false,
         {{SDLK_p, GameKey::PAUSE}, {SDLK_F1, GameKey::HELP}}},
    };
    for (const Case &c : cases) {
        Bindings b = default_bindings();
        std::string why;
        EXPECT_EQ(bind_key(b, c.action, c.slot, c.key, why), c.ok) << c.what;
        EXPECT_EQ(c.ok, why.empty()) << c.what << ": " << why;
        EXPECT_TRUE(consistent(b)) << c.what;
        if (!c.ok) {
            EXPECT_TRUE(b == default_bindings()) << c.what << ": a refusal changes nothing";
        }
        use_bindings(b);
        for (const auto &m : c.means) {
            GameKey got = is_fullscreen_key(m.first) ? GameKey::OTHER : game_key_of_key(m.first);
            EXPECT_EQ(got, m.second) << c.what << ": key " << key_name_of(m.first);
        }
        if (c.action == FULLSCREEN && c.ok) {
            EXPECT_TRUE(is_fullscreen_key(c.key)) << c.what;
        }
        use_bindings(default_bindings());
    }
}

// A and B swapped by setting "yes" to B: B then means A's ACCEPT (start, yes)
// and A means N (start, no), as the help card then says.
TEST_F(Defaults, SwappingTheControllersAAndB) {
    Bindings b = default_bindings();
    std::string why;
    ASSERT_TRUE(bind_pad(b, YES, 0, PAD_B, why)) << why;
    use_bindings(b);
    EXPECT_EQ(game_key_of_pad(PAD_B), GameKey::ACCEPT);
    EXPECT_EQ(game_key_of_pad(PAD_A), GameKey::N);
    EXPECT_EQ(pad_name(YES), "B");
    EXPECT_EQ(pad_name(NO), "A");
}

TEST(KeyNames, ReadBack) {
    for (int k : {SDLK_LEFT, SDLK_RETURN, SDLK_ESCAPE, SDLK_F1, SDLK_F11, SDLK_a, SDLK_z, SDLK_0, SDLK_SPACE,
                  SDLK_KP_ENTER, SDLK_PAGEUP, SDLK_COMMA, SDLK_BACKSLASH})
        EXPECT_EQ(key_of_name(key_name_of(k)), k) << key_name_of(k);
    for (int p = 1; p < PAD_INPUT_COUNT; ++p)
        EXPECT_EQ(pad_of_name(pad_name_of(static_cast<PadInput>(p))), p) << pad_name_of(static_cast<PadInput>(p));
    EXPECT_EQ(key_of_name("enter"), SDLK_RETURN);
    EXPECT_EQ(key_of_name("no such key"), 0);
    use_bindings(default_bindings());
    EXPECT_EQ(key_name(START), "Enter or N");
    EXPECT_EQ(key_name(WALK_LEFT), "Left");
    EXPECT_EQ(pad_name(WALK_LEFT), "D-pad left or stick left");
}

}  // namespace
