// The scenario runner's `include FILE`: the included commands run in place,
// paths are relative to the including script, and a missing file, a cycle or
// a chain too deep is a script error naming the line.
#include "scenario.h"
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes small scripts into a scratch directory, runs the first and compares the return code and
// the whole captured output with exact expectations. Files builds the tree and run executes a
// script while capturing stdout. A script error returns 2 and a failed expectation returns 1.
// Member order in Files matters, because dir is initialised from scratch.
struct Files {
    ScratchDir scratch{"kerbwick-include-"};
    std::string dir = scratch.path();
    std::string write(const std::string &name, const std::string &text) {
        std::string path = dir + "/" + name;
        // Names such as "x/a.inc" contain a directory, which ofstream would not create.
        ScratchDir::make_parents(path);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the script is run.
        std::ofstream(path) << text;
        return path;
    }
};

std::pair<int, std::string> run(const std::string &path) {
    testing::internal::CaptureStdout();
    int rc = run_scenario_file(path.c_str());
    // Text still in the C library's buffer has to reach the captured stream before it is read
    // back.
    fflush(stdout);
    return {rc, testing::internal::GetCapturedStdout()};
}

// An error in the main script gives only the line; one in an included file puts that file's path
// first. In the two-file cycle, x/a.inc may be read although it shares a name with a.inc, and
// ../a.inc is caught although it is spelled differently. In the long chain, main.txt and 1.inc to
// 7.inc make eight files being read, and the ninth is refused.
TEST(ScenarioInclude, ScriptErrorsNameTheLine) {
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, const char *>> files;  // the first is run
        const char *message;
    } cases[] = {
        {"missing file", {{"main.txt", "seed 3\ninclude nothere.inc\n"}}, "line 2: cannot read nothere.inc\n"},
        {"no file name", {{"main.txt", "include\n"}}, "line 1: include takes a file name\n"},
        {"a file including itself",
         {{"main.txt", "include a.inc\n"}, {"a.inc", "# self\ninclude a.inc\n"}},
         "a.inc line 2: a.inc is already being read: an include cycle\n"},
        {"a cycle through two files",
         {{"main.txt", "include a.inc\n"}, {"a.inc", "include b.inc\n"}, {"b.inc", "include x/a.inc\n"},
          {"x/a.inc", "include ../a.inc\n"}},
         "x/a.inc line 1: ../a.inc is already being read: an include cycle\n"},
        {"an error inside an included file",
         {{"main.txt", "set money 5\ninclude set.inc\n"}, {"set.inc", "set money 1\nbogus 2\n"}},
         "set.inc line 2: unknown command bogus\n"},
        {"a chain nine deep",
         {{"main.txt", "include 1.inc\n"}, {"1.inc", "include 2.inc\n"}, {"2.inc", "include 3.inc\n"},
          {"3.inc", "include 4.inc\n"}, {"4.inc", "include 5.inc\n"}, {"5.inc", "include 6.inc\n"},
          {"6.inc", "include 7.inc\n"}, {"7.inc", "include 8.inc\n"}, {"8.inc", "set money 1\n"}},
         "7.inc line 1: includes nested too deep\n"},
    };
    for (const Case &c : cases) {
        // Each case gets its own directory, so scripts of the same name from another case cannot
        // be picked up.
        Files f;
        std::string main;
        for (const auto &file : c.files) {
            std::string path = f.write(file.first, file.second);
            // Keeps the path of the first file written, which is the one to run.
            if (main.empty()) main = path;
        }
        auto [rc, out] = run(main);
        EXPECT_EQ(rc, 2) << c.what;
        EXPECT_EQ(out, c.message) << c.what;
    }
}

TEST(ScenarioInclude, IncludedCommandsRunInPlaceRelativeToTheirFile) {
    Files f;
    std::string main = f.write("cases/main.txt",
                               "set money 5\n"
                               "include ../shared/setup.inc\n"
                               "expect money 77     # set by the nested file\n"
                               "expect coins 3\n"
                               "set bucks 4\n"
                               "include ../shared/check.inc\n");
    // deeper/money.inc is found from shared/, where this script lies, not from cases/.
    f.write("shared/setup.inc", "set coins 3\ninclude deeper/money.inc\n");
    f.write("shared/deeper/money.inc", "set money 77\n");
    f.write("shared/check.inc", "\nexpect bucks 4\nexpect bucks 9\n");
    auto [rc, out] = run(main);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(out, "../shared/check.inc line 3: bucks expected 9 got 4\n3 passed, 1 failed\n");
}

}  // namespace
