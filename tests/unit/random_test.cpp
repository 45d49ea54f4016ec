// The game's random generator against the GNU C library's rand(), which the
// recorded games were made with: the same numbers from the same seed, on
// every system the game is built for.
#include "tables/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

std::vector<int> draws(Random &r, int n) {
    std::vector<int> v(n);
    for (int &x : v) x = r.next();
    return v;
}

// Values written down from glibc 2.36's rand() after srand(seed): the first
// three draws, the 34th (the first that feeds on a word the generator wrote
// itself) and the 1000th. These hold where no glibc is at hand to ask.
TEST(Random, GivesGlibcsNumbersForKnownSeeds) {
    struct Case {
        unsigned seed;
        int first[4];  // draws 1, 2, 3 and 34
        int thousandth;
    } cases[] = {
        {0u, {1804289383, 846930886, 1681692777, 635723058}, 1143565421},  // taken as seed 1
        {1u, {1804289383, 846930886, 1681692777, 635723058}, 1143565421},
        {2u, {1505335290, 1738766719, 190686788, 1575794802}, 2057566690},
        {42u, {71876166, 708592740, 1483128881, 2073185314}, 896784309},
        {127773u, {493846017, 862968434, 449042396, 782517801}, 17342991},
        {2147483647u, {1065668062, 2142264300, 1066566375, 1022763035}, 1698607095},
        {2147483648u, {1336741213, 1210407648, 1447044896, 948986434}, 193932953},  // negative as a signed word
        {4294967295u, {254925627, 1205188300, 366127624, 1971749470}, 1892540048},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        Random r(c.seed);
        std::vector<int> v = draws(r, 1000);
        EXPECT_EQ(v[0], c.first[0]);
        EXPECT_EQ(v[1], c.first[1]);
        EXPECT_EQ(v[2], c.first[2]);
        EXPECT_EQ(v[33], c.first[3]);
        EXPECT_EQ(v[999], c.thousandth);
    }
}

// The game's one generator starts as seed 1 and is seeded as srand() is.
TEST(Random, TheGamesGeneratorFollowsItsSeed) {
    Random fresh;
    Random seven(7);
    std::vector<int> want_fresh = draws(fresh, 40), want_seven = draws(seven, 40);
    game_srand(7);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(game_rand(), want_seven[i]) << i;
    game_srand(0);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(game_rand(), want_fresh[i]) << i;
}

#ifdef __GLIBC__
// The C library's own generator, read for n draws after srand(seed).
std::vector<int> glibc_draws(unsigned seed, int n) {
    srand(seed);
    std::vector<int> v(n);
    for (int &x : v) x = rand();
    return v;
}

TEST(Random, MatchesTheCLibrarysRandForManySeeds) {
    std::vector<unsigned> seeds;
    for (unsigned s = 0; s <= 2000; ++s) seeds.push_back(s);
    // Round the places where the seeding's arithmetic changes: the quotient
    // and remainder of 127773, the modulus 2^31 - 1, the sign of the first word.
    for (unsigned base : {127773u, 2u * 127773u, 16807u, 2147483647u, 2147483648u, 4294967295u - 3u})
        for (unsigned d = 0; d < 4; ++d) seeds.push_back(base + d - 1);
    std::mt19937 spread(2024);
    for (int i = 0; i < 2000; ++i) seeds.push_back(static_cast<unsigned>(spread()));

    for (unsigned seed : seeds) {
        std::vector<int> want = glibc_draws(seed, 200);  // six times round the state
        Random r(seed);
        std::vector<int> got = draws(r, 200);
        ASSERT_EQ(got, want) << "seed " << seed;
    }
}

// A long game draws some hundred thousand numbers from one seed.
TEST(Random, MatchesTheCLibrarysRandOverALongRun) {
    for (unsigned seed : {1u, 5u, 34u}) {
        std::vector<int> want = glibc_draws(seed, 2000000);
        Random r(seed);
        for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(r.next(), want[i]) << "seed " << seed << " draw " << i;
    }
}

// Seeding again in the middle of a sequence starts the new one afresh.
TEST(Random, ReseedingMidwayMatchesTheCLibrary) {
    Random r(3);
    draws(r, 57);
    r.reseed(99);
    EXPECT_EQ(draws(r, 100), glibc_draws(99, 100));
}
#endif

}  // namespace
