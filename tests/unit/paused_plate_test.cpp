// The PAUSED plate over a paused street names the keys as the player bound
// them, in his language: the plate as the game shows it, caught in the
// first pass that shows it, against the plate's picture with the line the
// case expects lettered on it (the font, the size and the place the line
// always had). Classic mode shows its own picture while its keys are P
// and F1; the hints switch takes the line away, but not classic mode's.
#include "headless.h"
#include "scenario.h"
#include "scratch_dir.h"

#include "platform/key_map.h"
#include "platform/settings.h"
#include "shell/assets.h"
#include "shell/card_text.h"
#include "shell/language.h"
#include "shell/paused_plate.h"
#include "tables/pause_layout.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pixels.h"

namespace {

SDL_Surface *copy_of(SDL_Surface *from, int x, int y) {
    SDL_Surface *s = pixels::plain(PAUSED_PLATE_W, PAUSED_PLATE_H, 0);
    SDL_Rect area = {static_cast<Sint16>(x), static_cast<Sint16>(y), PAUSED_PLATE_W, PAUSED_PLATE_H};
    if (s) SDL_BlitSurface(from, &area, s, nullptr);
    return s;
}

// Plays the script (a paused street at its end) and keeps the plate's part
// of the screen from the first pass that shows the plate.
SDL_Surface *shown_plate(const std::string &script, bool classic) {
    ScratchDir dir("kerbwick-plate-");
    std::string path = dir.path() + "/plate.txt";
    std::ofstream(path) << script;
    SDL_Surface *got = nullptr;
    ScenarioHooks hooks;
    hooks.classic = classic;
    hooks.after_pass = [&](GameState &g) {
        if (!got && g.paused && g.pause_drawn && !g.help_shown && !g.map_shown)
            got = copy_of(g.screen, classic ? PAUSED_PLATE_CLASSIC_X : PAUSED_PLATE_X,
                          classic ? PAUSED_PLATE_CLASSIC_Y : PAUSED_PLATE_Y);
    };
    testing::internal::CaptureStdout();
    int rc = run_scenario_file(path.c_str(), hooks);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, kScenarioPassed) << said;
    return got;
}

// The picture with `line` lettered under its word ("" none).
SDL_Surface *expected_plate(PictureId picture, const std::string &line) {
    const char *file = picture == PIC_PAUSED_CLASSIC ? "gfx/paused_classic.png" : "gfx/paused.png";
    SDL_Surface *plate = IMG_Load(asset_path(picture_in_language(file).c_str()).c_str());
    if (!plate) return nullptr;
    SDL_Surface *s = copy_of(plate, 0, 0);
    SDL_FreeSurface(plate);
    if (!line.empty()) {
        TTF_Font *font = card::Faces::open_game_font(11);
        EXPECT_TRUE(font);
        int w = card::width_of(font, line);
        card::print(s, font, (PAUSED_PLATE_W - w) / 2, 41, line, card::Rgb{230, 230, 255});
        TTF_CloseFont(font);
    }
    return s;
}

TEST(PausedPlate, NamesTheKeysAsBoundInTheLanguageSpoken) {
    struct Case {
        const char *language;
        bool classic;
        std::vector<const char *> settings;  // lines of the settings file, their section first
        PictureId picture;
        const char *line;  // lettered on the picture
    } cases[] = {
        {"en", false, {}, PIC_PAUSED, "P: play on     F1: help"},
        {"en", false, {"keys walk_left = A", "keys walk_right = D", "keys pause = Space"}, PIC_PAUSED,
         "Space: play on     F1: help"},
        {"fi", false, {"keys pause = Space", "keys help = F2"}, PIC_PAUSED, "Välilyönti: jatka     F2: ohje"},
        // two keys: the first is named, in any language's words between two keys
        {"sv", false, {"keys pause = P, Space"}, PIC_PAUSED, "P: spela vidare     F1: hjälp"},
        {"fi", false, {"keys pause = Space, P"}, PIC_PAUSED, "Välilyönti: jatka     F1: ohje"},
        // names too long for the line as it stands: closer together, then the key that plays on alone
        {"en", false, {"keys pause = Space", "keys help = Backspace"}, PIC_PAUSED, "Space: play on  Backspace: help"},
        {"en", false, {"keys pause = Right Shift", "keys help = Backspace"}, PIC_PAUSED, "Right Shift: play on"},
        {"fi", false, {"keys pause = Keypad Enter", "keys help = Right Shift"}, PIC_PAUSED,
         "Numeronäppäimistön Enter: jatka"},
        {"en", false, {"extras hints = no"}, PIC_PAUSED, ""},
        {"fi", false, {"extras hints = no", "keys pause = Space"}, PIC_PAUSED, ""},
        // classic mode: its picture, whatever the hints; the keys bound named in English
        {"en", true, {}, PIC_PAUSED_CLASSIC, ""},
        {"en", true, {"extras hints = no"}, PIC_PAUSED_CLASSIC, ""},
        {"fi", true, {"keys pause = Space"}, PIC_PAUSED, "Space: play on     F1: help"},
    };
    for (const Case &c : cases) {
        std::string script = std::string("language ") + c.language + "\nseed 7\n";
        for (const char *line : c.settings) script += std::string("setting ") + line + "\n";
        script += "set player_x 7000\npass 3\nfocus_lost\npass 2\nexpect paused 1\n";
        std::string what = std::string(c.language) + (c.classic ? " classic" : "") + ": " + script;
        SDL_Surface *shown = shown_plate(script, c.classic);
        ASSERT_TRUE(shown) << what << "the plate never showed";
        ASSERT_TRUE(use_language(c.classic ? ENGLISH : c.language));
        SDL_Surface *want = expected_plate(c.picture, c.line);
        ASSERT_TRUE(want);
        SDL_Rect all = {0, 0, PAUSED_PLATE_W, PAUSED_PLATE_H};
        EXPECT_EQ(pixels::differing(shown, all, want, 0, 0), 0) << what << "the plate should say \"" << c.line << "\"";
        SDL_FreeSurface(shown);
        SDL_FreeSurface(want);
        use_language(ENGLISH);
    }
}

}  // namespace
