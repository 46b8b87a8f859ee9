#pragma once
// Follows the level run on screen for the host: its numbers for the run
// report, and whether a run flown by the pilot is over (passed or failed, and
// saved), which ends the host. Asked to, it also ends the host a given time
// after a boss battle opened (pictures in the middle of a battle).

#include "desktop/RunReport.h"

#include <cstdint>
#include <optional>

namespace desktop {

class RunWatch {
public:
    // `battleFrames`: end that many frames after a battle opened; none to play on.
    RunWatch(bool autoplay, std::optional<uint64_t> battleFrames)
        : autoplay_(autoplay)
        , battleFrames_(battleFrames)
    {
    }

    // Reads the run after a frame.
    void observe();
    bool finished() const
    {
        return (autoplay_ && report_.result != "running")
            || (battleFrames_ && framesInBattle_ >= *battleFrames_);
    }
    // The last numbers seen (frames are the host's to fill).
    const RunReport& report() const { return report_; }

private:
    bool autoplay_;
    std::optional<uint64_t> battleFrames_;
    uint64_t framesInBattle_ = 0; // since the first battle opened
    RunReport report_;
};

} // namespace desktop
