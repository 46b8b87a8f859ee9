#pragma once
// --journey FILE: walks the game through the steps of a journey (Journey.h),
// one frame at a time, through the same inputs a player gives. The first step
// that does not hold ends the run: "journey FILE:LINE: <step> — <what was seen
// instead>" (status 1). Frames in which network work or the level-pack download
// is still in flight do not count toward a wait (each such frame blocks briefly
// for it, up to kLongestNetworkWait of wall-clock time per step), so a wait
// does not depend on how fast the host runs. With a screenshot function, each finished step (and the
// failing one) is pictured as DIR/LINE.png.

#include "desktop/FrameDriver.h"
#include "desktop/Journey.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <chrono>
#include <functional>
#include <string>

namespace desktop {

class JourneyRunner : public FrameDriver {
public:
    static constexpr int kFailedStatus = 1;
    // The longest a pilot's run may take before the step fails (ten minutes of play).
    static constexpr int kLongestFlight = 36000;
    // Touch id of the journey's finger (the pilot has its own).
    static constexpr int kFingerId = 0;
    static constexpr std::chrono::seconds kLongestNetworkWait { 30 };

    using Screenshot = std::function<bool(const std::string& path)>;

    // `screenshotDir` empty: no pictures.
    JourneyRunner(
        std::string file, std::vector<JourneyStep> steps, Screenshot screenshot, std::string screenshotDir);

    void beforeFrame(uint64_t frame) override;
    bool finished() const override { return next_ >= steps_.size() || !failure_.empty(); }
    int finish(uint64_t framesRun) override;

private:
    enum class Progress { Waiting, Done, Failed };

    // Moves the current step on by one frame boundary; `stepFrame_` counts the
    // boundaries the step has seen.
    Progress advance(const JourneyStep& step);
    Progress tap(sk::Vec2 point);
    Progress drag(const JourneyStep& step);
    Progress waitUntil(bool seen, const JourneyStep& step, const std::string& seenInstead);
    Progress autoplay();
    Progress expect(const JourneyStep& step);
    Progress fail(std::string seenInstead);
    // True when a request or the download was still running (after blocking a little for it).
    bool backgroundWorkInFlight();
    void picture(const JourneyStep& step);
    // Whether the current step, `step`, has posted every input it has.
    bool allInputSent(const JourneyStep& step) const;

    std::string file_;
    std::vector<JourneyStep> steps_;
    Screenshot screenshot_;
    std::string screenshotDir_;
    size_t next_ = 0;
    int stepFrame_ = 0;
    int waitedFrames_ = 0; // frames of the step without background work in flight
    std::chrono::steady_clock::time_point stepStart_;
    sk::Vec2 tapAt_;
    sk::RefPtr<sk::Node> pilot_;
    std::string failure_;
};

} // namespace desktop
