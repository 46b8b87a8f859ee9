/*
 * Gameplay draws share the C library's global generator and one counter, while cosmetic draws
 * advance a state of their own.
 */
#include "engine/base/Random.h"

#include "engine/base/Clock.h"

#include <cstdlib>

namespace sk {

namespace GameRandom {
namespace {

uint64_t draws = 0;

} // namespace

void reseedFromClock()
{
    const TimeValue t = Clock::shared().now();
    // The lrand48() term mixes the old state into the seed, so draws at the same clock reading
    // need not repeat; it is not counted in draws.
    srand48(static_cast<long>(t.seconds * 1000000 + t.microseconds + lrand48()));
}

long draw()
{
    reseedFromClock();
    ++draws;
    return lrand48();
}

long next()
{
    ++draws;
    return lrand48();
}

void seed(long value)
{
    srand48(value);
}

uint64_t drawCount()
{
    return draws;
}

} // namespace GameRandom

CosmeticRandom& CosmeticRandom::shared()
{
    static CosmeticRandom instance;
    return instance;
}

uint32_t CosmeticRandom::nextU32()
{
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

float CosmeticRandom::unit()
{
    // 24 bits fit a float exactly, and the largest result, 16777215 / 16777216, stays below 1.
    return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

} // namespace sk
