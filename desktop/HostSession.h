#pragma once
// The host's replay and journey side: reads a replay (its header then decides
// the run), restores its save and checks its content, starts a recorder or a
// journey, takes part in every step of the host's frame loop through their
// before and after steps, and stops the loop when one of them is done or the
// --frames limit is reached.

#include "desktop/CommandLine.h"
#include "desktop/FrameDriver.h"
#include "desktop/ReplayFile.h"
#include "engine/loop/FrameLoop.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

class HostSession final : public sk::StepHooks {
public:
    using Screenshot = std::function<bool(const std::string& path)>;

    HostSession() = default;
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Before the data directory is made. --replay: reads the file and puts its
    // header into `options` (time, device id, frame size, level; a fresh data
    // directory unless one is given). --record: pins the clock (now, when no
    // --time). Returns a process status to exit with, 0 to go on.
    int prepare(CommandLine& options);
    // After the data directory is made, before the game launches: the replay's
    // save and content check, the recorder's header, the journey's steps, the
    // frame limit.
    int start(CommandLine& options, const std::string& dataDir);
    // How a journey pictures its steps (set by the host that can draw).
    void setScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }

    void beforeStep(uint64_t step) override;
    void afterStep(uint64_t step) override;
    bool stopsSteps() const override { return finished(); }
    void noteLifecycle(bool background);
    // A driver is done, or the frame limit is reached.
    bool finished() const;
    // While a replay plays, the window's own input is left out.
    bool takesPlayerInput() const { return !replay_; }
    // The loop has ended: the drivers' status (the first that is not 0).
    int finish(uint64_t framesRun);

private:
    int startReplay(const Replay& replay, const CommandLine& options, const std::string& dataDir);
    int startRecorder(CommandLine& options, const std::string& dataDir);
    int startJourney(const CommandLine& options);

    std::optional<Replay> replay_;
    std::string replayFile_;
    std::string scratchDir_; // made for a replay, removed at the end
    Screenshot screenshot_;
    std::vector<std::unique_ptr<FrameDriver>> drivers_;
    std::optional<uint64_t> frameLimit_;
    uint64_t stepsRun_ = 0;
};

} // namespace desktop
