#pragma once
// Gameplay randomness: the C library's 48-bit generator (srand48/lrand48),
// reseeded from the game clock before each draw that matters. Everything that
// influences play goes through here so a fixed clock gives a reproducible run.
//
// Cosmetic randomness (particles, effects) uses CosmeticRandom, a separate
// generator, so drawing effects never shifts the gameplay sequence.

#include <cstdint>

namespace sk {

namespace GameRandom {

// srand48(seconds * 1000000 + microseconds + lrand48()) from the game clock.
void reseedFromClock();
// Reseeds from the clock, then returns lrand48() (0 .. 2^31-1).
long draw();
// lrand48() without reseeding.
long next();
// Seeds directly (tests).
void seed(long value);
// Values handed out by draw() and next() since the process started; replays
// compare it to notice a draw that happened in one run and not in the other.
uint64_t drawCount();

} // namespace GameRandom

// A small independent generator (xorshift64*) for visual variety only.
class CosmeticRandom {
public:
    static CosmeticRandom& shared();

    explicit CosmeticRandom(uint64_t seed = 0x9E3779B97F4A7C15ull) : state_(seed ? seed : 1) {}
    uint32_t nextU32();
    // Uniform in [0, 1).
    float unit();
    // Uniform in [-1, 1).
    float signedUnit() { return unit() * 2.0f - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

private:
    uint64_t state_;
};

} // namespace sk
