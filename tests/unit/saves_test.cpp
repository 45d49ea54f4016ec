// Saved games: the file's format and its refusals, the safe writing of a
// file, the folder of kept games, and a saved game put back field by field.
#include "session/saves.h"
#include "tables/random.h"
#include "platform/system.h"
#include "record/fields.h"
#include "record/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "pixels.h"
#include "on_the_street.h"
#include "scratch_dir.h"

namespace {

// Read as binary so that no system changes line ends or stops early. A file that cannot be opened
// gives an empty text.
std::string file_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary: it is closed at the end of the statement, so the bytes are in the
// file before the next line runs. A file already there is replaced.
void put_file(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A game in the middle of things, without pictures.
void some_play(GameState &g) {
    g.city = CITY_KORSO;
    g.day_number = 12;
    g.hour = 15;
    snprintf(g.hour_text, sizeof g.hour_text, "14");
    g.money = 1234;
    g.player_x = 3211;
    g.frame_dt = 0.04f;
    g.credits_offset = -0.3f;
    // Negative values, here and in walker_rect.x and credits_offset, show that signs survive the
    // file.
    g.coin_pos[4] = -777;
    g.walker_rect.x = -120;
    g.pending_message = 3;
    // a_save gives 90040 as the clock at saving, 40 ms after this reading.
    g.prev_ticks = 90000;
    g.buck_icon_x = 310;
}

std::string a_save(GameState &g, int ended = 0) {
    // An empty baseline: nothing was taken from a panel before play, so there is no picture to
    // compare with.
    save::Baseline none;
    // The id, then 4321, the time of saving, the clock at saving and whether the game has ended.
    // The fourth has to stay at or after prev_ticks, as the time between them is kept.
    save::About about{"00112233aabbccdd", 4321, 1700000000, 90040, ended};
    return save::encode(g, about, none);
}

TEST(SaveFile, PutsBackEveryFieldOfPlayAndTheRandomNumbers) {
    static GameState before, after;
    before = on_the_street();
    after = GameState();
    some_play(before);
    // The random numbers are shared by the whole program, not part of GameState. Seventeen draws
    // put them in the middle of their row, so a save that kept only the seed would fail below.
    game_srand(99);
    for (int i = 0; i < 17; ++i) game_rand();
    // Saved before the next forty numbers are drawn: those are what the continued game must draw
    // again.
    std::string bytes = a_save(before);
    std::vector<int> next;
    for (int i = 0; i < 40; ++i) next.push_back(game_rand());

    game_srand(5);  // another game's numbers, until the save is put back
    save::Saved s;
    ASSERT_EQ(save::decode(bytes, s), "");
    EXPECT_EQ(save::summary(s), "day 12, 14:00, Korso, $1,234, 2 notes and 1 coin");  // what he holds
    save::Baseline none;
    // Continued at the very clock reading of the save, 90040, so prev_ticks needs no shift and
    // stays 90000.
    ASSERT_EQ(save::apply(s, after, none, 90040), "");
    std::vector<int64_t> want, got;
    // Both games are read through the same list of fields, so the two lists can be compared entry
    // by entry.
    checked_play_state(before).read(want);
    checked_play_state(after).read(got);
    EXPECT_EQ(got, want);
    EXPECT_STREQ(after.hour_text, "14");
    EXPECT_EQ(after.buck_icon_x, 310);
    for (int v : next) EXPECT_EQ(game_rand(), v);
}

TEST(SaveFile, LeavesThePauseAndTheTimeSinceTheSaveOutOfTheNextFrame) {
    // Saved 40 ms after the last frame-time reading; continued at 5000.
    static GameState before, after;
    before = on_the_street();
    after = GameState();
    before.prev_ticks = 90000;
    save::Saved s;
    ASSERT_EQ(save::decode(a_save(before), s), "");
    save::Baseline none;
    // 90040 - 90000 = 40 ms had passed at the save, so prev_ticks must become 5000 - 40 = 4960.
    ASSERT_EQ(save::apply(s, after, none, 5000), "");
    EXPECT_EQ(5000u - after.prev_ticks, 40u);  // the next pass measures the 40 ms, not the gap
}

TEST(SaveFile, KeepsThePixelsPlayPaintedOnThePanel) {
    static GameState g, fresh;
    g = on_the_street();
    fresh = GameState();
    // The two panels start out alike. The save is made and put back against one baseline, so the
    // fresh panel has to show what the baseline was taken from.
    g.status_panel() = pixels::plain(624, 177, 0x00203040);
    fresh.status_panel() = pixels::plain(624, 177, 0x00203040);
    save::Baseline base;
    // Taken before anything is painted. Later, the row and the dots would belong to the baseline
    // and would not count as painted in play.
    save::take_baseline(g, base);
    SDL_Rect row = {100, 20, 200, 15};
    SDL_FillRect(g.status_panel(), &row, 0x0019FF19);
    // Single pixels seven apart, 90 of them from x = 0 to 623, beside the solid row above: one is
    // long runs, the other scattered changes.
    for (int x = 0; x < 624; x += 7) {
        SDL_Rect dot = {static_cast<Sint16>(x), 100, 1, 1};
        SDL_FillRect(g.status_panel(), &dot, 0x00FFFFFF);
    }
    std::string bytes = save::encode(g, save::About{"1", 0, 0, 0, 0}, base);
    // The panel has 624 * 177 = 110448 pixels, and 200 * 15 + 90 = 3090 were painted. At four
    // bytes each even the painted ones alone would take 12360, so they must be packed.
    EXPECT_LT(bytes.size(), 4000u);
    save::Saved s;
    ASSERT_EQ(save::decode(bytes, s), "");
    ASSERT_EQ(save::apply(s, fresh, base, 0), "");
    for (int y = 0; y < 177; ++y)
        for (int x = 0; x < 624; ++x) ASSERT_EQ(pixels::at(fresh.status_panel(), x, y), pixels::at(g.status_panel(), x, y));
    // The test made these surfaces and frees them. The games are static and outlive the test, so
    // the pointers are cleared as well.
    SDL_FreeSurface(g.status_panel()); g.status_panel() = nullptr;
    SDL_FreeSurface(fresh.status_panel()); fresh.status_panel() = nullptr;
}

TEST(SaveFile, RefusesWhatIsNotAWholeSaveOfThisVersion) {
    static GameState g;
    g = on_the_street();
    some_play(g);
    const std::string good = a_save(g);
    std::string newer = good;
    // The fifth byte is the format's version. It is looked at before the checksum, which no longer
    // fits either, so the player reads that the file is newer and not that it is damaged.
    newer[4] = 2;
    std::string flipped = good;
    // One bit changed and the length kept, so neither the header's length nor its version gives it
    // away.
    flipped[good.size() / 2] ^= 0x10;
    // Encoding does not check ranges, so this save has a right length and checksum, and only the
    // check of its values can refuse it.
    g.city = 9;
    const std::string bad_city = a_save(g);
    g.city = CITY_KORSO;
    save::Baseline none;
    // Encoding takes any name too. The refusal has to come when the file is read, as a file need
    // not have been written by the game.
    const std::string escaping = save::encode(g, save::About{"../../.bashrc", 1, 1700000000, 0, 0}, none);
    const std::string spaced = save::encode(g, save::About{"a b", 1, 1700000000, 0, 0}, none);
    struct Case {
        const char *what;
        std::string bytes;
        const char *why;
    } cases[] = {
        {"empty", "", "empty"},
        {"cut in its header", good.substr(0, 10), "cut short"},
        {"cut in its values", good.substr(0, good.size() - 9), "cut short"},
        {"foreign", "\x89PNG\r\n\x1a\n and more bytes of a picture", "not a saved game"},
        {"newer", newer, "newer version"},
        {"damaged", flipped, "damaged"},
        {"grown", good + "x", "damaged"},
        {"a city that is none", bad_city, "city out of range"},
        {"oversized", std::string(save::MAX_BYTES + 1, 'K'), "larger than"},
        // The game's name is the running game's file name: none may lead out of the folder.
        {"a game name that climbs out of the folder", escaping, "not a plain name"},
        {"a game name with a blank", spaced, "not a plain name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        save::Saved s;
        std::string why = save::decode(c.bytes, s);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    save::Saved s;
    // The save all these cases were made from is still accepted, so each refusal comes from its
    // one change.
    EXPECT_EQ(save::decode(good, s), "");
}

TEST(SaveFile, AValueThatDoesNotFitLeavesTheGameAsItWas) {
    // `fresh` is the game the save is put into, and `untouched` is what it must still equal after
    // a refusal.
    static GameState saved_game, fresh, untouched;
    saved_game = on_the_street();
    some_play(saved_game);
    save::Saved good;
    ASSERT_EQ(save::decode(a_save(saved_game), good), "");
    struct Case {
        const char *name;
        save::Value value;
        const char *why;
    } cases[] = {
        {"player_x", {save::Value::INT, 99999, ""}, "player_x"},           // beyond a 16-bit field
        {"frame_dt", {save::Value::INT, 3, ""}, "frame_dt"},               // a float given as a whole number
        {"hour_text", {save::Value::TEXT, 0, "far too long a text"}, "hour_text"},
        {"random", {save::Value::BLOB, 0, "short"}, "random numbers"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The value is put straight into the decoded save, past the checks of decode, so apply has
        // to refuse it on its own.
        save::Saved bad = good;
        bad.values[c.name] = c.value;
        fresh = GameState();
        untouched = GameState();
        save::Baseline none;
        // All values must be checked before the first is written. A city or an amount of money set
        // before the bad value was met would show in the comparison below.
        std::string why = save::apply(bad, fresh, none, 0);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        std::vector<int64_t> got, want;
        checked_play_state(fresh).read(got);
        checked_play_state(untouched).read(want);
        EXPECT_EQ(got, want);
    }
    SaveKeeper k;
    save::Saved lost = good;
    // A lost game still reads as a whole save; it is continuing it that is refused, with the
    // reason as the result.
    lost.about.ended = 1;
    fresh = GameState();
    EXPECT_EQ(continue_game(k, fresh, lost), "the game it holds was lost");
}

// A whole save (its length and checksum right) of `good` with one value
// changed, another added or one taken away.
std::string changed(const save::Saved &good, const std::string &name, const save::Value &v) {
    // A copy, so one good save can serve every case.
    save::Saved s = good;
    // Replaces the value if the name is there and adds it if not, which is how a later version's
    // field gets in.
    s.values[name] = v;
    return save::encode_values(s);
}
save::Value whole(int64_t v) { return {save::Value::INT, v, ""}; }
// A float travels as its bit pattern in the whole-number member: 1.0f is 0x3F800000, stored as
// 1065353216. NaN and fractions therefore arrive exactly as given.
save::Value real(float f) {
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    return {save::Value::F32, bits, ""};
}
// The number is unused for a text and stays 0.
save::Value words(const std::string &t) { return {save::Value::TEXT, 0, t}; }

TEST(SaveFile, RefusesAValueOutsideWhatPlayGivesItAndSaysWhichOne) {
    static GameState g;
    g = on_the_street();
    some_play(g);
    save::Saved good;
    ASSERT_EQ(save::decode(a_save(g), good), "");
    // Decoded and encoded once more with nothing changed, it must be accepted. Otherwise the
    // refusals below might come from encode_values and not from the value.
    ASSERT_EQ(save::decode(save::encode_values(good), good), "") << "the same values again";
    struct Case {
        const char *name;
        save::Value value;
        const char *why;  // the refusal names the value
    } cases[] = {
        {"money", whole(INT32_MIN), "money out of range"},
        {"money", whole(-1), "money out of range"},
        {"day_number", whole(-3), "day_number out of range"},
        {"energy", whole(-5), "energy out of range"},
        {"alcohol", whole(999), "alcohol out of range"},
        // a wait of 68 years that neither Escape nor a close could end
        {"black_seconds_asked", whole(INT32_MAX), "black_seconds_asked out of range"},
        // the panel would paint a million icons
        {"bones", whole(1000000), "bones out of range"},
        {"metro_tickets", whole(6), "metro_tickets out of range"},
        {"city", whole(4), "city out of range"},
        {"walker_kind", whole(9), "walker_kind out of range"},
        {"anim_frame", whole(25), "anim_frame out of range"},
        {"pending_message", whole(5), "pending_message out of range"},
        {"street_length", whole(0), "street_length out of range"},  // a street of nothing: x % 0
        {"face_timer", whole(24), "face_timer out of range"},
        {"walker_edge_passes", whole(INT32_MAX), "walker_edge_passes out of range"},
        {"frame_dt", real(std::nanf("")), "frame_dt out of range"},
        {"frame_dt", real(-0.5f), "frame_dt out of range"},
        {"credits_offset", real(-1e30f), "credits_offset out of range"},
        {"frame_dt", whole(3), "frame_dt does not fit"},  // a float given as a whole number
        {"player_x", whole(99999), "player_x out of range"},
        {"hour_text", words("99"), "hour_text out of range"},
        {"hour_text", words("7:00"), "hour_text out of range"},
        {"hour_text", words("far too long a text"), "hour_text does not fit"},
        {"buck_icon_x", whole(0), "buck_icon_x out of range"},
        {"best_money", whole(-7), "best_money out of range"},
        {"warning_beat", whole(-1), "warning_beat out of range"},
        // in range, but disagreeing with another value
        {"player_x", whole(8124 - PLAYER_FRAME_W + 1), "player_x beyond the street's end"},
        {"bottles", whole(11), "bottles more than the bag holds"},
        {"bag_capacity", whole(17), "bag_capacity neither"},
        {"hour", whole(25), "hour past midnight"},
        {"housing", whole(2), "housing with no rent paid"},
        {"walker_is_police", whole(1), "walker_is_robber with another kind's flag"},
        {"win_state", whole(1), "win_state neither"},
        {"walker_slide", whole(15), "walker_slide an odd count"},
        {"energy", whole(20), "energy above the meter with no repaint asked for"},
        {"alcohol", whole(17), "alcohol above the meter with no repaint asked for"},
        // beside the fields
        {"pause.paused", whole(2), "pause.paused out of range"},
        {"pause.map_shown", whole(-1), "pause.map_shown out of range"},
        {"save.ended", whole(-1), "save.ended out of range"},
        {"second_sky", whole(7), "second_sky out of range"},
        {"caption_text", words("robbed\nof everything"), "caption_text not plain words"},
        {"panel.pixels", {save::Value::BLOB, 0, "not pixels"}, "panel.pixels not whole"},
        {"panel.pixels", whole(3), "panel.pixels not whole"},
        {"random", {save::Value::BLOB, 0, "short"}, "random numbers"},
    };
    for (const Case &c : cases) {
        // Several cases share a name, such as money or energy, so the trace needs the reason too.
        SCOPED_TRACE(std::string(c.name) + " " + c.why);
        save::Saved s;
        save::Saved base = good;
        // The police flag clashes only with another kind's flag that is set, so the robber's is
        // set first.
        if (std::string(c.name) == "walker_is_police") base.values["walker_is_robber"] = whole(1);
        // A level above the meter is allowed while its repaint is still to come. "energy" becomes
        // "energy_dirty", set to 0 here, to leave the level without that excuse.
        if (std::string(c.why).find("no repaint") != std::string::npos) base.values[std::string(c.name) + "_dirty"] = whole(0);
        EXPECT_NE(save::decode(changed(base, c.name, c.value), s).find(c.why), std::string::npos)
            << save::decode(changed(base, c.name, c.value), s);
    }
    // Every row of the field table, just beyond either end of its range.
    for (const Field &f : field_table()) {
        // A field that is not saved has no value in the file to be refused.
        if (!f.saved) continue;
        // One step past each end: a field running from 0 to 3 is tried at -1 and at 4.
        for (double v : {f.lo - 1, f.hi + 1}) {
            // Built in the field's own type, so that the range refuses it and not the type. A text
            // field gets the number written out, so 25 becomes "25".
            save::Value beyond = f.type == FieldType::F32    ? real(static_cast<float>(v))
                                 : f.type == FieldType::TEXT ? words(std::to_string(static_cast<long long>(v)))
                                                             : whole(static_cast<int64_t>(v));
            save::Saved s;
            std::string why = save::decode(changed(good, f.name, beyond), s);
            // The bracket before and the blank after the name make it match whole: a refusal of
            // hour_text would not pass for one of hour.
            EXPECT_NE(why.find(std::string("(") + f.name + " "), std::string::npos) << f.name << " at " << v << ": " << why;
        }
    }
    // A value a later version keeps, and the field hash an earlier one did:
    // read by their names, left aside.
    save::Saved s;
    EXPECT_EQ(save::decode(changed(good, "a_later_field", whole(12)), s), "");
    EXPECT_EQ(save::decode(changed(good, "save.field_hash", whole(0x1234567)), s), "");
}

TEST(SaveFile, RefusesAChangedValueWhoseChecksumWasLeft) {
    static GameState g;
    g = on_the_street();
    some_play(g);
    save::Saved good;
    ASSERT_EQ(save::decode(a_save(g), good), "");
    // The same length, a value changed within its range, the old checksum.
    std::string bytes = save::encode_values(good);
    std::string other = changed(good, "money", whole(4321));
    // With another length the save could be refused for that, and the checksum would not be
    // tested.
    ASSERT_EQ(other.size(), bytes.size());
    // Bytes 12 to 15 of the header hold the checksum. The old one is laid over the new, so it no
    // longer fits the changed money.
    other.replace(12, 4, bytes.substr(12, 4));
    save::Saved s;
    EXPECT_EQ(save::decode(other, s), "damaged (its checksum does not match)");
}

TEST(SaveFile, UnpacksWhatItPackedAndNothingElse) {
    std::string noisy;
    // The low byte of a fixed mix of numbers: it looks like noise but is the same on every run, so
    // a failure can be repeated.
    for (int i = 0; i < 5000; ++i) noisy.push_back(static_cast<char>((i * 7919) ^ (i >> 3)));
    // Nothing, a single byte, one long run, bytes with little to gain from packing, and the same
    // 5000 bytes twice over with an odd end.
    const std::string inputs[] = {"", "a", std::string(70000, 'x'), noisy, noisy + noisy + "tail"};
    for (const std::string &in : inputs) {
        std::string out;
        std::string packed = save::pack(in);
        // The limit is exactly the size of the input, which must still be enough. One byte less,
        // below, must be refused.
        ASSERT_TRUE(save::unpack(packed, in.size(), out));
        EXPECT_EQ(out, in);
        if (!in.empty()) {
            EXPECT_FALSE(save::unpack(packed, in.size() - 1, out));  // more than allowed
        }
    }
    // Every cut and every changed byte: refused or within the limit, never a crash.
    std::string packed = save::pack(noisy + noisy);
    for (size_t i = 0; i < packed.size(); ++i) {
        std::string out, mutated = packed;
        // Flips four bits of one byte. The result may still unpack, to other bytes, so only the
        // limit is asked of it: 20000, twice the 10000 that were packed.
        mutated[i] ^= 0x5A;
        if (save::unpack(mutated, 20000, out)) {
            EXPECT_LE(out.size(), 20000u);
        }
        // A cut may be refused or give a shorter text. The result is left unchecked, as the call
        // only has to come back.
        save::unpack(packed.substr(0, i), 20000, out);
    }
}

TEST(Random, GoesOnFromAStateGivenBack) {
    // Different seeds, so that the two can agree only through the state handed over.
    Random a(1234), b(1);
    // Moves the generator off its start, so that the state differs from a freshly seeded one.
    for (int i = 0; i < 50; ++i) a.next();
    uint32_t words[Random::kStateWords];
    a.state(words);
    ASSERT_TRUE(b.set_state(words));
    // One number from each in turn: a state that was only partly copied would show within these
    // hundred.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    words[31] = 40;  // a tap beyond the table
    EXPECT_FALSE(b.set_state(words));
    words[31] = 5;  // the taps not three words apart
    // Both taps are now within the table, so only the distance between them, 0, is left to refuse.
    words[32] = 5;
    EXPECT_FALSE(b.set_state(words));
}

TEST(SafeFiles, ReplacesOnlyAPlainFileAndLeavesNoPart) {
    ScratchDir dir("kerbwick-safe-");
    // With an empty path the files below would go to the root of the disk, so the test ends here.
    ASSERT_FALSE(dir.path().empty());
    const std::string target = dir.path() + "/game.sav", other = dir.path() + "/other";
    std::string why;
    put_file(target, "old");
    EXPECT_TRUE(sys::write_whole_file(target, "new game", why)) << why;
    EXPECT_EQ(file_text(target), "new game");

    put_file(other, "someone else's");
    // A link cannot be made under a name that is taken, so the plain file goes first.
    std::filesystem::remove(target);
#ifndef _WIN32  // links need rights of their own on Windows
    std::filesystem::create_symlink(other, target);
    EXPECT_FALSE(sys::write_whole_file(target, "through the link", why));
    // Writing must neither follow the link nor change the file it leads to.
    EXPECT_EQ(file_text(other), "someone else's");
    std::filesystem::remove(target);
#endif
    std::filesystem::create_directory(target);
    EXPECT_FALSE(sys::write_whole_file(target, "over a folder", why));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    // `other` is a plain file, so nothing can be made below it.
    EXPECT_FALSE(sys::write_whole_file(other + "/inside", "under a file", why));

    std::string got;
    EXPECT_FALSE(sys::read_small_file(target, 100, got, why));  // a folder
    // The file holds 14 bytes and 5 are allowed. It is refused, not read in part.
    EXPECT_FALSE(sys::read_small_file(other, 5, got, why));     // too large
    EXPECT_TRUE(sys::read_small_file(other, 100, got, why));
    EXPECT_EQ(got, "someone else's");
    // Looked at after the refusals as well as the write that went well: none of them may leave its
    // half-made file behind.
    for (const auto &e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}

// The player's folder is made with the folders above it; a folder lists its
// plain files apart from the rest; only a plain file is removed, never
// through a link. Names are the game's UTF-8 on every system.
TEST(SafeFiles, FoldersMadeWithTheirParentsAndListedByWhatTheyHold) {
    ScratchDir dir("kerbwick-folders-");
    ASSERT_FALSE(dir.path().empty());
    // Three folders, none of them there yet, one with a letter outside ASCII.
    const std::string top = dir.path(), deep = top + "/Kärbwick/saves/deleted";
    namespace fs = std::filesystem;
    // Both helpers below hold a reference to this, so it always has the reason of the last failed
    // call.
    std::string why;
    // (written and read the game's way: a UTF-8 name is one on Windows too)
    auto put = [&](const std::string &path, const std::string &text) { EXPECT_TRUE(sys::write_whole_file(path, text, why)) << why; };
    // A failure comes back as its reason in brackets, so a comparison that fails prints why the
    // file could not be read.
    auto text_of = [&](const std::string &path) {
        std::string text;
        return sys::read_small_file(path, 100, text, why) ? text : "(" + why + ")";
    };
    ASSERT_TRUE(sys::make_folders(deep, why)) << why;
    EXPECT_TRUE(sys::make_folders(deep, why)) << "a folder already there: " << why;
    put(deep + "/game-å.sav", "kept");
    EXPECT_EQ(text_of(deep + "/game-å.sav"), "kept");
#ifndef _WIN32
    const fs::perms top_was = fs::status(top).permissions();
    // Each folder made, not just the last, is open to its owner alone (0700). The mask leaves out
    // bits beyond 0777, such as a group bit taken over from the folder above.
    for (const std::string &made : {top + "/Kärbwick", top + "/Kärbwick/saves", deep})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(top).permissions(), top_was) << "a folder that was there keeps its own";
#endif

    // A file where a folder is to be: refused, the file as it was.
    const std::string in_the_way = top + "/Kärbwick/file";
    put(in_the_way, "the player's");
    EXPECT_FALSE(sys::make_folders(in_the_way, why));
    EXPECT_EQ(why, "not a folder");
    // The reason is the system's own here, so the test asks only that there is one.
    EXPECT_FALSE(sys::make_folders(in_the_way + "/below", why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(text_of(in_the_way), "the player's");

    const std::string folder = top + "/Kärbwick";
    put(folder + "/notes.txt", "mine");
#ifndef _WIN32  // links need rights of their own on Windows
    fs::create_symlink(in_the_way, folder + "/link.sav");
    // A link to nothing: it must be listed under its own name, which fails if the listing follows
    // links.
    fs::create_symlink(top + "/nowhere", folder + "/dangling.sav");
#endif
    std::vector<std::string> others;
    std::vector<std::string> files = sys::files_in(folder, &others);
    // A folder is read in no fixed order, so both lists are sorted before they are compared.
    std::sort(files.begin(), files.end());
    std::sort(others.begin(), others.end());
    EXPECT_EQ(files, (std::vector<std::string>{"file", "notes.txt"}));
#ifndef _WIN32
    EXPECT_EQ(others, (std::vector<std::string>{"dangling.sav", "link.sav", "saves"}));
    EXPECT_FALSE(sys::remove_file(folder + "/link.sav"));
    // The refusal is not enough: the file the link leads to must still be there with its text.
    EXPECT_EQ(text_of(in_the_way), "the player's");
#else
    EXPECT_EQ(others, (std::vector<std::string>{"saves"}));
#endif
    EXPECT_EQ(sys::files_in(deep), (std::vector<std::string>{"game-å.sav"}));
    EXPECT_TRUE(sys::files_in(top + "/missing", &others).empty());
    EXPECT_TRUE(sys::files_in(in_the_way).empty()) << "a file lists nothing";

    EXPECT_FALSE(sys::remove_file(folder + "/saves")) << "a folder is not removed";
    // u8path has the name read as UTF-8; a plain string would be taken in the local code page on
    // Windows.
    EXPECT_TRUE(fs::is_directory(fs::u8path(folder + "/saves")));
    EXPECT_FALSE(sys::remove_file(folder + "/missing"));
    EXPECT_TRUE(sys::remove_file(deep + "/game-å.sav"));
    EXPECT_TRUE(sys::files_in(deep).empty());
}

#ifndef _WIN32
TEST(SafeFiles, AFullDiskLeavesTheOldFileWhole) {
    ScratchDir dir("kerbwick-full-");
    const std::string target = dir.path() + "/game.sav";
    put_file(target, "the game so far");
    // A file may grow to 4 kB only: the write of a larger one fails as on a full disk.
    struct rlimit was;
    getrlimit(RLIMIT_FSIZE, &was);
    struct rlimit small = was;
    // Only the soft limit is lowered. A process without special rights may raise that again, but
    // not a lowered hard limit.
    small.rlim_cur = 4096;
    // Passing the limit sends SIGXFSZ, which ends the process by default. Ignored, the write fails
    // with an error instead.
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string why;
    // The result is kept and checked only after the limit is restored, as the limit holds for
    // every file of this process, a test report among them.
    bool wrote = sys::write_whole_file(target, std::string(100000, 'z'), why);
    setrlimit(RLIMIT_FSIZE, &was);
    signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(file_text(target), "the game so far");
    // Only the old file may be left: a second one would be the unfinished copy.
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}
#endif

// Writes a save of the game `id` saved at `when` into the folder.
void kept(const std::string &folder, const std::string &id, int64_t when, int ended) {
    // Shared by all calls, so it is set anew each time and nothing carries over from the game
    // before.
    static GameState g;
    g = on_the_street();
    // Tells the games apart while staying small: a time of 1006 gives day 7.
    g.day_number = static_cast<int32_t>(1 + when % 100);
    save::Baseline none;
    put_file(save_path(folder, id), save::encode(g, save::About{id, 10, when, 0, ended}, none));
}

TEST(KeptGames, NewestFirstWithoutEndedOnesAndForeignFilesUntouched) {
    ScratchDir dir("kerbwick-kept-");
    const std::string f = dir.path();
    kept(f, "a", 1000, 0);
    // The newest is neither written first nor last in the folder, so the order must come from the
    // times inside the files.
    kept(f, "b", 3000, 0);
    kept(f, "c", 2000, 1);  // lost
    const std::string foreign = f + "/game-x.sav", cut = f + "/game-y.sav";
    put_file(foreign, "not a save at all");
    std::string whole = file_text(save_path(f, "b"));
    // The first half of a real save: its header is good and its values end too soon.
    put_file(cut, whole.substr(0, whole.size() / 2));
    put_file(f + "/notes.txt", "the player's own");
    // What is not a plain file by a save's name is said too, and never followed.
    std::filesystem::create_directory(f + "/game-folder.sav");
#ifndef _WIN32
    std::filesystem::create_symlink(save_path(f, "a"), f + "/game-link.sav");
#endif

    // The refusals are printed, so the output is caught around this one call.
    testing::internal::CaptureStdout();
    std::vector<KeptGame> games = kept_games(f, false, true);
    std::string said = testing::internal::GetCapturedStdout();
    for (const char *line : {"/game-x.sav left aside: not a saved game", "/game-y.sav left aside: cut short",
                             "/game-folder.sav left aside: not a plain file",
#ifndef _WIN32
                             "/game-link.sav left aside: not a plain file"
#endif
         }) {
        // The folder and the file are joined by the system's own separator.
        const std::string back = f + "\\" + (line + 1);
        EXPECT_TRUE(said.find(f + line) != std::string::npos || said.find(back) != std::string::npos)
            << line << " in:\n" << said;
    }
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].saved.about.game_id, "b");
    EXPECT_EQ(games[1].saved.about.game_id, "a");
    // The first flag lets ended games in: c, which was lost, makes the third.
    EXPECT_EQ(kept_games(f, true, false).size(), 3u);
    EXPECT_EQ(file_text(foreign), "not a save at all");
    EXPECT_EQ(file_text(cut), whole.substr(0, whole.size() / 2));
}

TEST(KeptGames, ANewGameKeepsEveryUnfinishedOneAndItsOwn) {
    ScratchDir dir("kerbwick-five-");
    const std::string f = dir.path();
    // Saved at 1000 to 1006, so old6 is the newest and old0 the oldest.
    for (int i = 0; i < 7; ++i) kept(f, "old" + std::to_string(i), 1000 + i, 0);
    put_file(f + "/game-z.sav", "foreign");
    static GameState g;
    g = on_the_street();
    SaveKeeper k;
    // The keeper is used in this order: opened on a folder, made ready with the game as it stands,
    // then told after each pass. What changed is measured from the game given to saves_ready.
    saves_open(k, f, nullptr);
    ASSERT_TRUE(k.enabled);
    saves_ready(k, g);
    g.hour += 1;  // an hour step
    saves_after_pass(k, g);
    std::vector<KeptGame> games = kept_games(f, true, false);
    ASSERT_EQ(games.size(), 8u);
    // Its time comes from the real clock, far past 1006, so it stands first.
    EXPECT_EQ(games[0].saved.about.game_id, k.game_id);
    EXPECT_EQ(games[7].saved.about.game_id, "old0");  // however many, none goes
    EXPECT_EQ(file_text(f + "/game-z.sav"), "foreign");

    // Quit: the game is kept as it stood, to go on (not to quit again).
    g.quit_requested = 1;
    saves_at_end(k, g);
    save::Saved quit;
    ASSERT_EQ(read_save(save_path(f, k.game_id), quit), "");
    // Asked for with -1 as the answer when missing, so a save without the value fails too. The
    // running game has 1; the file must hold 0.
    EXPECT_EQ(quit.number("quit_requested", -1), 0);
    EXPECT_EQ(quit.about.ended, 0);
    // The same game plays on below, so the request is taken back.
    g.quit_requested = 0;

    // Lost: the file is ended, and the next game saves to a file of its own.
    const std::string lost_id = k.game_id;
    // Energy and alcohol both at 0 is what loses the game here.
    g.energy = 0;
    g.alcohol = 0;
    g.paused = 1;  // paused as it was lost: nothing happens until it plays on
    saves_before_pass(k, g);
    // The loss is there already but the game is paused, so the file and its id must not change
    // yet.
    EXPECT_EQ(k.game_id, lost_id);
    g.paused = 0;
    saves_before_pass(k, g);
    EXPECT_NE(k.game_id, lost_id);
    save::Saved s;
    // The old file stays where it was, marked as ended, so it can be told from a game to go on
    // with.
    ASSERT_EQ(read_save(save_path(f, lost_id), s), "");
    EXPECT_EQ(s.about.ended, 1);
    // The lost game is left out and the new one has not written a file yet, so the newest of the
    // earlier seven comes first.
    EXPECT_EQ(kept_games(f, false, false)[0].saved.about.game_id, "old6");
}

TEST(KeptGames, AFolderThatCannotBeWrittenIsSaidAndNothingIsSaved) {
    ScratchDir dir("kerbwick-nofolder-");
    put_file(dir.path() + "/file", "x");
    SaveKeeper k;
    testing::internal::CaptureStdout();
    // The folder would lie below a plain file, so it cannot be made.
    saves_open(k, dir.path() + "/file/kerbwick", nullptr);
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(k.enabled);
    EXPECT_NE(said.find("cannot be saved"), std::string::npos) << said;
    // One line and no more: the player is told once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

#ifndef _WIN32
TEST(KeptGames, TheDataFolderFollowsXdg) {
    const char *xdg = getenv("XDG_DATA_HOME");
    // Copied at once, as setenv may make the pointer from getenv invalid. Later the pointer is
    // only asked whether it was null.
    std::string was_xdg = xdg ? xdg : "";
    struct Case {
        const char *xdg, *home, *folder;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/kerbwick"},
        {"", "/home/me", "/home/me/.local/share/kerbwick"},
        {"relative/path", "/home/me", "/home/me/.local/share/kerbwick"},  // ignored, as the standard says
    };
    const char *home = getenv("HOME");
    std::string was_home = home ? home : "";
    for (const Case &c : cases) {
        setenv("XDG_DATA_HOME", c.xdg, 1);
        setenv("HOME", c.home, 1);
        // The folder must be worked out from the environment at each call; one remembered from the
        // first case would fail the second.
        EXPECT_EQ(sys::data_folder(), c.folder);
    }
    // Tests after this one run in the same process. A variable that was not set is removed again,
    // since set but empty is not the same.
    if (xdg) setenv("XDG_DATA_HOME", was_xdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    if (home) setenv("HOME", was_home.c_str(), 1); else unsetenv("HOME");
}
#endif

}  // namespace
