// The list of kept games: what each key does to it, on a small fixture of
// lines and files that answer as a folder would (the folder itself is the
// scenario test's, scenario/kept_games), and the words of its columns.
#include "session/kept_games_screen.h"
#include "session/saves.h"
#include "shell/language.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"
#include "tables/picture_table.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = GameKey;

// Drives the list of kept games by keys, with two vectors standing in for the folder. Fixture
// hands out callbacks that work on its vectors; open_kept_list builds the list from them, and
// kept_list_key takes one key at a time, changing the list's marks and note and, through the
// callbacks, the vectors. The checks therefore look at both sides: what the list shows and what
// became of the files. The last tests leave the keys and check the columns' texts and widths.
GameLine line(const char *path, int day, GameLine::State state = GameLine::State::UNFINISHED) {
    GameLine l;
    l.path = path;
    l.day = day;
    l.state = state;
    l.summary = std::string("day ") + std::to_string(day);
    return l;
}

// Files that keep their games in two lists, and can be told to refuse.
struct Fixture {
    std::vector<GameLine> kept, deleted;
    // Empty means allowed; any other text is the reason given for refusing.
    std::string refuse_continue, refuse_move;
    // The callbacks hold this fixture's address, so it must outlive the returned object and must
    // not be moved or copied away meanwhile. They read the vectors and refusals when called, not
    // when made.
    KeptGamesFiles files() {
        KeptGamesFiles f;
        // The lambda returns a copy, so the list can change the fixture only through remove and
        // restore.
        f.kept = [this] { return kept; };
        f.deleted = [this] { return deleted; };
        // Deleting and bringing back are the same move with the two vectors exchanged.
        f.remove = [this](const GameLine &g, std::string &why) { return move(g, kept, deleted, why); };
        f.restore = [this](const GameLine &g, std::string &why) { return move(g, deleted, kept, why); };
        f.why_not_continue = [this](const GameLine &) { return refuse_continue; };
        return f;
    }
    // Finds the game by its path alone and takes the first match. On failure why is filled and
    // both vectors stay as they were.
    bool move(const GameLine &g, std::vector<GameLine> &from, std::vector<GameLine> &to, std::string &why) {
        if (!refuse_move.empty()) {
            why = refuse_move;
            return false;
        }
        for (size_t i = 0; i < from.size(); ++i)
            if (from[i].path == g.path) {
                // Copied before the erase, which would destroy or overwrite the element. The game
                // goes to the front of the other list, whatever its day.
                to.insert(to.begin(), from[i]);
                from.erase(from.begin() + static_cast<long>(i));
                return true;
            }
        why = "gone";
        return false;
    }
};

// Each case starts on the first line with the Continue button marked. In "deleted, then brought
// back", Right, Enter and Y delete "a" and leave the mark on Delete; one more Right reaches the
// deleted games, Enter opens them and the last Enter restores "a", so the lengths are 4 and 0
// again.
TEST(KeptGamesList, KeysContinueDeleteAndBringBack) {
    struct Case {
        const char *what;
        std::vector<K> keys;
        KeptOutcome outcome;       // what the last key ended with
        std::string chosen;        // the file to continue
        size_t kept, deleted;      // the lists' lengths after
        bool asking;
        // Left out in most cases, which then refuse nothing.
        std::string refuse_continue = "", refuse_move = "";
    } cases[] = {
        {"Enter continues the newest", {K::RETURN}, KeptOutcome::CONTINUE, "a", 4, 0, false},
        {"A continues the third", {K::DOWN, K::DOWN, K::ACCEPT}, KeptOutcome::CONTINUE, "c", 4, 0, false},
        {"C continues the chosen line", {K::DOWN, K::CONTINUE}, KeptOutcome::CONTINUE, "b", 4, 0, false},
        {"Down stops at the last line", {K::DOWN, K::DOWN, K::DOWN, K::DOWN, K::DOWN, K::UP, K::RETURN},
         KeptOutcome::CONTINUE, "c", 4, 0, false},
        {"a lost game is not continued", {K::DOWN, K::DOWN, K::DOWN, K::RETURN}, KeptOutcome::STAY, "", 4, 0, false},
        {"a game held elsewhere is not continued", {K::RETURN}, KeptOutcome::STAY, "", 4, 0, false, "open"},
        {"Esc goes back to the title", {K::ESCAPE}, KeptOutcome::BACK, "", 4, 0, false},
        {"N goes back to the title", {K::DOWN, K::N}, KeptOutcome::BACK, "", 4, 0, false},
        {"Delete asks first", {K::RIGHT, K::RETURN}, KeptOutcome::STAY, "", 4, 0, true},
        {"the question's first answer keeps it", {K::RIGHT, K::RETURN, K::RETURN}, KeptOutcome::STAY, "", 4, 0, false},
        {"N keeps it", {K::RIGHT, K::RETURN, K::RIGHT, K::N}, KeptOutcome::STAY, "", 4, 0, false},
        {"Esc keeps it, and does not leave", {K::RIGHT, K::RETURN, K::ESCAPE}, KeptOutcome::STAY, "", 4, 0, false},
        {"Delete, then Delete", {K::RIGHT, K::RETURN, K::RIGHT, K::RETURN}, KeptOutcome::STAY, "", 3, 1, false},
        {"Y deletes", {K::DOWN, K::RIGHT, K::RETURN, K::Y}, KeptOutcome::STAY, "", 3, 1, false},
        {"a deletion refused keeps the game", {K::RIGHT, K::RETURN, K::Y}, KeptOutcome::STAY, "", 4, 0, false, "",
         "held"},
        {"the deleted games, and back to the kept", {K::RIGHT, K::RIGHT, K::RETURN, K::ESCAPE, K::RETURN},
         KeptOutcome::CONTINUE, "a", 4, 0, false},
        {"deleted, then brought back", {K::RIGHT, K::RETURN, K::Y, K::RIGHT, K::RETURN, K::RETURN}, KeptOutcome::STAY,
         "", 4, 0, false},
        {"Right stops at the last button: back", {K::RIGHT, K::RIGHT, K::RIGHT, K::RIGHT, K::RETURN},
         KeptOutcome::BACK, "", 4, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture fx;
        // Newest first, with a won game at "b" and a lost one at "d". Five Downs stop on "d", the
        // fourth line, so one Up lands on "c".
        fx.kept = {line("a", 30), line("b", 12, GameLine::State::WON), line("c", 5), line("d", 2, GameLine::State::LOST)};
        fx.refuse_continue = c.refuse_continue;
        fx.refuse_move = c.refuse_move;
        KeptGamesFiles files = fx.files();
        KeptList l = open_kept_list(files);
        KeptOutcome out = KeptOutcome::STAY;
        std::string chosen;
        // Only the last key's outcome is kept; earlier ones are overwritten.
        for (K key : c.keys) out = kept_list_key(l, key, files, chosen);
        EXPECT_EQ(static_cast<int>(out), static_cast<int>(c.outcome));
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(fx.kept.size(), c.kept);
        EXPECT_EQ(fx.deleted.size(), c.deleted);
        EXPECT_EQ(l.asking, c.asking);
        // A pending question needs no note, and a lone refused Enter has its note checked word for
        // word in the next test.
        if (c.outcome == KeptOutcome::STAY && c.keys.size() > 1 && !c.asking) {
            EXPECT_FALSE(l.note.empty()) << "the list says what became of it";
        }
    }
}

// Why a game cannot be continued or deleted, as the folder's code says
// it: in the player's language on the list.
TEST(KeptGamesList, ItsNotesSayWhyInTheLanguageSpoken) {
    // The language is shared by the whole process, so it is set back to English at the end; the
    // checks between are EXPECTs, which let a failing test still get there.
    ASSERT_TRUE(use_language("fi"));
    struct Case {
        std::vector<K> keys;
        // The reason goes in as the English text the folder's code gives. The note translates the
        // part it knows and keeps the detail in brackets as it came.
        std::string refuse_continue, refuse_move, note;
    } cases[] = {
        {{K::RETURN}, kHeldElsewhere, "", "Tätä peliä ei voi jatkaa nyt: sitä pelataan toisessa pelin ikkunassa"},
        {{K::RETURN}, "damaged (money out of range)", "", "Tätä peliä ei voi jatkaa nyt: vioittunut (money out of range)"},
        {{K::RIGHT, K::RETURN, K::Y}, "", "it is read-only", "Peliä ei voitu poistaa: se on vain luku -tilassa"},
    };
    for (const Case &c : cases) {
        Fixture fx;
        fx.kept = {line("a", 30), line("b", 12)};
        fx.refuse_continue = c.refuse_continue;
        fx.refuse_move = c.refuse_move;
        KeptGamesFiles files = fx.files();
        KeptList l = open_kept_list(files);
        std::string chosen;
        for (K key : c.keys) kept_list_key(l, key, files, chosen);
        EXPECT_EQ(l.note, c.note);
    }
    use_language(ENGLISH);
}

TEST(KeptGamesList, TheChosenLineStaysInView) {
    Fixture fx;
    // All forty share the path "x", so a deletion takes the first of them from the vector; only
    // the lengths are checked here.
    for (int i = 0; i < 40; ++i) fx.kept.push_back(line("x", i));
    KeptGamesFiles files = fx.files();
    KeptList l = open_kept_list(files);
    std::string chosen;
    for (int i = 0; i < 25; ++i) kept_list_key(l, K::DOWN, files, chosen);
    EXPECT_EQ(l.at, 25u);
    // The window scrolls just far enough to put the mark on its bottom row: with 10 rows, top
    // would be 16. The formula needs KEPT_ROWS to be at most 26, or nothing would have scrolled
    // yet.
    EXPECT_EQ(l.top, 25u + 1 - KEPT_ROWS);
    // Thirty more would make 55, but the mark stops at 39, the last of forty.
    for (int i = 0; i < 30; ++i) kept_list_key(l, K::DOWN, files, chosen);
    EXPECT_EQ(l.at, 39u);
    EXPECT_EQ(l.top, 40u - KEPT_ROWS);
    for (int i = 0; i < 39; ++i) kept_list_key(l, K::UP, files, chosen);
    EXPECT_EQ(l.at, 0u);
    EXPECT_EQ(l.top, 0u);
    // the last line deleted: the mark goes to the new last one, still in view
    for (int i = 0; i < 39; ++i) kept_list_key(l, K::DOWN, files, chosen);
    for (K key : {K::RIGHT, K::RETURN, K::Y}) kept_list_key(l, key, files, chosen);
    EXPECT_EQ(fx.kept.size(), 39u);
    // Index 39 no longer exists, so the mark steps back to 38, and top steps back by one with it,
    // leaving no empty row at the bottom.
    EXPECT_EQ(l.at, 38u);
    EXPECT_EQ(l.top, 39u - KEPT_ROWS);
}

TEST(KeptGamesList, AnEmptyListDoesNothingButGoBack) {
    Fixture fx;
    KeptGamesFiles files = fx.files();
    KeptList l = open_kept_list(files);
    std::string chosen;
    for (K key : {K::DOWN, K::UP, K::RETURN, K::CONTINUE}) EXPECT_EQ(kept_list_key(l, key, files, chosen), KeptOutcome::STAY);
    EXPECT_FALSE(l.asking);
    EXPECT_FALSE(kept_button_works(l, KeptButton::CONTINUE));
    EXPECT_FALSE(kept_button_works(l, KeptButton::DELETE));
    // Works even with no kept games, so a player who has deleted every one can still reach them.
    EXPECT_TRUE(kept_button_works(l, KeptButton::DELETED_GAMES));
    EXPECT_EQ(kept_list_key(l, K::ESCAPE, files, chosen), KeptOutcome::BACK);
}

TEST(KeptGamesList, TheColumnsWords) {
    struct {
        int64_t dollars;
        const char *text;
    } money[] = {{0, "$0"}, {999, "$999"}, {1000, "$1,000"}, {1234567, "$1,234,567"}, {-5, "-$5"},
                 {INT64_MIN, "-$9,223,372,036,854,775,808"}};
    // INT64_MIN is the edge case: its magnitude is one more than int64_t can hold, so it cannot
    // simply be negated before the commas are put in.
    for (const auto &m : money) EXPECT_EQ(money_text(m.dollars), m.text);
    struct {
        int64_t seconds;
        const char *text;
    } played[] = {{0, "0:00"}, {59, "0:00"}, {60, "0:01"}, {3599, "0:59"}, {3600, "1:00"}, {45296, "12:34"}, {-3, "0:00"}};
    // Hours and minutes, with the seconds dropped, not rounded: 45296 is 12 * 3600 + 34 * 60 + 56,
    // so "12:34". A negative time reads as none.
    for (const auto &p : played) EXPECT_EQ(played_text(p.seconds), p.text);
    // in the year of `now`, the day and the time; before it, the whole date
    time_t now = 1798761600 + 40 * 86400;  // February of a year
    // Zero stands for no known time and gives an empty text, not a date in 1970.
    EXPECT_EQ(when_text(0, now), "");
    // In February one day back is still the same year, and 400 days back is an earlier year from
    // any date.
    std::string same_year = when_text(now - 86400, now), earlier = when_text(now - 400 * 86400, now);
    // Only the lengths are compared, as the two forms differ in length and the digits may depend
    // on the machine's time zone.
    EXPECT_EQ(same_year.size(), 11u) << same_year;  // "MM-DD HH:MM"
    EXPECT_EQ(earlier.size(), 10u) << earlier;      // "YYYY-MM-DD"
}

}  // namespace

namespace {

// The list's columns hold their widest words apart, with the panel's own
// icons for the notes and the coins.
TEST(KeptGamesList, TheColumnsWidestWordsStandApart) {
    // Starts SDL_ttf only if nothing in this process has done so yet.
    ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
    TTF_Font *font = open_text_font(asset_path("fonts/DejaVuSans.ttf").c_str());
    ASSERT_NE(font, nullptr);
    SDL_Surface *buck = IMG_Load(asset_path(picture_path(PIC_BUCK_ICON).c_str()).c_str());
    SDL_Surface *coin = IMG_Load(asset_path(picture_path(PIC_COIN_ICON).c_str()).c_str());
    ASSERT_TRUE(buck && coin);
    // An empty answer means no columns touch. The icons' real widths go in, since they take room
    // beside the numbers.
    EXPECT_EQ(kept_columns_overlap(font, buck->w, coin->w), "");
    // and the check sees a column too close: icons three times as wide run into the best money
    EXPECT_NE(kept_columns_overlap(font, 3 * buck->w, 3 * coin->w), "");
    SDL_FreeSurface(buck);
    SDL_FreeSurface(coin);
    TTF_CloseFont(font);
}

}  // namespace
