// Where the game finds its pictures and font: a scratch tree per case.
#include "shell/assets.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds small folder trees and checks which data folder and font find_game_data picks from them.
// Each test gets a new scratch root from SetUp, fills it through make, and passes in a working
// directory, the program's folder and a system font path. The GameData that comes back is compared
// with paths put together from the same root. The last test instead looks in the folder the tests
// run in, so it needs the game's pictures and font there.
class DataLookup : public testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::make_unique<ScratchDir>("kerbwick-lookup-");
        // A fatal failure here keeps the test body from running. With an empty root, make would
        // write its paths from the top of the file system.
        ASSERT_FALSE(scratch_->path().empty());
        root_ = scratch_->path();
    }
    void TearDown() override { scratch_.reset(); }

    // Makes each path below the root; a path ending in '/' is a folder.
    void make(const std::vector<std::string> &paths) {
        for (const std::string &p : paths) {
            std::string full = root_ + "/" + p;
            // Comes before the file is opened, because ofstream creates no folders. For a path
            // ending in '/' this call does all the work.
            ScratchDir::make_parents(full);
            // One byte is no real font, so the cases hold only while the lookup goes by a file's
            // presence and not its contents.
            if (full.back() != '/') std::ofstream(full) << "x";
        }
    }
    std::unique_ptr<ScratchDir> scratch_;
    std::string root_;
};

TEST_F(DataLookup, FirstFolderWithPicturesAndAFontWins) {
    struct Case {
        const char *what;
        std::vector<std::string> tree;
        std::string dir;   // expected data folder below the root; "" for none
        std::string font;  // expected font below the root, or "system"
    } cases[] = {
        {"working directory first", {"cwd/gfx/", "cwd/fonts/DejaVuSans.ttf", "p/bin/gfx/", "p/bin/fonts/DejaVuSans.ttf"},
         "cwd/", "cwd/fonts/DejaVuSans.ttf"},
        {"unrelated gfx in the working directory", {"cwd/gfx/", "p/bin/gfx/", "p/bin/fonts/DejaVuSans.ttf"},
         "p/bin/", "p/bin/fonts/DejaVuSans.ttf"},
        {"fonts folder without a font", {"cwd/gfx/", "cwd/fonts/", "p/share/kerbwick/gfx/",
          "p/share/kerbwick/fonts/DejaVuSans.ttf"}, "p/share/kerbwick/", "p/share/kerbwick/fonts/DejaVuSans.ttf"},
        {"verdana before DejaVu", {"p/share/kerbwick/gfx/", "p/share/kerbwick/fonts/DejaVuSans.ttf",
          "p/share/kerbwick/fonts/verdana.ttf"}, "p/share/kerbwick/", "p/share/kerbwick/fonts/verdana.ttf"},
        {"a font but no pictures", {"p/share/kerbwick/fonts/DejaVuSans.ttf", "p/share/games/kerbwick/gfx/"},
         "p/share/games/kerbwick/", "system"},
        {"Debian's layout with the system font", {"p/share/games/kerbwick/gfx/"}, "p/share/games/kerbwick/", "system"},
        {"the system font only for Debian's layout", {"cwd/gfx/", "p/bin/gfx/", "p/share/kerbwick/gfx/"}, "", ""},
        {"nothing at all", {"cwd/", "p/bin/"}, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the first case's cwd/fonts/DejaVuSans.ttf would still be there in the
        // second, whose bare cwd/gfx/ would then win.
        scratch_->clear();
        make(c.tree);
        // Present in every case, so a row that expects nothing shows the system font being passed
        // over, not missing.
        make({"system/DejaVuSans.ttf"});
        GameData d = find_game_data(root_ + "/cwd", root_ + "/p/bin", root_ + "/system/DejaVuSans.ttf");
        EXPECT_EQ(d.found, !c.dir.empty());
        EXPECT_EQ(d.dir, c.dir.empty() ? "" : root_ + "/" + c.dir);
        // Turns the row's shorthand into a full path: "system" is the file made above, and an
        // empty string stays empty for a lookup that finds nothing.
        std::string font = c.font == "system" ? root_ + "/system/DejaVuSans.ttf" : c.font.empty() ? "" : root_ + "/" + c.font;
        EXPECT_EQ(d.font, font);
    }
}

TEST_F(DataLookup, DebianLayoutNeedsTheSystemFontWhenItHasNoneOfItsOwn) {
    make({"p/share/games/kerbwick/gfx/"});
    GameData d = find_game_data(root_ + "/cwd", root_ + "/p/games", root_ + "/no/such/font.ttf");
    EXPECT_FALSE(d.found);
    // Adds to the tree already made, so the pictures are still there and the font is the only
    // change between the two lookups.
    make({"p/share/games/kerbwick/fonts/DejaVuSans.ttf"});
    d = find_game_data(root_ + "/cwd", root_ + "/p/games", root_ + "/no/such/font.ttf");
    EXPECT_TRUE(d.found);
    EXPECT_EQ(d.font, root_ + "/p/share/games/kerbwick/fonts/DejaVuSans.ttf");
}

TEST_F(DataLookup, SaysWhereItLookedInOrder) {
    GameData d = find_game_data(root_ + "/cwd", root_ + "/p/games", root_ + "/none.ttf");
    EXPECT_FALSE(d.found);
    // No tree is made here, so all four places are tried. The two share folders come from the
    // parent of the program's folder: p/games leads to p/share.
    EXPECT_EQ(d.looked, root_ + "/cwd, " + root_ + "/p/games, " + root_ + "/p/share/kerbwick, " + root_ +
                            "/p/share/games/kerbwick");
    EXPECT_EQ(d.looked.find('\n'), std::string::npos);
}

TEST_F(DataLookup, RelativeWorkingDirectoryKeepsPathsShort) {
    // The game looks in its working directory with relative paths, so its
    // messages name "gfx/..." files; the unit tests run in the build folder.
    GameData d = find_game_data("", root_ + "/p/bin", root_ + "/none.ttf");
    // Has to be checked first: an empty dir is also what a failed lookup gives, so the next
    // comparison alone could not tell the two apart.
    ASSERT_TRUE(d.found);
    EXPECT_EQ(d.dir, "");
    EXPECT_EQ(d.font, "fonts/DejaVuSans.ttf");
}

}  // namespace
