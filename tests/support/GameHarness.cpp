/*
 * Replaces the process-wide clock, director, audio engine and file services with fresh test ones,
 * then plays the game by running frames by hand. Input is posted to the director and handed out by
 * the frame run right after it, so a test sees the effect as soon as the call returns. Because
 * these services are shared by the whole process, two harnesses alive at once would overwrite each
 * other's set-up.
 */
#include "tests/support/GameHarness.h"

#include "app/RendererEntry.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/OnlineSettings.h"

#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// Nothing listens there: a launch upload fails at once.
constexpr const char* kClosedPort = "http://127.0.0.1:1/";
// Lets the other thread run between frames while waiting for it.
constexpr std::chrono::milliseconds kWaitStep { 1 };

// The installed Clock takes ownership; the raw pointer is good only until another clock is
// installed.
sk::FakeClock* installFakeClock(sk::TimeValue start)
{
    auto clock = std::make_unique<sk::FakeClock>(start);
    sk::FakeClock* raw = clock.get();
    sk::Clock::install(std::move(clock));
    return raw;
}

// A fresh director at `frameSize`, and the loop that runs its frames.
sk::FrameLoop freshLoop(sk::Size frameSize, sk::FakeClock* clock)
{
    // Purged before the sizes are set, so they land on a new director and not on one left by an
    // earlier test.
    sk::Director::purge();
    sk::Director& director = sk::Director::shared();
    director.setFrameSize(frameSize);
    director.setDesignResolutionSize(640, 960, sk::ResolutionPolicy::NoBorder);
    return sk::FrameLoop(clock);
}

// Fresh file state: the repository's assets as the resource root (CTest tells
// where the sources are), and `dataDir` as the writable directory.
void resetFiles(const std::string& dataDir)
{
    // Both are dropped before the paths are set, so neither carries over state from an earlier
    // harness's directory.
    sk::UserDefault::purge();
    sk::FileUtils::purge();
    sk::FileUtils& files = sk::FileUtils::shared();
    if (const char* source = std::getenv("SKYLARK_SOURCE_DIR"))
        files.setResourceRoots({ std::string(source) + "/assets" });
    files.setWritablePath(dataDir);
}

sk::SilentAudioEngine* installSilentAudio()
{
    auto audio = std::make_unique<sk::SilentAudioEngine>();
    sk::SilentAudioEngine* raw = audio.get();
    sk::AudioEngine::install(std::move(audio));
    return raw;
}

} // namespace

// Members are built in the order the header declares them: directory, clock, loop, audio, log
// capture. The loop is given `clock_`, so the clock must stay declared before it.
GameHarness::GameHarness(sk::Size frameSize, sk::TimeValue start)
    : clock_(installFakeClock(start))
    , loop_(freshLoop(frameSize, clock_))
    , audio_(installSilentAudio())
{
    resetFiles(dataDir_.root());
}

GameHarness::~GameHarness()
{
    // The application goes first, while the director, audio, files and clock it may use are still
    // installed. The data directory goes last, as a member destroyed after this body.
    exitApplication();
    if (analyticsAimed_) OnlineSettings::setOverride(OnlineSettings::Setting::AnalyticsUrl, std::nullopt);
    sk::Director::purge();
    sk::AudioEngine::end();
    sk::UserDefault::purge();
    sk::FileUtils::purge();
    sk::Clock::install(nullptr);
}

void GameHarness::launch(const LaunchOptions& options)
{
    launch(director().getFrameSize(), options);
}

void GameHarness::launch(sk::Size frame, const LaunchOptions& options)
{
    const auto analytics = OnlineSettings::Setting::AnalyticsUrl;
    // A value other than the default counts as the test's own and is kept. The flag records that
    // the override came from here, so teardown clears only that one.
    if (OnlineSettings::value(analytics) == OnlineSettings::defaultValue(analytics)) {
        OnlineSettings::setAnalyticsUrl(kClosedPort);
        analyticsAimed_ = true;
    }
    rendererInit(static_cast<int>(frame.width), static_cast<int>(frame.height), options);
}

void GameHarness::exitApplication()
{
    destroyApplication();
}

sk::Scene* GameHarness::show(sk::Node* layer)
{
    const sk::RefPtr<sk::Scene> scene = sk::Scene::create();
    scene->addChild(layer);
    director().replaceScene(scene);
    // The local reference ends here, so the caller gets a borrowed pointer that lasts only while
    // something else, such as the director, holds the scene.
    return scene;
}

void GameHarness::runFrames(int count)
{
    for (int i = 0; i < count; ++i)
        loop_.runFrame();
}

bool GameHarness::runUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        loop_.runFrame();
    }
    // The last frame may have been the one that met the condition: with `maxFrames` 3, `done` is
    // asked up to four times around three frames.
    return done();
}

bool GameHarness::runUntilWithin(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // Uses real time because the harness clock is fake and moves with the frames, not with the
    // other thread's work.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(kWaitStep);
        loop_.runFrame();
    }
    return true;
}

void GameHarness::postAndRun(sk::TouchPhase phase, sk::Vec2 point, int id)
{
    director().postTouch(phase, id, point);
    loop_.runFrame();
}

void GameHarness::touchDown(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Began, point, id);
}

void GameHarness::touchMove(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Moved, point, id);
}

void GameHarness::touchUp(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Ended, point, id);
}

void GameHarness::touchCancel(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Cancelled, point, id);
}

void GameHarness::tap(sk::Vec2 point, int id)
{
    touchDown(point, id);
    touchUp(point, id);
}

void GameHarness::drag(sk::Vec2 from, sk::Vec2 to, int steps, int id)
{
    touchDown(from, id);
    // From x = 0 to x = 100 in 4 steps the moves land on 25, 50, 75 and 100, and the finger then
    // lifts at 100. The whole drag takes `steps` + 2 frames.
    for (int i = 1; i <= steps; ++i)
        touchMove(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchUp(to, id);
}

void GameHarness::backKey()
{
    director().postBackKey();
    loop_.runFrame();
}

// Walks the tree with its own stack and returns the first match, or null without a match or a
// running scene. findByName and findByTag cast that one node, so an earlier node of another type
// with the same name or tag gives null.
sk::Node* GameHarness::find(const std::function<bool(const sk::Node&)>& match) const
{
    std::vector<sk::Node*> pending;
    if (sk::Node* root = runningScene()) pending.push_back(root);
    while (!pending.empty()) {
        sk::Node* node = pending.back();
        pending.pop_back();
        if (match(*node)) return node;
        // Pushed last to first, so that the first child is popped next: a root with children A
        // (holding A1) and B is visited as root, A, A1, B.
        const auto& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(*it);
    }
    return nullptr;
}
