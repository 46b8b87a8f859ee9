#pragma once
// --replay FILE: feeds the recorded inputs to the game in their frames and
// compares the state at each recorded checkpoint. At the first difference it
// stops the run: "replay diverged at frame N: <what differs>" (status 3).

#include "desktop/FrameDriver.h"
#include "desktop/ReplayFile.h"

#include <string>

namespace desktop {

class ReplayPlayer : public FrameDriver {
public:
    static constexpr int kDivergedStatus = 3;

    explicit ReplayPlayer(Replay replay)
        : replay_(std::move(replay))
    {
    }

    void beforeFrame(uint64_t frame) override;
    void afterFrame(uint64_t frame) override;
    bool finished() const override { return ended_ || !divergence_.empty(); }
    int finish(uint64_t framesRun) override;

    // The first field of `now` that differs from `recorded`, as "name V (recorded W)"; empty when equal.
    static std::string difference(const StateFields& recorded, const StateFields& now);

private:
    const ReplayEvent* current() const
    {
        return next_ < replay_.events.size() ? &replay_.events[next_] : nullptr;
    }
    void apply(const ReplayEvent& event);

    Replay replay_;
    size_t next_ = 0;
    bool ended_ = false;
    uint64_t divergedAt_ = 0;
    std::string divergence_;
};

} // namespace desktop
