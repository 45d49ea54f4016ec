// The kept games' guards: nothing deleted behind the player's back, one
// window a game, the newest save of a game wins, what a killed game left
// cleaned up by its own names only, a failed save said; and the list of
// kept games with its deleting and bringing back.
#include "session/saves.h"
#include "platform/system.h"
#include "record/save_file.h"
#include "status/tell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "on_the_street.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::string file_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void put_file(const std::string &path, const std::string &bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct Game {
    std::string id;
    uint64_t passes = 10;
    int64_t saved_at = 1700000000;
    int ended = 0;
    int32_t day = 3, money = 0;
};

std::string save_bytes(const Game &game) {
    static GameState g;
    g = on_the_street();
    g.day_number = game.day;
    g.money = game.money;
    save::Baseline none;
    save::About about{game.id, game.passes, game.saved_at, 0, game.ended};
    return save::encode(g, about, none);
}

// Another running game's hold on a lock file, as that game's process has it.
class OtherGameHolds {
public:
    explicit OtherGameHolds(const std::string &lock) {
#ifdef _WIN32
        h_ = CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_FLAG_DELETE_ON_CLOSE, nullptr);
#else
        fd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0) flock(fd_, LOCK_EX);
#endif
    }
    ~OtherGameHolds() {
#ifdef _WIN32
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
#else
        if (fd_ >= 0) close(fd_);
#endif
    }

private:
#ifdef _WIN32
    HANDLE h_ = INVALID_HANDLE_VALUE;
#else
    int fd_ = -1;
#endif
};

std::vector<std::string> names_in(const std::string &folder) {
    std::vector<std::string> out;
    std::error_code err;
    for (const auto &e : fs::directory_iterator(folder, err)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A new game that has run one hour step in `folder`: its first save.
void new_game_saves(SaveKeeper &k, GameState &g, const std::string &folder) {
    g = on_the_street();
    saves_open(k, folder, nullptr);
    ASSERT_TRUE(k.enabled);
    saves_ready(k, g);
    g.hour += 1;
    saves_after_pass(k, g);
}

TEST(KeptGames, ANewGameTidiesOnlyLostGamesOfItsOwnNamesBeyondTheKeptNumber) {
    ScratchDir dir("kerbwick-tidy-");
    const std::string f = dir.path();
    struct File {
        const char *name;
        Game game;
        bool stays;  // in the folder after the new game's first save
    };
    std::vector<File> files = {
        // Unfinished and won games, however many and however old their clocks.
        {"game-a1.sav", {"a1", 9000, 100}, true},  // moved in from a machine whose clock was off
        {"game-a2.sav", {"a2", 10, 200}, true},
        {"my backup.sav", {"a2", 5, 50}, true},  // the player's own copy, under his own name
        {"game-won.sav", {"won", 99999, 300}, true},
        // Lost games under another name, or whose file names another game.
        {"lost copy.sav", {"l0", 10, 10, 1}, true},
        {"game-l99.sav", {"other", 10, 10, 1}, true},
    };
    for (int i = 0; i < 20; ++i) {
        std::string id = "u" + std::to_string(i);
        files.push_back({nullptr, {id, 10, 1000 + i}, true});
    }
    // Lost games of our own naming: the newest KEPT_LOST stay.
    for (int i = 0; i < KEPT_LOST + 3; ++i) {
        std::string id = "l" + std::to_string(i + 1);
        files.push_back({nullptr, {id, 10, 5000 + i, 1}, i >= 3});
    }
    std::map<std::string, std::string> bytes;
    for (File &file : files) {
        std::string name = file.name ? file.name : "game-" + file.game.id + ".sav";
        bytes[name] = save_bytes(file.game);
        put_file(f + "/" + name, bytes[name]);
    }
    put_file(f + "/game-broken.sav", "not a save at all");
    // The oldest lost one is held by a running game (its game-over screen): it stays too.
    const std::string held_name = "game-l1.sav";
    OtherGameHolds other(lock_path(f, "l1"));

    static GameState g;
    g = on_the_street();
    SaveKeeper k;
    new_game_saves(k, g, f);
    for (File &file : files) {
        std::string name = file.name ? file.name : "game-" + file.game.id + ".sav";
        bool stays = file.stays || name == held_name;
        EXPECT_EQ(fs::exists(f + "/" + name), stays) << name;
        if (stays) {
            EXPECT_EQ(file_text(f + "/" + name), bytes[name]) << name;
        }
    }
    EXPECT_EQ(file_text(f + "/game-broken.sav"), "not a save at all");
    EXPECT_TRUE(fs::exists(save_path(f, k.game_id)));
    // The two lost ones tidied went to deleted/, whole, and can come back.
    std::vector<GameLine> deleted = list_deleted_games(f);
    ASSERT_EQ(deleted.size(), 2u);
    for (const GameLine &line : deleted) {
        EXPECT_EQ(line.state, GameLine::State::LOST);
        EXPECT_EQ(file_text(line.path), bytes["game-" + line.game_id + ".sav"]);
    }
    saves_at_end(k, g);
}

TEST(KeptGames, ASecondWindowOfAGameIsRefusedAndWritesNothing) {
    ScratchDir dir("kerbwick-lock-");
    const std::string f = dir.path();
    const std::string path = save_path(f, "g1");
    const std::string first = save_bytes({"g1", 400, 1700000000});
    put_file(path, first);
    save::Saved s;
    ASSERT_EQ(read_save(path, s), "");
    {
        OtherGameHolds other(lock_path(f, "g1"));
        EXPECT_EQ(plan_continue(f, path).refused, "another window of the game plays it");
        std::vector<GameLine> lines = list_kept_games(f);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].held);
        std::string why;
        EXPECT_FALSE(delete_kept_game(f, lines[0], why));
        EXPECT_EQ(why, "another window of the game plays it");

        // Continued all the same (asked before the other window took it):
        // the hold is not had, the game is the new one, and its file stays.
        static GameState g;
        g = on_the_street();
        SaveKeeper k;
        saves_open(k, f, nullptr);
        saves_ready(k, g);
        EXPECT_EQ(continue_game(k, g, s), "another window of the game plays it");
        EXPECT_NE(k.game_id, "g1");
        // And a keeper that believes it plays g1 does not write it.
        k.game_id = "g1";
        k.passes = 900;
        testing::internal::CaptureStdout();
        saves_at_end(k, g);
        std::string said = testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find("another window of the game plays it"), std::string::npos) << said;
        EXPECT_EQ(file_text(path), first);
    }
    // The other window gone: it continues, and holds the game itself.
    static GameState g;
    g = on_the_street();
    SaveKeeper k;
    saves_open(k, f, nullptr);
    saves_ready(k, g);
    EXPECT_EQ(plan_continue(f, path).refused, "");
    ASSERT_EQ(continue_game(k, g, s), "");
    EXPECT_EQ(k.game_id, "g1");
    sys::FileHold second;
    std::string why;
    EXPECT_EQ(sys::take_hold(lock_path(f, "g1"), second, why), sys::Hold::HELD_ELSEWHERE);
    saves_at_end(k, g);  // lets go
    EXPECT_EQ(sys::take_hold(lock_path(f, "g1"), second, why), sys::Hold::TAKEN) << why;
    sys::let_go(second);
    EXPECT_FALSE(fs::exists(lock_path(f, "g1")));
}

// The title offers the newest game no other window plays; when the newest
// it could offer is played elsewhere, it says so instead of a silent C.
TEST(KeptGames, TheTitleSaysWhenItsGameIsOpenInAnotherWindow) {
    ScratchDir dir("kerbwick-held-note-");
    const std::string f = dir.path();
    struct Case {
        const char *what;
        std::vector<Game> games;  // g1 is the newest
        bool held_g1;
        bool said;
    } cases[] = {
        {"the only game plays elsewhere", {{"g1", 10, 2000}}, true, true},
        {"an older game is free: the title offers it", {{"g1", 10, 2000}, {"g2", 10, 1000}}, true, false},
        {"the newest plays elsewhere, the older was lost", {{"g1", 10, 2000}, {"g2", 10, 1000, 1}}, true, true},
        {"the game held elsewhere was lost", {{"g1", 10, 2000, 1}}, true, false},
        {"no other window", {{"g1", 10, 2000}}, false, false},
    };
    for (const Case &c : cases) {
        dir.clear();
        for (const Game &game : c.games) put_file(f + "/game-" + game.id + ".sav", save_bytes(game));
        SaveKeeper k;
        saves_open(k, f, nullptr);
        ASSERT_TRUE(k.enabled) << c.what;
        std::string note;
        std::vector<std::string> locks;  // what the title asks about until one is let go
        if (c.held_g1) {
            OtherGameHolds other(lock_path(f, "g1"));
            note = held_elsewhere_note(k);
            locks = held_elsewhere_locks(k);
        } else {
            note = held_elsewhere_note(k);
        }
        EXPECT_EQ(!note.empty(), c.said) << c.what << ": " << note;
        if (c.said) EXPECT_NE(note.find("another window"), std::string::npos) << note;
        if (c.said) EXPECT_EQ(locks, std::vector<std::string>{lock_path(f, "g1")}) << c.what;
        for (const std::string &lock : locks) EXPECT_FALSE(sys::held_elsewhere(lock)) << c.what << ": let go";
    }
}

TEST(KeptGames, TheNewestSaveOfAGameWinsByItsPasses) {
    ScratchDir dir("kerbwick-newest-");
    const std::string f = dir.path();
    struct Case {
        const char *what;
        Game in_folder;       // game-x.sav
        Game asked;           // the copy continued, outside the folder
        bool takes_folder;    // the folder's save is continued instead
        bool as_new_game;
    } cases[] = {
        // The folder's save has the later clock in one, the earlier in the other: passes decide.
        {"an older copy, later clock", {"x", 5000, 1000}, {"x", 40, 9000}, true, false},
        {"an older copy, earlier clock", {"x", 5000, 9000}, {"x", 40, 1000}, true, false},
        {"a newer copy", {"x", 40, 9000}, {"x", 5000, 1000}, false, false},
        {"another game of the same file name", {"y", 5000, 9000}, {"x", 40, 1000}, false, false},
        {"an older copy of a game lost since", {"x", 5000, 9000, 1}, {"x", 40, 1000}, false, true},
    };
    const std::string elsewhere = f + "-copy.sav";
    for (const Case &c : cases) {
        dir.clear();
        const std::string there = f + "/game-x.sav";
        put_file(there, save_bytes(c.in_folder));
        put_file(elsewhere, save_bytes(c.asked));
        ContinuePlan plan = plan_continue(f, elsewhere);
        EXPECT_EQ(plan.refused, "") << c.what;
        EXPECT_EQ(fs::path(plan.path).lexically_normal() == fs::path(there).lexically_normal(), c.takes_folder)
            << c.what << ": " << plan.path;
        EXPECT_EQ(plan.as_new_game, c.as_new_game) << c.what;
        EXPECT_EQ(plan.said.empty(), !c.takes_folder && !c.as_new_game) << c.what << ": " << plan.said;
    }
    fs::remove(elsewhere);

    // Whatever was continued, a save never replaces a later one of its game.
    dir.clear();
    const std::string newer = save_bytes({"x", 5000, 1000, 0, 54, 777});
    put_file(f + "/game-x.sav", newer);
    static GameState g;
    g = on_the_street();
    SaveKeeper k;
    saves_open(k, f, nullptr);
    saves_ready(k, g);
    k.game_id = "x";
    k.passes = 40;
    g.hour += 1;
    testing::internal::CaptureStdout();
    saves_after_pass(k, g);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(file_text(f + "/game-x.sav"), newer);
    EXPECT_NE(said.find("it holds a later save of this game"), std::string::npos) << said;
    k.passes = 6000;  // past it: it is replaced
    g.hour += 1;
    saves_after_pass(k, g);
    save::Saved s;
    ASSERT_EQ(read_save(f + "/game-x.sav", s), "");
    EXPECT_EQ(s.about.passes, 6001u);  // the pass that stepped the hour counted
    EXPECT_EQ(last_save_failure(k), "");
    saves_at_end(k, g);
}

TEST(KeptGames, TheListShowsEachGameAndDeletedOnesComeBack) {
    ScratchDir dir("kerbwick-list-");
    const std::string f = dir.path();
    static GameState g;
    g = on_the_street();
    g.city = CITY_ESPOO;
    g.day_number = 54;
    snprintf(g.hour_text, sizeof g.hour_text, "14");
    g.money = 1234567;
    g.bucks = 7;
    g.coins = 3;
    g.best_money = 1300000;
    g.best_notes = 2;
    g.win_state = 2;  // won
    save::Baseline none;
    save::About about{"w1", 123456, 1700000000, 0, 0};
    about.seconds_played = 3 * 3600 + 25 * 60 + 9;
    put_file(f + "/game-w1.sav", save::encode(g, about, none));
    put_file(f + "/game-l1.sav", save_bytes({"l1", 10, 1700000500, 1, 9, 5}));
    put_file(f + "/game-u1.sav", save_bytes({"u1", 10, 0}));  // no clock in it: the file's time
    put_file(f + "/game-bad.sav", "damaged");

    std::vector<GameLine> lines = list_kept_games(f);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].game_id, "u1");  // written now
    EXPECT_GT(lines[0].saved_at, 1700000500);
    EXPECT_EQ(lines[1].game_id, "l1");
    EXPECT_EQ(lines[1].state, GameLine::State::LOST);
    const GameLine &won = lines[2];
    EXPECT_EQ(won.state, GameLine::State::WON);
    EXPECT_EQ(won.day, 54);
    EXPECT_EQ(won.hour, "14");
    EXPECT_EQ(won.city_name, "Espoo");
    EXPECT_EQ(won.money, 1234567);
    EXPECT_EQ(won.bucks, 7);
    EXPECT_EQ(won.coins, 3);
    EXPECT_EQ(won.best_money, 1300000);
    EXPECT_EQ(won.passes, 123456u);
    EXPECT_EQ(won.seconds_played, 3 * 3600 + 25 * 60 + 9);
    EXPECT_FALSE(won.held);
    std::string text = game_line_text(won);
    EXPECT_EQ(won.best_notes, 2);
    EXPECT_EQ(won.best_coins, 0);
    for (const char *part : {"day 54, 14:00, Espoo, $1,234,567, 7 notes and 3 coins", "best $1,300,000 and 2 notes",
                             "played 3:25:09 (123456 passes)", "won"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;

    // Deleted: moved whole into deleted/, listed there, and back again.
    const std::string whole = file_text(won.path);
    std::string why;
    ASSERT_TRUE(delete_kept_game(f, won, why)) << why;
    EXPECT_FALSE(fs::exists(won.path));
    EXPECT_EQ(list_kept_games(f).size(), 2u);
    std::vector<GameLine> deleted = list_deleted_games(f);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].game_id, "w1");
    EXPECT_GT(deleted[0].deleted_at, 1700000000);
    EXPECT_EQ(file_text(deleted[0].path), whole);
    // Brought back while a new file took its name: refused, both stay.
    put_file(won.path, "a new file of that name");
    EXPECT_FALSE(restore_deleted_game(f, deleted[0], why));
    EXPECT_EQ(file_text(won.path), "a new file of that name");
    fs::remove(won.path);
    ASSERT_TRUE(restore_deleted_game(f, deleted[0], why)) << why;
    EXPECT_EQ(file_text(won.path), whole);
    EXPECT_TRUE(list_deleted_games(f).empty());
    // The same game deleted twice in one second keeps both files.
    ASSERT_TRUE(delete_kept_game(f, won, why)) << why;
    put_file(won.path, whole);
    ASSERT_TRUE(delete_kept_game(f, won, why)) << why;
    EXPECT_EQ(list_deleted_games(f).size(), 2u);
}

TEST(KeptGames, StartUpRemovesOnlyWhatAKilledGameLeftByItsNamesAndAge) {
    ScratchDir dir("kerbwick-left-");
    const std::string f = dir.path();
    const std::string bin = deleted_folder(f);
    fs::create_directories(bin);
    const int64_t now = static_cast<int64_t>(time(nullptr)) + 3600;  // an hour after every file was written
    const int64_t month = DELETED_KEPT_DAYS * 86400ll;
    struct File {
        std::string name;
        std::string bytes;
        bool goes;
    } files[] = {
        {"game-0011aabb.sav.4242-0.part", "half a save", true},
        {"game-0011aabb.sav.4242-17.part", "", true},
        {"kerbwick-probe.999-3.part", "k", true},
        {".game-0011aabb.sav.part-77-2-1f3a", "an older version's part", true},
        {".kerbwick-probe.part-77-0-ab", "", true},
        {"notes.txt.4242-0.part", "the player's", false},       // not a name of ours
        {"game-0011aabb.sav.part", "the player's", false},
        {"game-0011aabb.sav.4242-x.part", "the player's", false},
        {"game-0011aabb.sav", save_bytes({"0011aabb"}), false},
        {"deleted/" + std::to_string(now - month - 60) + "-game-old.sav", save_bytes({"old"}), true},
        {"deleted/" + std::to_string(now - month + 3600) + "-game-young.sav", save_bytes({"young"}), false},
        {"deleted/" + std::to_string(now - month - 60) + "-game-damaged.sav", "not readable", false},
        {"deleted/" + std::to_string(now - month - 60) + "-notes.txt", "the player's", false},
        {"deleted/my own.sav", save_bytes({"mine"}), false},
    };
    for (const File &file : files) put_file(f + "/" + file.name, file.bytes);
    // A lock file a killed game left (nobody holds it) goes; a held one stays.
    put_file(lock_path(f, "dead"), "");
    OtherGameHolds other(lock_path(f, "live"));

    Tidied done = tidy_folder(f, now);
    for (const File &file : files) EXPECT_EQ(fs::exists(f + "/" + file.name), !file.goes) << file.name;
    EXPECT_FALSE(fs::exists(lock_path(f, "dead")));
    EXPECT_TRUE(fs::exists(lock_path(f, "live")));
    EXPECT_EQ(done.parts, 5);
    EXPECT_EQ(done.deleted, 1);

    // A part file younger than LEFT_PART_SECONDS may be another window's, still writing.
    put_file(f + "/game-0011aabb.sav.4242-0.part", "being written");
    tidy_folder(f, now - 3600);
    EXPECT_TRUE(fs::exists(f + "/game-0011aabb.sav.4242-0.part"));
}

TEST(SafeFiles, NoNameInTheFolderTurnsSavingOff) {
    ScratchDir dir("kerbwick-probe-");
    const std::string f = dir.path();
    const std::string base = f + "/" + sys::PROBE_NAME;
    std::string first, why;
    FILE *probe = sys::create_part_file(base, first, why);
    ASSERT_TRUE(probe) << why;
    fclose(probe);
    fs::remove(first);
    // Whatever stands at the names this run's next probes would take
    // (folders, dangling links), and at the names older versions used.
    const std::string stem = first.substr(0, first.rfind('-') + 1);
    const unsigned next = static_cast<unsigned>(std::stoul(first.substr(stem.size())));
    for (unsigned n = next + 1; n <= next + 40; ++n) {
        std::string name = stem + std::to_string(n) + ".part";
#ifndef _WIN32
        if (n % 2) {
            fs::create_symlink(f + "/nowhere", name);
            continue;
        }
#endif
        fs::create_directory(name);
    }
    fs::create_directory(base);
    fs::create_directory(f + "/.kerbwick-probe");
    std::vector<std::string> before = names_in(f);
    EXPECT_TRUE(sys::folder_writable(f, why)) << why;
    EXPECT_EQ(names_in(f), before);  // and the probe left nothing
}

TEST(KeptGames, AFailedSaveIsSaidOnceAgainAfterOneWorkedAndAtTheEnd) {
    ScratchDir dir("kerbwick-fail-");
    const std::string f = dir.path();
    static GameState g;
    g = on_the_street();
    SaveKeeper k;
    new_game_saves(k, g, f);
    const std::string path = save_path(f, k.game_id);
    ASSERT_TRUE(fs::exists(path));
    // A save fails where a folder stands in its file's place (the folder of
    // saves removed while playing fails alike, but Windows removes no folder
    // that holds a file a game keeps open: its lock).
    struct Step {
        bool writable;
        bool said;  // a line and a caption
    } steps[] = {{false, true}, {false, false}, {true, false}, {false, true}, {false, false}};
    for (const Step &step : steps) {
        fs::remove_all(path);
        if (!step.writable) fs::create_directory(path);
        g.caption = CAPTION_NONE;
        g.rule_event_count = 0;
        g.hour += 1;
        testing::internal::CaptureStdout();
        saves_after_pass(k, g);
        std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(said.find("could not be saved to " + path) != std::string::npos, step.said) << said;
        tell_events(g);  // as the next pass does
        EXPECT_EQ(g.caption == CAPTION_SAVE_FAILED, step.said);
        EXPECT_EQ(last_save_failure(k).empty(), step.writable);
    }
    EXPECT_NE(last_save_failure(k).find(path), std::string::npos);
    fs::remove_all(path);
    saves_at_end(k, g);
}

}  // namespace
