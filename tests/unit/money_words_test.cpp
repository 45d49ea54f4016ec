#include "tables/money_words.h"

#include <gtest/gtest.h>

// Money as he holds it: the dollars, then the notes and coins he has.
TEST(MoneyWords, SaysTheNotesAndCoinsBesideTheDollars) {
    struct Case {
        long long money, notes, coins;
        const char *words;
    } cases[] = {
        {0, 0, 0, "$0"},
        {12, 5, 0, "$12 and 5 notes"},
        {0, 5, 0, "$0 and 5 notes"},
        {0, 1, 0, "$0 and 1 note"},
        {1234, 0, 1, "$1,234 and 1 coin"},
        {1000000, 2, 9, "$1,000,000, 2 notes and 9 coins"},
        {-40, 0, 0, "-$40"},
        {7, -2, 0, "$7"},  // notes spent within a pass, before a ten is broken: not said
    };
    for (const Case &c : cases) EXPECT_EQ(money_words(c.money, c.notes, c.coins), c.words) << c.words;
}

TEST(MoneyWords, AHoldingIsWorthItsCoins) {
    // Five notes are worth more than four dollars, less than six.
    EXPECT_GT(holding_in_coins(0, 5, 0), holding_in_coins(4, 0, 9));
    EXPECT_LT(holding_in_coins(0, 5, 9), holding_in_coins(6, 0, 0));
    EXPECT_EQ(holding_in_coins(1, 1, 1), 21);
}
