/*
 * Holds the process-wide clock, created as a system clock on first use and never null afterwards.
 */
#include "engine/base/Clock.h"

#include <cmath>
#include <sys/time.h>

namespace sk {
namespace {

std::unique_ptr<Clock>& installed()
{
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

} // namespace

Clock& Clock::shared()
{
    return *installed();
}

void Clock::install(std::unique_ptr<Clock> clock)
{
    installed() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

TimeValue SystemClock::now() const
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {tv.tv_sec, tv.tv_usec};
}

void FakeClock::advance(double seconds)
{
    const auto micros = static_cast<int64_t>(std::llround(seconds * 1e6));
    int64_t total = now_.microseconds + micros;
    now_.seconds += total / 1000000;
    total %= 1000000;
    // Division and remainder truncate towards zero, so stepping back needs a borrow: 10 s advanced
    // by -0.25 gives a total of -250000, which becomes 9 s and 750000 microseconds.
    if (total < 0) {
        total += 1000000;
        now_.seconds -= 1;
    }
    now_.microseconds = total;
}

} // namespace sk
