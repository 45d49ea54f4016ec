// Where the panel's rows are painted, and what the bookkeeping leaves in the
// values; icons and erasers here are plain coloured blocks of known sizes.
#include "status/panel.h"

#include "record/fields.h"

#include <gtest/gtest.h>

#include "pixels.h"

namespace {

// Each picture gets a colour of its own, so a single pixel read from the panel tells which picture
// was painted there last. The three erasers differ as well, which lets a check say which of them
// wiped a spot.
constexpr Uint32 PANEL = 0x808080, CLEAR = 0x0000AA, CLEAR2 = 0x0000BB, CLEAR4 = 0x0000CC;
constexpr Uint32 COIN = 0xAA0001, BUCK = 0xAA0002, BOTTLE = 0xAA0003, BONE = 0xAA0004, TICKET = 0xAA0005;
constexpr Uint32 ENERGY = 0xAA0006, ALCOHOL = 0xAA0007, HIGH = 0xAA0008, COLLEGE = 0xAA0009;

// Owns every surface it makes and frees them all at the end, so a copy would free them twice. The
// constructor runs one bookkeeping pass on a fresh GameState, so each test starts with its rows
// painted and their flags down; whatever changes afterwards comes from what the test itself sets.
struct Panel {
    GameState g;
    Panel() {
        g.screen = pixels::plain(640, 480, 0x123456);
        g.status_panel() = pixels::plain(608, 177, PANEL);
        g.picture[PIC_CLEAR] = pixels::plain(200, 20, CLEAR);
        g.picture[PIC_CLEAR2] = pixels::plain(200, 20, CLEAR2);
        g.picture[PIC_CLEAR4] = pixels::plain(260, 16, CLEAR4);
        g.picture[PIC_COIN_ICON] = pixels::plain(10, 10, COIN);
        g.picture[PIC_BUCK_ICON] = pixels::plain(13, 10, BUCK);  // 1.25 x 13 = 16.25: steps of 16
        g.picture[PIC_BOTTLE_ICON] = pixels::plain(9, 12, BOTTLE);  // 1.1 x 9 = 9.9: steps of 9
        g.picture[PIC_BONE_ICON] = pixels::plain(20, 10, BONE);
        g.picture[PIC_TICKET_ICON] = pixels::plain(12, 12, TICKET);
        g.picture[PIC_ENERGY] = pixels::plain(8, 14, ENERGY);
        g.picture[PIC_ALCOHOL] = pixels::plain(8, 14, ALCOHOL);
        g.picture[PIC_HIGH] = pixels::plain(30, 14, HIGH);
        g.picture[PIC_COLLEGE] = pixels::plain(30, 14, COLLEGE);
        // Everything painted once, as after the first passes.
        bookkeeping_phase(g);
    }
    ~Panel() {
        for (SDL_Surface *s : {g.screen, g.status_panel(), g.picture[PIC_CLEAR], g.picture[PIC_CLEAR2], g.picture[PIC_CLEAR4], g.picture[PIC_COIN_ICON],
                               g.picture[PIC_BUCK_ICON], g.picture[PIC_BOTTLE_ICON], g.picture[PIC_BONE_ICON], g.picture[PIC_TICKET_ICON],
                               g.picture[PIC_ENERGY], g.picture[PIC_ALCOHOL], g.picture[PIC_HIGH], g.picture[PIC_COLLEGE]})
            SDL_FreeSurface(s);
    }
    // Reads the panel's own surface in panel coordinates, not the screen; the two differ by the
    // offset at which status_phase copies the panel.
    Uint32 at(int x, int y) { return pixels::at(g.status_panel(), x, y); }
};

TEST(Panel, FirstPaintOfTheRows) {
    Panel p;
    // bucks 2 from 280 in steps of 16; the next icon would go at 312
    EXPECT_EQ(p.at(280, 68), BUCK);
    EXPECT_EQ(p.at(296, 68), BUCK);
    // The second buck starts at 296 and is 13 wide, so 308 is its last column and 309 already
    // shows the eraser, although the next icon would start only at 312.
    EXPECT_EQ(p.at(308, 68), BUCK);
    EXPECT_EQ(p.at(309, 68), CLEAR2);
    EXPECT_EQ(p.g.buck_icon_x, 312);
    // one coin, one bottle, one bone, one ticket, two energy, two alcohol
    EXPECT_EQ(p.at(280, 48), COIN);
    EXPECT_EQ(p.at(290, 48), CLEAR);
    EXPECT_EQ(p.at(280, 20), BOTTLE);
    EXPECT_EQ(p.at(265, 20), CLEAR2);
    EXPECT_EQ(p.at(140, 20), BONE);
    EXPECT_EQ(p.at(5, 20), TICKET);
    // The eraser is 200 wide, so from x -90 it covers the panel up to x 109; the ticket covers
    // only 5 to 16 of that.
    EXPECT_EQ(p.at(17, 20), CLEAR);  // the ticket eraser reaches in from x -90
    EXPECT_EQ(p.at(1, 64), ENERGY);
    EXPECT_EQ(p.at(16, 64), ENERGY);
    // Two icons of 8 pixels from x 1 fill 1 to 16, so 17 is the first column of bare eraser. The
    // alcohol row has the same layout.
    EXPECT_EQ(p.at(17, 64), CLEAR4);
    EXPECT_EQ(p.at(1 + 15, 80), ALCOHOL);
    EXPECT_EQ(p.at(17, 80), CLEAR4);
    EXPECT_EQ(p.at(1, 48), CLEAR4);  // the education area, erased
    EXPECT_EQ(p.at(100, 55), 0u);
    EXPECT_EQ(p.g.labels_drawn, 0);  // the meter rows covered their labels
    // A flag that stayed up would have its row painted again on the next pass.
    for (int flag : {p.g.energy_dirty, p.g.alcohol_dirty, p.g.money_dirty, p.g.bucks_dirty, p.g.coins_dirty,
                     p.g.bottles_dirty, p.g.bones_dirty, p.g.tickets_dirty, p.g.education_clear_pending})
        EXPECT_EQ(flag, 0);
}

TEST(Panel, TheTenthCoinAddsABuckAfterTheLastOne) {
    Panel p;
    p.g.coins = 10;
    p.g.coins_dirty = 1;
    bookkeeping_phase(p.g);
    EXPECT_EQ(p.g.coins, 0);
    EXPECT_EQ(p.g.bucks, 3);
    // Only the coins flag was raised, yet the new buck appears: it goes at the 312 left in
    // buck_icon_x by the first paint, which then moves on by one step of 16.
    EXPECT_EQ(p.at(312, 68), BUCK);
    EXPECT_EQ(p.g.buck_icon_x, 328);
    EXPECT_EQ(p.at(280, 48), CLEAR);  // the coins row is empty
    EXPECT_EQ(p.g.coins_dirty, 0);
}

TEST(Panel, CoinsAndBucksBothAboveNine) {
    Panel p;
    p.g.coins = 12;
    p.g.bucks = 10;
    p.g.money = 5;
    // No flag is raised here; the counts alone must set off both exchanges. Ten of the 12 coins
    // go, leaving 2, and the ten bucks turn into 10 dollars on top of the 5.
    bookkeeping_phase(p.g);
    EXPECT_EQ(p.g.coins, 2);
    EXPECT_EQ(p.g.bucks, 0);     // no buck from the coins, then ten bucks to dollars
    EXPECT_EQ(p.g.money, 15);
    EXPECT_EQ(p.g.buck_icon_x, 280);
    EXPECT_EQ(p.at(280, 68), CLEAR2);
}

// The meters hold 0 to 16. The cases step one past each end, sit on both ends, and take a plain
// value between them.
TEST(Panel, MetersAreLimitedWhenRepainted) {
    struct Case {
        int energy, alcohol;
        int want_energy, want_alcohol;
    } cases[] = {{17, 17, 16, 16}, {-1, -1, 0, 0}, {16, 0, 16, 0}, {5, 3, 5, 3}};
    for (const Case &c : cases) {
        Panel p;
        p.g.energy = c.energy;
        p.g.alcohol = c.alcohol;
        p.g.energy_dirty = p.g.alcohol_dirty = 1;
        bookkeeping_phase(p.g);
        EXPECT_EQ(p.g.energy, c.want_energy);
        EXPECT_EQ(p.g.alcohol, c.want_alcohol);
        // icons of 8 pixels side by side from x 1
        if (c.want_energy > 0) {
            EXPECT_EQ(p.at(1 + 8 * c.want_energy - 1, 64), ENERGY) << c.energy;
        }
        // The first column after the last icon must be eraser: 41 for a meter of 5, 129 for a full
        // one, and 1 for an empty one, where no icon may be left.
        EXPECT_EQ(p.at(1 + 8 * c.want_energy, 64), CLEAR4) << c.energy;
        EXPECT_EQ(p.at(1 + 8 * c.want_alcohol, 80), CLEAR4) << c.alcohol;
    }
    // An energy above 16 left unflagged is not touched; alcohol below 0 always is.
    Panel p;
    p.g.energy = 20;
    p.g.alcohol = -3;
    bookkeeping_phase(p.g);
    EXPECT_EQ(p.g.energy, 20);
    EXPECT_EQ(p.g.alcohol, 0);
}

TEST(Panel, EducationRows) {
    Panel p;
    p.g.college = 2;
    p.g.college_dirty = 1;
    bookkeeping_phase(p.g);
    EXPECT_EQ(p.at(119, 48), CLEAR4);  // no diploma: nothing yet, the wish is kept
    EXPECT_EQ(p.g.college_dirty, 1);
    p.g.high_school = 3;
    p.g.high_school_dirty = 1;
    // Raised by hand so that the pass can be seen to lower it: painting these rows covers the
    // labels, which then have to be drawn again.
    p.g.labels_drawn = 1;
    bookkeeping_phase(p.g);
    EXPECT_EQ(p.at(1, 48), HIGH);
    EXPECT_EQ(p.at(61, 48), HIGH);
    EXPECT_EQ(p.at(119, 48), COLLEGE);
    // College icons are 30 wide from x 119, so 148 ends the first, 178 ends the second and 179 is
    // bare. The three high school icons before them end at 90.
    EXPECT_EQ(p.at(148, 48), COLLEGE);
    EXPECT_EQ(p.at(178, 48), COLLEGE);
    EXPECT_EQ(p.at(179, 48), CLEAR4);
    EXPECT_EQ(p.g.college_dirty, 0);
    EXPECT_EQ(p.g.labels_drawn, 0);
}

TEST(Panel, BottlesAboveFiveShowACountKeptFresh) {
    Panel p;
    p.g.bag_capacity = 40;
    p.g.bottles = 5;
    p.g.bottles_dirty = 1;
    bookkeeping_phase(p.g);
    EXPECT_EQ(p.at(280 + 4 * 9, 20), BOTTLE);
    EXPECT_EQ(p.g.bottles_dirty, 0);
    p.g.bottles = 7;
    p.g.bottles_dirty = 1;
    bookkeeping_phase(p.g);
    // Above five the flag stays up on purpose, so that the count is painted again on each pass.
    EXPECT_EQ(p.g.bottles_dirty, 1);
    EXPECT_EQ(p.at(280 + 4 * 9, 20), BOTTLE);  // the icons shown stay
    EXPECT_EQ(p.at(500, 10), 0u);              // the count's black box
    // The small bag holds five.
    p.g.bag_capacity = 5;
    bookkeeping_phase(p.g);
    EXPECT_EQ(p.g.bottles, 5);
    EXPECT_EQ(p.g.bottles_dirty, 0);
}

TEST(Panel, StatusPhaseCopiesThePanelAndHidesWhatIsNotOwned) {
    struct Case {
        int ticket_days, bag;
        bool ticket_hidden, bag_hidden;
    } cases[] = {{0, 5, true, true}, {3, 40, false, false}, {-1, 40, true, false}};
    for (const Case &c : cases) {
        Panel p;
        p.g.metro_ticket_days = c.ticket_days;
        p.g.bag_capacity = c.bag;
        status_phase(p.g);
        // The panel's corner lands at (16, 303), with column 15 still bare screen. At 608 by 177
        // its last pixel is (623, 479), on the screen's bottom row.
        EXPECT_EQ(pixels::at(p.g.screen, 16, 303), PANEL);
        EXPECT_EQ(pixels::at(p.g.screen, 15, 303), 0x123456u);
        EXPECT_EQ(pixels::at(p.g.screen, 16 + 607, 303 + 176), PANEL);
        // The hiding is done on the panel itself, so these checks read the panel and not the
        // screen. Ticket days of -1 hide the ticket just as 0 does.
        EXPECT_EQ(p.at(522, 135), c.ticket_hidden ? 0u : PANEL);
        EXPECT_EQ(p.at(562, 175), c.ticket_hidden ? 0u : PANEL);
        EXPECT_EQ(p.at(566, 135), c.bag_hidden ? 0u : PANEL);
        EXPECT_EQ(p.g.labels_drawn, 1);
        EXPECT_EQ(p.g.clock_dirty, 0);
    }
}

TEST(Panel, EraseHourDigitsAndBottleCount) {
    Panel p;
    erase_hour_digits(p.g);
    EXPECT_EQ(p.at(511, 81), CLEAR);
    EXPECT_EQ(p.at(510, 81), PANEL);
    clear_bottle_count(p.g);
    EXPECT_EQ(p.at(498, 4), 0u);
    EXPECT_EQ(p.at(519, 18), 0u);
    // The black box ends at x 519, and the column after it must keep the panel's colour.
    EXPECT_EQ(p.at(520, 18), PANEL);
}

}  // namespace

namespace {

// The bookkeeping's rules change values only and its painting the panel
// only, whatever the rules found to do.
TEST(Panel, BookkeepingRulesPaintNothingAndItsPaintingChangesNoValue) {
    struct Case {
        const char *what;
        int coins, bucks, money, bottles, bag, energy, alcohol, high, college;
        bool all_dirty;
    } cases[] = {
        {"nothing to do", 1, 2, 0, 1, 5, 2, 2, 0, 0, false},
        {"every row", 1, 2, 0, 1, 5, 2, 2, 0, 0, true},
        {"the tenth coin", 10, 3, 0, 1, 5, 2, 2, 0, 0, true},
        {"coins and bucks both over nine", 12, 10, 5, 1, 5, 2, 2, 0, 0, true},
        {"notes owed", 1, -4, 10, 1, 5, 2, 2, 0, 0, true},
        {"meters past their ends", 1, 2, 0, 1, 5, 17, -1, 0, 0, true},
        {"seven bottles in the big bag", 1, 2, 0, 7, 40, 2, 2, 0, 0, true},
        {"a full small bag", 1, 2, 0, 9, 5, 2, 2, 0, 0, false},
        {"college with the diploma", 1, 2, 0, 1, 5, 2, 2, 3, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Panel p;
        GameState &g = p.g;
        g.coins = c.coins;
        g.bucks = c.bucks;
        g.money = c.money;
        g.bottles = c.bottles;
        g.bag_capacity = c.bag;
        g.energy = c.energy;
        g.alcohol = c.alcohol;
        g.high_school = c.high;
        g.college = c.college;
        g.rent_days_left = 0;
        g.housing = 2;
        int dirty = c.all_dirty ? 1 : 0;
        g.coins_dirty = g.bucks_dirty = g.money_dirty = g.bottles_dirty = g.bones_dirty = g.tickets_dirty = dirty;
        g.energy_dirty = g.alcohol_dirty = g.high_school_dirty = g.college_dirty = g.education_clear_pending = dirty;
        // The first paint left this at 0, so it is set to 1 here; otherwise a rule that lowered it
        // would go unnoticed.
        g.labels_drawn = 1;

        // The rules work on the same GameState that holds the panel, so the comparison needs a
        // separate copy of the pixels taken before they run.
        SDL_Surface *before = pixels::plain(g.status_panel()->w, g.status_panel()->h, 0);
        SDL_BlitSurface(g.status_panel(), nullptr, before, nullptr);
        int16_t icon_x = g.buck_icon_x;
        BookkeepingNews news = bookkeeping_rules(g);
        SDL_Rect all = {0, 0, static_cast<Uint16>(before->w), static_cast<Uint16>(before->h)};
        EXPECT_EQ(pixels::differing(g.status_panel(), all, before, 0, 0), 0) << "the rules painted";
        EXPECT_EQ(g.buck_icon_x, icon_x);
        EXPECT_EQ(g.labels_drawn, 1);

        // Taken after the rules and before the painting, so the rules' own changes, such as ten
        // coins becoming a buck, are part of the baseline and a difference can come only from
        // paint_bookkeeping.
        std::vector<int64_t> values;
        for (const std::string &name : play_field_names()) values.push_back(find_field(g, name.c_str()).raw());
        paint_bookkeeping(g, news);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(find_field(g, play_field_names()[i].c_str()).raw(), values[i]) << play_field_names()[i];
        SDL_FreeSurface(before);
    }
}

}  // namespace
