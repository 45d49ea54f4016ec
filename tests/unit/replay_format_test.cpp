// The replay file's format on its own: what is written reads back the same,
// and a damaged file is told from one cut short.
#include "record/replay_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace replay;

namespace {

// The header below claims this many fields, and every list of values written after it must be this
// long.
constexpr uint32_t kFields = 3;

// The interval is a parameter so that a test can have the header claim one the game does not keep.
// The hash comes from three names, as many as kFields says.
Header header(uint32_t check_every = CHECK_EVERY) {
    Header h;
    h.format = FORMAT_VERSION;
    h.game_version = "0.32";
    h.seed = 77;
    h.field_count = kFields;
    h.field_hash = field_list_hash({"a", "b", "c"});
    h.check_every = check_every;
    return h;
}

// A game of `passes` passes as the recorder writes it: each pass a clock
// reading and an empty queue, a key in the first, a checkpoint after every
// 50th, the game's end last. Its bytes, and where its end begins.
std::string game(uint64_t passes, size_t *final_at = nullptr, uint32_t check_every = CHECK_EVERY) {
    std::string out;
    write_header(out, header(check_every));
    // Changes are counted from the checkpoint before. There is none at first, so the first one is
    // measured from zeros.
    std::vector<int64_t> last(kFields, 0), now(kFields, 0);
    for (uint64_t p = 1; p <= passes; ++p) {
        write_tick(out, p == 1 ? 5000 : 20);
        if (p == 1) write_event(out, GameEvent{GameEvent::KEY, GameKey::LEFT});
        write_empty(out);
        write_pass(out);
        // The second value falls below what 32 bits hold from pass 3 on (-3000000021), and the
        // third stays 7, so it is a change at the first checkpoint only.
        now = {static_cast<int64_t>(p), -static_cast<int64_t>(p) * 1000000007LL, 7};
        // The constant, not the parameter: game(120, nullptr, 25) still has its checkpoints at 50
        // and 100, and only its header differs.
        if (p % CHECK_EVERY == 0) {
            write_checkpoint(out, CHECK, p, now, last);
            last = now;
        }
    }
    // Taken before the end is written, so cutting the bytes here leaves a game whole but for its
    // end.
    if (final_at) *final_at = out.size();
    write_checkpoint(out, FINAL, passes, now, last);
    return out;
}

std::vector<uint8_t> bytes_of(const std::string &s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(ReplayFormat, WhatIsWrittenReadsBack) {
    std::string out;
    write_header(out, header());
    write_tick(out, 3);
    // Above INT32_MAX and below 2^32, so it comes back right only if the reading stays unsigned.
    write_tick(out, 4000000000u);
    write_event(out, GameEvent{GameEvent::KEY, GameKey::FOCUS_LOST});
    write_event(out, GameEvent{GameEvent::CLOSE, GameKey::OTHER});
    write_event(out, GameEvent{GameEvent::OTHER, GameKey::OTHER});
    write_end(out, 12345);
    write_pass(out);
    // From INT64_MAX to INT64_MIN is a step no signed subtraction can hold. Counted modulo 2^64 it
    // is 1.
    write_checkpoint(out, FINAL, 1, {5, INT64_MIN, 9}, {5, INT64_MAX, 0});

    std::vector<uint8_t> b = bytes_of(out);
    // The reader works on the bytes of b in place, so b has to live as long as r does.
    Reader r{b.data(), b.size(), 0};
    Header h;
    ASSERT_EQ(read_header(r, h), "");
    EXPECT_EQ(h.game_version, "0.32");
    EXPECT_EQ(h.seed, 77u);
    EXPECT_EQ(h.check_every, CHECK_EVERY);
    Item it;
    std::string err;
    std::vector<Item> items;
    while (read_item(r, h, it, err) == 1) items.push_back(it);
    // The loop above stops on any result but 1, so only an empty err shows that it came to the end
    // without a refusal.
    ASSERT_EQ(err, "");
    // Two clock readings, three events, an END, a PASS and the FINAL. This has to hold before the
    // items are indexed.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0].value, 3u);
    EXPECT_EQ(items[1].value, 4000000000u);
    EXPECT_EQ(items[2].event.key, GameKey::FOCUS_LOST);
    EXPECT_EQ(items[3].event.type, GameEvent::CLOSE);
    EXPECT_EQ(items[4].event.type, GameEvent::OTHER);
    EXPECT_EQ(items[5].kind, END);
    EXPECT_EQ(items[5].value, 12345u);
    EXPECT_EQ(items[6].kind, PASS);
    const Item &fin = items[7];
    EXPECT_EQ(fin.kind, FINAL);
    // The hash covers all three values, the unchanged 5 too, though only two are listed as
    // changes.
    EXPECT_EQ(fin.hash, hash_values({5, INT64_MIN, 9}));
    ASSERT_EQ(fin.changes.size(), 2u);  // the unchanged field is left out
    EXPECT_EQ(fin.changes[0].index, 1u);
    // Added as unsigned numbers, where INT64_MAX + 1 wraps to the bits of INT64_MIN. The same sum
    // in signed numbers would be undefined.
    EXPECT_EQ(static_cast<uint64_t>(INT64_MAX) + static_cast<uint64_t>(fin.changes[0].delta),
              static_cast<uint64_t>(INT64_MIN));
    EXPECT_EQ(fin.changes[1].index, 2u);
    EXPECT_EQ(fin.changes[1].delta, 9);

    Summary sum;
    EXPECT_EQ(check_bytes(bytes_of(game(120)), sum), "");
    EXPECT_EQ(sum.passes, 120u);
    EXPECT_EQ(sum.checkpoints, 3u);  // passes 50 and 100, and the end
    EXPECT_EQ(sum.events, 1u);
    EXPECT_EQ(sum.ticks, 120u);
    EXPECT_TRUE(sum.has_final);
    EXPECT_FALSE(sum.cut_inside_item);
}

// A file as a change of a whole game's bytes.
struct Damage {
    const char *what;
    // Called only when its case runs. The lambdas hold references to the whole game and final_at,
    // which therefore stand before the table.
    std::function<std::string()> bytes;
    const char *error;  // "" when the file reads (as one cut short)
    bool cut_inside_item;
};

TEST(ReplayFormat, DamageIsToldFromACut) {
    size_t final_at = 0;
    const std::string whole = game(120, &final_at);
    const Damage cases[] = {
        {"empty", [] { return std::string(); }, "truncated header: the file is empty", false},
        {"another magic", [&] { return "KWRX" + whole.substr(4); }, "bad header: not a replay of this game", false},
        {"another checkpoint interval", [] { return game(120, nullptr, 25); },
         "bad header: a checkpoint every 25 passes; this game keeps one every 50", false},
        {"the end cut off between items", [&] { return whole.substr(0, final_at); }, "", false},
        {"cut inside a pass's clock reading",
         [&] {
             // Without its last byte the reading has begun but not finished. That is still a file
             // cut short, told by the flag and not by an error.
             std::string b = whole.substr(0, final_at);
             write_tick(b, 1000);  // its tag and a varint
             return b.substr(0, b.size() - 1);
         },
         "", true},
        {"the end cut inside", [&] { return whole.substr(0, whole.size() - 1); },
         "corrupt: the game's end (its last checkpoint) at byte", false},
        {"the end there, its count of changes one too many",
         [&] {
             std::string b = whole;
             // A copy of the end alone, so the reader starts at its tag and r.pos counts from
             // final_at.
             std::vector<uint8_t> fin = bytes_of(whole.substr(final_at));
             Reader r{fin.data(), fin.size(), 0};
             uint8_t tag;
             uint64_t v;
             bool bad = false;
             r.byte(tag);
             r.varint(v, UINT64_MAX, bad);  // the pass
             r.varint(v, UINT64_MAX, bad);  // the checksum
             // The reader now stands at the count of changes. Two fields changed since pass 100,
             // so 2 becomes 3 and a change is announced that does not follow.
             b[final_at + r.pos] = static_cast<char>(b[final_at + r.pos] + 1);
             return b;
         },
         "corrupt: the game's end (its last checkpoint) at byte", false},
        {"an item after the end", [&] { std::string b = whole; write_pass(b); return b; },
         "corrupt: the end of a pass after the game's end", false},
        {"no checkpoint after pass 50",
         [&] {
             std::string b;
             write_header(b, header());
             // One pass more than 50, so that pass 51 comes where the checkpoint was due.
             for (int p = 0; p < 51; ++p) write_pass(b);
             return b;
         },
         "corrupt: no checkpoint after pass 50", false},
        {"a checkpoint out of turn",
         [&] {
             std::string b;
             write_header(b, header());
             write_pass(b);
             write_checkpoint(b, CHECK, 1, {0, 0, 0}, {0, 0, 0});
             return b;
         },
         "pass 1 is not one of every 50", false},
    };
    for (const Damage &c : cases) {
        Summary sum;
        std::string err = check_bytes(bytes_of(c.bytes()), sum);
        // Every text contains the empty one, so a search for "" would pass on any error. A file
        // that reads is compared whole instead.
        if (*c.error)
            EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
        else
            EXPECT_EQ(err, "") << c.what;
        EXPECT_EQ(sum.cut_inside_item, c.cut_inside_item) << c.what;
    }
}

}  // namespace

// The dump names every key the game has, each its own way (a key without a
// name once crashed it).
TEST(ReplayFormat, TheDumpNamesEveryKey) {
    std::string out;
    write_header(out, header());
    // Keys are written in the order of their numbers, so names[i] below is the name of key i.
    for (int k = 0; k < GAME_KEY_COUNT; ++k) write_event(out, GameEvent{GameEvent::KEY, static_cast<GameKey>(k)});
    write_event(out, GameEvent{GameEvent::CLOSE, GameKey::OTHER});
    std::string text;
    ASSERT_EQ(dump(bytes_of(out), text), "");
    std::vector<std::string> names;
    size_t at = 0;
    while ((at = text.find(" event ", at)) != std::string::npos) {
        // The length of " event ". This steps onto the name, which runs to the next blank, and
        // keeps the search from finding the same event again.
        at += 7;
        names.push_back(text.substr(at, text.find(' ', at) - at));
    }
    ASSERT_EQ(names.size(), static_cast<size_t>(GAME_KEY_COUNT) + 1);
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]) << i << " and " << j;
    EXPECT_EQ(names[static_cast<int>(GameKey::CONTINUE)], "continue");
    EXPECT_EQ(names[static_cast<int>(GameKey::MAP)], "map");
    EXPECT_EQ(names.back(), "close");
}
