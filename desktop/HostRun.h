#pragma once
// The two ways the host runs the game (headless, in a window) and the ending they share.

#include "desktop/CommandLine.h"
#include "desktop/HostSession.h"
#include "desktop/RunReport.h"
#include "engine/base/Clock.h"

namespace sk {
class Renderer;
}

namespace desktop {

// Frames of exactly 1/60 s, drawn offscreen only when a screenshot is asked for.
int runHeadless(const CommandLine& options, sk::FakeClock* clock, HostSession& session);
// A window, real audio (or silence when no device opens) and real-time frames.
int runWindow(const CommandLine& options, sk::FakeClock* clock, HostSession& session);

// The start of every run: the launch through the renderer
// entry, then what the command line asks for at launch (--download-pack).
void startRun(const CommandLine& options);

// The end of every run: in-flight network work is awaited (a few seconds at
// most) and its completions delivered, the screenshot (from `renderer`, which may
// be null) and the report (`run`, with the frames added) are written, then the
// application's exit step runs. Returns the process status: the session's (told
// the loop ended after `framesRun` frames) when it has one.
int finishRun(const CommandLine& options, sk::Renderer* renderer, RunReport run, HostSession& session,
    uint64_t framesRun);

} // namespace desktop
