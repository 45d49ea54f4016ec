// Money as he holds it, in words: the dollars (the green number), and beside
// them the notes and coins he carries, "$12 and 5 notes", so that a man with
// five notes does not read as penniless. The continue line, the game-over
// screen and the kept games' list all say it this way.
#pragma once

#include <string>

// Ten coins make a note, as the panel's bookkeeping changes them.
constexpr int COINS_PER_NOTE = 10;

// "$1,234", "$12 and 5 notes", "$0, 1 note and 3 coins"; notes and coins
// only when he has some.
std::string money_words(long long money, long long notes, long long coins);

// What a holding is worth, in coins: for telling which of two is more.
constexpr long long holding_in_coins(long long money, long long notes, long long coins) {
    return (money + notes) * COINS_PER_NOTE + coins;
}
