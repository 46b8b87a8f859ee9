#pragma once
// --record FILE: every input the game receives (touches and the back key as the
// director delivers them, typed text as it reaches a field, the app going to the
// background and back) with the frame it came in, and a state checkpoint every
// 60 frames and after the last one. The file is written when the run ends.

#include "desktop/FrameDriver.h"
#include "desktop/ReplayFile.h"

#include <string>

namespace desktop {

class ReplayRecorder : public FrameDriver {
public:
    static constexpr uint64_t kCheckEvery = 60;

    ReplayRecorder(std::string path, ReplayHeader header);
    ~ReplayRecorder() override;

    void beforeFrame(uint64_t frame) override;
    void afterFrame(uint64_t frame) override;
    void noteLifecycle(bool background) override;
    int finish(uint64_t framesRun) override;

private:
    void add(ReplayEvent event);
    void check(uint64_t frame);
    void stopObserving();

    std::string path_;
    Replay replay_;
    uint64_t frame_ = 1; // the frame the next input belongs to
    bool observing_ = false;
};

} // namespace desktop
