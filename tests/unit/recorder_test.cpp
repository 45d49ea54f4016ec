// The recorder holds all of its recording or replay itself: two live side
// by side without touching each other, each calls only the platform it was
// given, and one that goes before its game started leaves an old file of
// its name as it was.
#include "record/replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace {

// A platform of its own clock and events, counting what it is asked.
class CountingPlatform : public Platform {
public:
    explicit CountingPlatform(uint32_t step) : step_(step) {}
    uint32_t ticks() override { return now_ += step_; }
    int poll(GameEvent &ev) override {
        ++polls;
        if (keys.empty()) return 0;
        ev = GameEvent{GameEvent::KEY, keys.front()};
        keys.erase(keys.begin());
        return 1;
    }
    bool end_requested() override { return false; }
    void delay(uint32_t) override {}
    void frame_wait() override {}
    void modal_idle() override {}
    void present(SDL_Surface *) override {}
    std::vector<GameKey> keys;
    int polls = 0;

private:
    uint32_t step_, now_ = 0;
};

// One value, the game's "money", read from `money`.
replay::Checked checked(const int64_t &money) {
    replay::Checked c;
    c.names = {"money"};
    c.read = [&money](std::vector<int64_t> &v) { v = {money}; };
    c.show = [](size_t, int64_t v) { return std::to_string(v); };
    return c;
}

std::string file_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A game of `passes` passes through the recorder: a clock reading and a look
// at the queue each, `money` going up by `gain`.
void play(replay::Recorder &rec, int passes, int64_t &money, int64_t gain) {
    for (int i = 0; i < passes; ++i) {
        rec.ticks();
        GameEvent ev;
        while (rec.poll(ev)) {
        }
        money += gain;
        rec.pass_done();
    }
}

TEST(Recorder, TwoRecordingsSideBySideEachKeepTheirOwnAndReplayAlike) {
    ScratchDir dir("kerbwick-recorder-");
    ASSERT_FALSE(dir.path().empty());
    const std::string a_path = dir.path() + "/a.kwr", b_path = dir.path() + "/b.kwr";
    CountingPlatform a_window(20), b_window(7);
    a_window.keys = {GameKey::LEFT, GameKey::RIGHT};
    b_window.keys = {GameKey::RETURN};
    int64_t a_money = 0, b_money = 100;
    std::string err;
    std::unique_ptr<replay::Recorder> a = replay::start_recording(a_window, a_path.c_str(), 11, checked(a_money), err);
    ASSERT_TRUE(a) << err;
    std::unique_ptr<replay::Recorder> b = replay::start_recording(b_window, b_path.c_str(), 22, checked(b_money), err);
    ASSERT_TRUE(b) << err;
    EXPECT_TRUE(a->recording() && b->recording());
    // Taken in turns, as two games in one process would.
    a->startup_done();
    play(*a, 3, a_money, 5);
    b->startup_done();
    play(*b, 1, b_money, -1);
    play(*a, 60, a_money, 5);
    play(*b, 2, b_money, -1);
    EXPECT_EQ(a->passes_done(), 63u);
    EXPECT_EQ(b->passes_done(), 3u);
    EXPECT_EQ(a_window.polls, 63 + 2) << "each recorder asks only its own platform";
    EXPECT_EQ(b_window.polls, 3 + 1);
    std::string message;
    EXPECT_EQ(a->finish(message), 0) << message;
    EXPECT_EQ(b->finish(message), 0) << message;
    a.reset();
    b.reset();

    struct Case {
        std::string path;
        unsigned seed;
        uint64_t passes;
        int64_t gain, start;
        uint32_t step;
    } cases[] = {{a_path, 11, 63, 5, 0, 20}, {b_path, 22, 3, -1, 100, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(replay::read_file(c.path.c_str(), bytes), "");
        replay::Summary sum;
        ASSERT_EQ(replay::check_bytes(bytes, sum), "");
        EXPECT_EQ(sum.header.seed, c.seed);
        EXPECT_EQ(sum.passes, c.passes);
        EXPECT_TRUE(sum.has_final);
        // Played again on a platform of another clock, the recorded one comes back.
        CountingPlatform viewer(1000);
        int64_t money = c.start;
        unsigned seed = 0;
        std::unique_ptr<replay::Recorder> r =
            replay::start_replaying(viewer, bytes, ReplayMode::VERIFY, seed, checked(money), err);
        ASSERT_TRUE(r) << err;
        EXPECT_EQ(seed, c.seed);
        r->startup_done();
        uint32_t last = 0;
        for (uint64_t i = 0; i < c.passes; ++i) {
            uint32_t t = r->ticks();
            EXPECT_EQ(t - last, c.step);
            last = t;
            GameEvent ev;
            while (r->poll(ev)) {
            }
            money += c.gain;
            r->pass_done();
        }
        EXPECT_EQ(r->finish(message), replay::MATCH) << message;
        EXPECT_EQ(viewer.polls, 0) << "a verification asks the window for nothing";
    }
}

TEST(Recorder, ARecordingThatGoesBeforeItsGameStartedLeavesTheOldFile) {
    ScratchDir dir("kerbwick-recorder-");
    const std::string path = dir.path() + "/game.kwr";
    {
        std::ofstream(path, std::ios::binary) << "the replay he had";
    }
    CountingPlatform window(20);
    int64_t money = 0;
    std::string err;
    std::unique_ptr<replay::Recorder> rec = replay::start_recording(window, path.c_str(), 1, checked(money), err);
    ASSERT_TRUE(rec) << err;
    rec->ticks();
    rec.reset();  // the game never started
    EXPECT_EQ(file_text(path), "the replay he had");
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "no part file is left";
}

}  // namespace
