#include "tables/random.h"

void Random::reseed(unsigned seed) {
    if (seed == 0) seed = 1;
    // The first words are a multiplicative congruential sequence (16807 modulo
    // 2^31 - 1, by Schrage's method) started from the seed read as a signed
    // 32-bit number, so a seed of 2^31 or more starts it from a negative word.
    int32_t word = static_cast<int32_t>(seed);
    state_[0] = static_cast<uint32_t>(word);
    for (int i = 1; i < kDegree; ++i) {
        int64_t hi = word / 127773, lo = word % 127773;
        int64_t next = 16807 * lo - 2836 * hi;
        if (next < 0) next += 2147483647;
        word = static_cast<int32_t>(next);
        state_[i] = static_cast<uint32_t>(word);
    }
    front_ = kSeparation;
    rear_ = 0;
    // The first ten rounds of the state are thrown away.
    for (int i = 0; i < kDegree * 10; ++i) next();
}

int Random::next() {
    uint32_t sum = state_[front_] += state_[rear_];
    if (++front_ == kDegree) front_ = 0;
    if (++rear_ == kDegree) rear_ = 0;
    // The lowest bit is the least random one.
    return static_cast<int>(sum >> 1);
}

void Random::state(uint32_t out[kStateWords]) const {
    for (int i = 0; i < kDegree; ++i) out[i] = state_[i];
    out[kDegree] = static_cast<uint32_t>(front_);
    out[kDegree + 1] = static_cast<uint32_t>(rear_);
}

bool Random::set_state(const uint32_t in[kStateWords]) {
    uint32_t front = in[kDegree], rear = in[kDegree + 1];
    if (front >= kDegree || rear >= kDegree || (rear + kSeparation) % kDegree != front) return false;
    for (int i = 0; i < kDegree; ++i) state_[i] = in[i];
    front_ = static_cast<int>(front);
    rear_ = static_cast<int>(rear);
    return true;
}

Random &game_random() {
    static Random generator;
    return generator;
}

void game_srand(unsigned seed) { game_random().reseed(seed); }

int game_rand() { return game_random().next(); }
