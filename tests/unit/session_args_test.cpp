// The game's command line: the replay options, --classic and --lang before any of them,
// and what it refuses.
#include "session/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The command line "kerbwick ARGS..." read into `o`; `line` is ARGS as typed.
SessionArgs parse(std::vector<std::string> args, SessionOptions &o, std::string &line) {
    // The words are gathered before the program's name goes in, so a failure message shows only
    // the arguments.
    for (const std::string &w : args) line += w + " ";
    args.insert(args.begin(), "kerbwick");
    std::vector<char *> argv;
    // These pointers lead into the strings of `args`, the function's own copy of the list. The
    // name has to be in place by now: inserting it later could move the strings and leave the
    // pointers dangling.
    for (std::string &w : args) argv.push_back(&w[0]);
    return session_options_from_args(static_cast<int>(argv.size()), argv.data(), o);
}

TEST(SessionArgs, ClassicAndLangGoFirstAndTakeEveryOtherOptionAfterThem) {
    struct Case {
        std::vector<std::string> args;
        SessionArgs result;
        bool classic;
        ReplayMode recorder;
        // Rows that give no language leave this out and expect "".
        const char *language = "";
    } cases[] = {
        {{}, SessionArgs::RUN, false, ReplayMode::OFF},
        {{"--classic"}, SessionArgs::RUN, true, ReplayMode::OFF},
        {{"--classic", "--play", "a.kwr"}, SessionArgs::RUN, true, ReplayMode::PLAY},
        {{"--record", "a.kwr"}, SessionArgs::RUN, false, ReplayMode::RECORD},
        {{"--classic", "--help"}, SessionArgs::HELP, true, ReplayMode::OFF},
        {{"--play", "a.kwr", "--classic"}, SessionArgs::BAD, false, ReplayMode::OFF},
        {{"--classic", "--classic"}, SessionArgs::BAD, true, ReplayMode::OFF},
        {{"--classic", "a.kwr"}, SessionArgs::BAD, true, ReplayMode::OFF},
        {{"--lang", "fi"}, SessionArgs::RUN, false, ReplayMode::OFF, "fi"},
        {{"--lang", "sv", "--classic", "--verify", "a.kwr"}, SessionArgs::RUN, true, ReplayMode::VERIFY, "sv"},
        {{"--classic", "--lang", "en"}, SessionArgs::RUN, true, ReplayMode::OFF, "en"},
        {{"--lang", "fi_FI.UTF-8"}, SessionArgs::BAD, false, ReplayMode::OFF},
        {{"--lang"}, SessionArgs::BAD, false, ReplayMode::OFF},
        {{"--lang", "fi", "--lang", "sv"}, SessionArgs::BAD, false, ReplayMode::OFF, "fi"},
        {{"--play", "a.kwr", "--lang", "fi"}, SessionArgs::BAD, false, ReplayMode::OFF},
    };
    for (const Case &c : cases) {
        // Fresh options for each row, so a --classic or a language read in one row cannot carry
        // over into the next.
        SessionOptions o;
        std::string line;
        SessionArgs r = parse(c.args, o, line);
        EXPECT_EQ(r, c.result) << line;
        // Compared after a refusal too, since what was read before the bad word stays set:
        // "--classic --classic" is BAD with classic true, "--play a.kwr --classic" is BAD with
        // classic false.
        EXPECT_EQ(o.classic, c.classic) << line;
        // After HELP or BAD the mode and language are not compared, so the "fi" in the row that
        // gives --lang twice goes unchecked.
        if (r == SessionArgs::RUN) {
            EXPECT_EQ(o.recorder.mode, c.recorder) << line;
            EXPECT_EQ(o.language, c.language) << line;
        }
    }
}

TEST(SessionArgs, ContinueTakesAFileOrTheNewestAndSavesListsThem) {
    struct Case {
        std::vector<std::string> args;
        SessionArgs result;
        // Tells a plain start from --continue without a name: both leave the path "", but only the
        // second gives CONTINUE.
        SessionEntry entry;
        const char *file;
    } cases[] = {
        {{"--continue"}, SessionArgs::RUN, SessionEntry::CONTINUE, ""},
        {{"--continue", "old.sav"}, SessionArgs::RUN, SessionEntry::CONTINUE, "old.sav"},
        {{"--classic", "--continue"}, SessionArgs::RUN, SessionEntry::CONTINUE, ""},
        {{"--continue", "a.sav", "b.sav"}, SessionArgs::BAD, SessionEntry::TITLE, ""},
        {{"--saves"}, SessionArgs::LIST, SessionEntry::TITLE, ""},
        {{"--saves", "x"}, SessionArgs::BAD, SessionEntry::TITLE, ""},
        {{}, SessionArgs::RUN, SessionEntry::TITLE, ""},
    };
    for (const Case &c : cases) {
        SessionOptions o;
        std::string line;
        SessionArgs r = parse(c.args, o, line);
        EXPECT_EQ(r, c.result) << line;
        // LIST and BAD rows end here; their TITLE and "" only fill the row.
        if (r != SessionArgs::RUN) continue;
        EXPECT_EQ(o.entry, c.entry) << line;
        EXPECT_EQ(o.saves.continue_path, c.file) << line;
    }
}

}  // namespace
