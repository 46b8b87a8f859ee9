#pragma once
// The one source of wall-clock time (login reward, time stamps, reseeding).
// Tests and the host's --time flag install a FakeClock so runs are reproducible.

#include <cstdint>
#include <memory>

namespace sk {

struct TimeValue {
    int64_t seconds = 0;
    int64_t microseconds = 0; // 0..999999
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeValue now() const = 0;

    // The installed clock; the system clock until something else is installed.
    static Clock& shared();
    // Installs a clock (null restores the system clock).
    static void install(std::unique_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    TimeValue now() const override;
};

// A clock that moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(TimeValue start = {}) : now_(start) {}
    TimeValue now() const override { return now_; }
    void set(TimeValue t) { now_ = t; }
    void advance(double seconds);

private:
    TimeValue now_;
};

} // namespace sk
