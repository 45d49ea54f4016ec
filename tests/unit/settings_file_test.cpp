// The settings file: what a file gives and says, that it is never written
// over unless the player changes a setting (and then never when it is no
// settings file of his, or read-only), and that a rewrite keeps the lines
// the game does not know.
#include "platform/settings.h"
#include "platform/system.h"
#include "scratch_dir.h"
#include "shell/language.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

void read_only(const std::string &path, bool on) {
    namespace fs = std::filesystem;
    std::error_code err;
    fs::permissions(path, on ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                             : fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace, err);
}

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void put(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

struct FileCase {
    const char *what;
    const char *text;     // the file's bytes (null: no file)
    bool read_only;
    // what reading gives and says
    int scale, speed;
    bool captions;
    int said;             // lines said
    const char *said_has; // a part of the first line said
    bool may_save;        // a change of setting is written
};

TEST(SettingsFile, EachCaseGivesSaysAndKeeps) {
    static const char kGarbage[] = "\x7f" "ELF\x02\x01\x01\0\0\0binary";
    const FileCase cases[] = {
        {"no file", nullptr, false, 0, 100, true, 0, "", true},
        {"empty", "", false, 0, 100, true, 0, "", true},
        {"good", "[window]\nscale = 3\n[pace]\nspeed = 50\n[extras]\ncaptions = no\n", false, 3, 50, false, 0, "", true},
        {"a bad value", "[pace]\nspeed = 45\n[window]\nscale = 2\n", false, 2, 100, true, 1,
         "line 2: speed = 45 is not 100, 90, 80, 70, 60 or 50; using 100", true},
        {"damaged (a line cut, a stray word)", "[window]\nscale = \nfullscr\n[pace]\nspeed = 7", false, 0, 100, true, 2,
         "line 2: scale =  is not fit", true},
        {"foreign (another program's)", "[Desktop Entry]\nName=Something\nExec=other\n", false, 0, 100, true, 0, "", true},
        {"no text at all", nullptr, false, 0, 100, true, 1, "no settings file", false},
        {"read-only", "[window]\nscale = 2\n", true, 2, 100, true, 0, "", false},
        {"keys that would serve two actions", "[keys]\nwalk_left = Right\n", false, 0, 100, true, 1,
         "using the default keys", true},
        {"a key nobody knows", "[keys]\nwalk_left = NoSuchKey\n", false, 0, 100, true, 1,
         "walk_left = NoSuchKey is not up to two key names", true},
        {"an action left with no key", "[keys]\nstart = \n", false, 0, 100, true, 1,
         "start has no key; using Enter, N", true},
        {"a door that no key opens", "[keys]\nuse_door =\nwalk_left = A\n", false, 0, 100, true, 1,
         "use_door has no key; using Up", true},
    };
    for (const FileCase &c : cases) {
        ScratchDir scratch("kerbwick-settings-");
        ASSERT_FALSE(scratch.path().empty());
        std::string path = scratch.path() + "/settings.ini";
        std::string before;
        bool garbage = std::string(c.what) == "no text at all";
        if (garbage) before.assign(kGarbage, sizeof kGarbage - 1);
        if (c.text) before = c.text;
        if (c.text || garbage) put(path, before);
        if (c.read_only) read_only(path, true);

        settings::File f;
        f.path = path;
        settings::Settings s;
        std::vector<std::string> said;
        settings::read(f, s, said);
        EXPECT_EQ(s.scale, c.scale) << c.what;
        EXPECT_EQ(s.speed, c.speed) << c.what;
        EXPECT_EQ(s.captions, c.captions) << c.what;
        ASSERT_EQ(static_cast<int>(said.size()), c.said) << c.what << (said.empty() ? "" : ": " + said[0]);
        if (c.said) {
            EXPECT_NE(said[0].find(c.said_has), std::string::npos) << c.what << ": " << said[0];
            EXPECT_EQ(said[0].compare(0, path.size(), path), 0) << c.what << ": the line names the file";
        }
        // Whatever the file says, every action has a key to press.
        for (int a = 0; a < keys::ACTION_COUNT; ++a) {
            EXPECT_TRUE(s.keys.key[a][0] || s.keys.key[a][1]) << c.what << ": " << keys::kActions[a].id << " has no key";
        }
        // Reading leaves the file as it was.
        if (c.text || garbage) {
            EXPECT_EQ(slurp(path), before) << c.what;
        }

        // The player changes a setting.
        s.hints = !s.hints;
        std::string why;
        EXPECT_EQ(settings::save(f, s, why), c.may_save) << c.what << ": " << why;
        if (c.may_save) {
            settings::File again;
            again.path = path;
            settings::Settings back;
            std::vector<std::string> said_again;
            settings::read(again, back, said_again);
            EXPECT_TRUE(back == s) << c.what << ": what was written reads back";
            EXPECT_TRUE(said_again.empty()) << c.what << ": " << said_again[0];
            std::string now = slurp(path);
            EXPECT_EQ(now.compare(0, 2, "# "), 0) << c.what << ": a comment at its top";
            // Every line the game does not know is still there.
            std::istringstream lines(before);
            for (std::string line; std::getline(lines, line);) {
                bool known = line.find('=') != std::string::npos && line.find("Name") == std::string::npos &&
                             line.find("Exec") == std::string::npos;
                if (!known && !line.empty()) {
                    EXPECT_NE(now.find(line), std::string::npos) << c.what << ": " << line;
                }
            }
        } else {
            EXPECT_EQ(slurp(path), before) << c.what << ": left as it is";
            EXPECT_NE(why.find(path), std::string::npos) << c.what << ": " << why;
        }
        read_only(path, false);
    }
}

// Nothing is written while nothing changed; the file's own order and
// comments stay; a setting it lacks goes into its section.
// Why a setting was not saved: in English for the log, in the player's
// words for the options screen (the file's path and the system's own words
// as they are).
TEST(SettingsFile, WhyItIsNotSavedIsSaidInThePlayersWords) {
    ScratchDir scratch("kerbwick-settings-");
    ASSERT_FALSE(scratch.path().empty());
    const std::string path = scratch.path() + "/settings.ini";
    put(path, std::string("\x7f" "ELF\x02\x01\x01\0\0\0binary", 16));
    settings::File f;
    f.path = path;
    settings::Settings s;
    std::vector<std::string> said;
    settings::read(f, s, said);
    s.hints = !s.hints;
    ASSERT_TRUE(use_language("fi"));
    std::string why, words;
    EXPECT_FALSE(settings::save(f, s, why, &words));
    EXPECT_EQ(why, path + " is left as it is: it is no settings file");
    EXPECT_EQ(words, path + " jätetään ennalleen: se ei ole asetustiedosto");
    settings::File nowhere;
    EXPECT_FALSE(settings::save(nowhere, s, why, &words));
    EXPECT_EQ(why, "the system names no folder for settings");
    EXPECT_EQ(words, "järjestelmä ei anna kansiota asetuksille");
    use_language(ENGLISH);
}

TEST(SettingsFile, ARewriteChangesOnlyWhatChanged) {
    ScratchDir scratch("kerbwick-settings-");
    std::string path = scratch.path() + "/settings.ini";
    const std::string text =
        "# Kerbwick's settings. The game writes this file when you change a setting on\n"
        "# mine\n[pace]\nspeed = 80   \n; a note of my own\n[keys]\nwalk_left = A, Left\n[mine]\nx = 1\n";
    put(path, text);
    settings::File f;
    f.path = path;
    settings::Settings s;
    std::vector<std::string> said;
    settings::read(f, s, said);
    EXPECT_EQ(s.speed, 80);
    EXPECT_EQ(s.keys.key[keys::WALK_LEFT][0], SDLK_a);
    EXPECT_EQ(s.keys.key[keys::WALK_LEFT][1], SDLK_LEFT);
    s.speed = 60;
    std::string out = settings::render(s, text);
    EXPECT_NE(out.find("[pace]\nspeed = 60\n; a note of my own\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[mine]\nx = 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("walk_left = A, Left\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[window]\n"), std::string::npos) << out;
    EXPECT_LT(out.find("# mine"), out.find("[pace]"));
}

TEST(SettingsFile, WhereItLives) {
#ifdef _WIN32
    // Beside the saved games, in %APPDATA%\Kerbwick.
    EXPECT_EQ(settings::default_path(), sys::data_folder() + "\\settings.ini");
#else
    const char *xdg = getenv("XDG_CONFIG_HOME");
    std::string keep = xdg ? xdg : "";
    setenv("XDG_CONFIG_HOME", "/x/conf", 1);
    EXPECT_EQ(settings::default_path(), "/x/conf/kerbwick/settings.ini");
    unsetenv("XDG_CONFIG_HOME");
    const char *home = getenv("HOME");
    if (home) {
        EXPECT_EQ(settings::default_path(), std::string(home) + "/.config/kerbwick/settings.ini");
    }
    if (xdg) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
#endif
}

}  // namespace
