#pragma once
// Something that takes part in the host's frame loop beside the game: a replay
// recorder, a replay player, a journey. Frames are numbered from 1 as the host
// runs them.

#include <cstdint>

namespace desktop {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    virtual void beforeFrame(uint64_t /*frame*/) { }
    virtual void afterFrame(uint64_t /*frame*/) { }
    // The app went to the background (true) or came back (false) between frames.
    virtual void noteLifecycle(bool /*background*/) { }
    // True once the host should stop.
    virtual bool finished() const { return false; }
    // The loop has ended after `framesRun` frames; the process status this driver
    // asks for (0: none), after saying why on stderr.
    virtual int finish(uint64_t /*framesRun*/) { return 0; }
};

} // namespace desktop
