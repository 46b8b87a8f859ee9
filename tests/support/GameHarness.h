#pragma once
// Drives the real director headless, the way a player and the host would.
//
// Construction gives a fresh director (frame size as asked, 640 x 960 design
// area), a fake clock installed at `start`, a temporary writable directory (set
// on FileUtils, resources from the repository's assets/), the silent recording
// audio backend and a log capture; destruction undoes all of it. Frames are 1/60 s, run by the
// hosts' frame loop, and the clock moves with them. Injected input is delivered by a frame that the
// call runs itself. Frames are drawn through the renderer a test sets, none by default.
//
// A test of a screen or service that the application wires at start-up (the game-thread queues
// of the HTTP client and the pack download, the language search path, the frame-size provider,
// the redemption dialog) calls launch() first: the game then starts through the same renderer
// entry the host and the phone call, and teardown runs the application's exit step.

#include "app/LaunchOptions.h"
#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/loop/Director.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameHarness {
public:
    static constexpr sk::TimeValue kDefaultStart { 1700000000, 0 };

    explicit GameHarness(sk::Size frameSize = { 640, 960 }, sk::TimeValue start = kDefaultStart);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    sk::Director& director() const { return sk::Director::shared(); }
    sk::FakeClock& clock() const { return *clock_; }
    // Each frame then draws through `renderer` (not owned); null draws nothing.
    void setRenderer(sk::Renderer* renderer) { loop_.setRenderer(renderer); }
    // Writable data directory for this harness; removed at teardown.
    const std::string& dataDir() const { return dataDir_.root(); }
    // What the game asked of the audio engine.
    sk::SilentAudioEngine& audio() const { return *audio_; }

    // The first call of the renderer entry with the harness's frame size (or `frame`): the
    // application is created and its launch step runs its first scene. Analytics goes to a
    // closed local port, as the host's checks run it, unless a test set its own URL.
    void launch(const LaunchOptions& options = {});
    void launch(sk::Size frame, const LaunchOptions& options = {});
    // The application's exit step (a no-op when none was launched); teardown runs it too.
    void exitApplication();

    // Runs `layer` alone in a new scene (replacing any running one); returns the scene.
    sk::Scene* show(sk::Node* layer);
    sk::Scene* runningScene() const { return director().getRunningScene(); }

    void runFrames(int count);
    void runSeconds(float seconds)
    {
        runFrames(static_cast<int>(seconds * sk::FrameLoop::kFramesPerSecond + 0.5f));
    }
    // Runs frames until `done` holds (checked before the first frame and after
    // each one); false if it still does not after `maxFrames`. For what the game thread does
    // alone; a wait on another thread is runUntilWithin's.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600);
    // For work on another thread (a download, an HTTP answer): runs frames until `done` holds,
    // bounded by wall-clock time, however fast frames run; false if it still does not.
    bool runUntilWithin(const std::function<bool()>& done, std::chrono::milliseconds limit = kThreadWait);
    static constexpr std::chrono::seconds kThreadWait { 60 };
    uint64_t framesRun() const { return loop_.framesRun(); }

    // A finger at design points; each call runs one frame to deliver it.
    void touchDown(sk::Vec2 point, int id = 0);
    void touchMove(sk::Vec2 point, int id = 0);
    void touchUp(sk::Vec2 point, int id = 0);
    void touchCancel(sk::Vec2 point, int id = 0);
    // Down and up at one point (two frames).
    void tap(sk::Vec2 point, int id = 0);
    // Down at `from`, `steps` evenly spaced moves to `to`, up at `to`.
    void drag(sk::Vec2 from, sk::Vec2 to, int steps = 10, int id = 0);
    void backKey();

    // Depth-first (parents before children, in z order) through the running scene.
    template <class T = sk::Node> T* findByName(const std::string& name) const
    {
        return dynamic_cast<T*>(find([&](const sk::Node& n) { return n.getName() == name; }));
    }
    template <class T = sk::Node> T* findByTag(int tag) const
    {
        return dynamic_cast<T*>(find([&](const sk::Node& n) { return n.getTag() == tag; }));
    }

    // Lines written through sk::log since construction (without their tags).
    std::vector<std::string> logLines() const { return log_.lines(); }
    bool logContains(std::string_view text) const { return log_.contains(text); }

private:
    sk::Node* find(const std::function<bool(const sk::Node&)>& match) const;
    void postAndRun(sk::TouchPhase phase, sk::Vec2 point, int id);

    sk::test::ScratchDir dataDir_; // made first: nothing is installed yet when that fails
    sk::FakeClock* clock_; // owned by the installed Clock
    sk::FrameLoop loop_;
    sk::SilentAudioEngine* audio_; // owned by the installed AudioEngine
    sk::test::LogCapture log_;
    bool analyticsAimed_ = false; // launch() set the analytics URL
};
