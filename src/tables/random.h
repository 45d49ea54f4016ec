// The game's random numbers: the street characters, where coins and bottles
// lie. A recorded game holds only its seed, so every build of the game, on
// every system, must draw the same numbers from the same seed. The sequence is
// the one the GNU C library's rand() gives after srand(seed) (its additive
// feedback generator, r[i] = r[i-3] + r[i-31]), which the recorded games were
// made with; other C libraries' rand() give other numbers, so the game never
// calls rand() itself. No SDL here.
#pragma once

#include <cstdint>

class Random {
public:
    static constexpr int kMax = 2147483647;  // the largest value next() gives

    explicit Random(unsigned seed = 1) { reseed(seed); }
    // As srand(seed): seed 0 is taken as 1.
    void reseed(unsigned seed);
    // As rand(): 0 to kMax.
    int next();

    // The whole state, as words: the 31 words of the table, then where the
    // two taps stand. A generator given these words back goes on exactly
    // where this one is (a saved game continues its numbers).
    static constexpr int kStateWords = 33;
    void state(uint32_t out[kStateWords]) const;
    // false, and nothing changed, when the words are not a state of this
    // generator (a tap out of range, or the two taps not 3 words apart).
    bool set_state(const uint32_t in[kStateWords]);

private:
    static constexpr int kDegree = 31;     // words of state
    static constexpr int kSeparation = 3;  // the nearer tap
    uint32_t state_[kDegree];
    int front_ = kSeparation;  // the word that is added to and returned
    int rear_ = 0;             // the word added to it
};

// The game's one generator, seeded at start-up. Without a seed it gives what
// seed 1 gives.
void game_srand(unsigned seed);
int game_rand();
// The game's generator itself, for saving and continuing a game.
Random &game_random();
