// Opening hours and paying, the tests every place shares.
#include "places/rules.h"

#include <gtest/gtest.h>

namespace {

// Pins down the opening hours and the two ways of paying, with rows on both sides of each limit.
// The shop is open from 8 to 19, the kitchen from 12 to 19, and night runs from 21 past midnight
// to 5. The can_pay functions answer whether a price can be met, and the pay functions then take
// it from the matching purse.
TEST(PlaceHours, EdgesOfEachOpening) {
    struct Case {
        int hour;
        bool shop, kitchen, night;
    } cases[] = {
        {0, false, false, true},  // the clock shows 23:00: still night
        {5, false, false, true},  {6, false, false, false}, {7, false, false, false},
        {8, true, false, false},  {11, true, false, false}, {12, true, true, false},
        {19, true, true, false},  {20, false, false, false}, {21, false, false, true},
        {23, false, false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(shop_hours(c.hour), c.shop) << c.hour;
        EXPECT_EQ(kitchen_hours(c.hour), c.kitchen) << c.hour;
        EXPECT_EQ(night_hours(c.hour), c.night) << c.hour;
    }
}

// A small price needs enough notes or at least ten in money: 10 covers a price of 4, yet 9 does
// not cover 1. A large price needs money of at least the price, so 10 pays 10 and 99 fails for
// 100.
TEST(Paying, NotesOrATenForSmallPricesOnlyMoneyForLarge) {
    struct Case {
        int bucks, coins, money, price;
        bool can;
    } small[] = {
        {1, 9, 0, 2, false},  // coins never pay
        {2, 0, 0, 2, true},
        {0, 0, 10, 4, true},  // a ten to break
        {0, 0, 9, 1, false},
    }, large[] = {
        {9, 0, 0, 10, false},  // notes never pay a large price
        {0, 0, 10, 10, true},
        {0, 0, 99, 100, false},
    };
    for (const Case &c : small) {
        GameState g;
        g.bucks = c.bucks;
        g.coins = c.coins;
        g.money = c.money;
        EXPECT_EQ(can_pay_small(g, c.price), c.can) << c.bucks << " " << c.money << " $" << c.price;
    }
    for (const Case &c : large) {
        GameState g;
        g.bucks = c.bucks;
        g.coins = c.coins;
        g.money = c.money;
        EXPECT_EQ(can_pay_large(g, c.price), c.can) << c.bucks << " " << c.money << " $" << c.price;
    }
}

TEST(Paying, SmallPricesComeOutOfTheNotesLargeOutOfTheMoney) {
    GameState g;
    g.bucks = 0;
    g.money = 10;
    // Both flags start cleared, so each 1 seen later comes from a payment.
    g.bucks_dirty = g.money_dirty = 0;
    pay_small(g, 4);
    EXPECT_EQ(g.bucks, -4);  // the panel breaks the ten in the next pass
    EXPECT_EQ(g.money, 10);
    EXPECT_EQ(g.bucks_dirty, 1);
    // The large payment leaves the -4 in bucks alone; it does not settle that debt.
    pay_large(g, 10);
    EXPECT_EQ(g.money, 0);
    EXPECT_EQ(g.bucks, -4);
    EXPECT_EQ(g.money_dirty, 1);
}

}  // namespace
