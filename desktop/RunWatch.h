#pragma once
// Follows the level run on screen for the host: its numbers for the run
// report, and whether a run flown by the pilot is over (passed or failed, and
// saved), which ends the host.

#include "desktop/RunReport.h"

namespace desktop {

class RunWatch {
public:
    explicit RunWatch(bool autoplay)
        : autoplay_(autoplay)
    {
    }

    // Reads the run after a frame.
    void observe();
    bool finished() const { return autoplay_ && report_.result != "running"; }
    // The last numbers seen (frames are the host's to fill).
    const RunReport& report() const { return report_; }

private:
    bool autoplay_;
    RunReport report_;
};

} // namespace desktop
