/*
 * Drives the real director through a harness that runs a chosen number of frames, covering scene
 * changes, shutdown, the mapping from frame to design coordinates, the order of work within a
 * frame, and pausing. Scenes, touch delegates, scheduled steps and queued tasks append short
 * strings to one log in the fixture, and the tests compare that log with the expected sequence.
 * Much of what is checked is timing: which effects happen inside the call itself and which wait
 * until a frame has run.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using sk::RefPtr;
using sk::Vec2;

// A scene that logs its hooks and its destruction.
class LoggingScene : public sk::Scene {
public:
    // The name and log are filled in after init, so they must be set before the scene is shown or
    // released: the hooks and the destructor use `log_` without a null check.
    static RefPtr<LoggingScene> create(std::string name, std::vector<std::string>* log)
    {
        auto scene = sk::createWithInit<LoggingScene>();
        scene->name_ = std::move(name);
        scene->log_ = log;
        return scene;
    }
    void onEnter() override
    {
        log_->push_back(name_ + ":enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        log_->push_back(name_ + ":finish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override
    {
        log_->push_back(name_ + ":exit");
        Scene::onExit();
    }
    // Writes to the log on destruction, which lets a test pin down the moment the director lets go
    // of its last reference.
    ~LoggingScene() override { log_->push_back(name_ + ":released"); }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

// Replaces its own scene when touched, then keeps using itself.
class SelfReplacingLayer : public sk::Layer {
public:
    bool onTouchBegan(sk::Touch*) override
    {
        sk::Director::shared().replaceScene(sk::Scene::create());
        setTag(99); // still alive: the old scene is released at the end of the frame
        return true;
    }
};

class DirectorTest : public testing::Test {
protected:
    std::vector<std::string> log; // outlives the scenes
    GameHarness harness;
    // Initialised from `harness`, so it has to be declared after it. Destruction runs in reverse
    // order, which takes the harness down before `log`.
    sk::Director& director = harness.director();
};

TEST_F(DirectorTest, ReplaceSceneSwitchesAtOnceAndReleasesTheOldSceneAfterTheFrame)
{
    // The temporary is the test's only reference, so from here on the director alone decides when
    // "a" dies.
    director.runWithScene(LoggingScene::create("a", &log));
    EXPECT_EQ(log, (std::vector<std::string> { "a:enter", "a:finish" }));
    log.clear();
    // Held in a local so that "b" can't be released during the test and add an entry of its own.
    auto b = LoggingScene::create("b", &log);
    director.replaceScene(b);
    EXPECT_EQ(director.getRunningScene(), b.get());
    // The hooks have all run inside replaceScene(), with no frame in between, and "a:released" is
    // not there yet.
    EXPECT_EQ(log, (std::vector<std::string> { "a:exit", "b:enter", "b:finish" }));
    harness.runFrames(1);
    EXPECT_EQ(log.back(), "a:released");

    // Only its scene owns the layer; the handler must still be able to use itself.
    auto layer = sk::createWithInit<SelfReplacingLayer>();
    layer->setTouchEnabled(true);
    // Kept only to compare addresses; the scene may be gone by the time it is used, so it must not
    // be dereferenced.
    sk::Scene* old = harness.show(layer);
    layer = nullptr;
    harness.touchDown({ 10, 10 });
    EXPECT_NE(harness.runningScene(), old);
}

TEST_F(DirectorTest, EndLeavesTheSceneAndStopsTheLoop)
{
    director.runWithScene(LoggingScene::create("a", &log));
    director.end();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_TRUE(director.isEnded());
    const uint64_t frames = director.getTotalFrames();
    harness.runFrames(3);
    // Frames asked for after end() aren't counted, and the log shows that the scene was both left
    // and released.
    EXPECT_EQ(director.getTotalFrames(), frames);
    EXPECT_EQ(log, (std::vector<std::string> { "a:enter", "a:finish", "a:exit", "a:released" }));
}

TEST_F(DirectorTest, NoBorderDesignResolutionCoversTheFrame)
{
    struct Case {
        sk::Size frame, design, visible;
        Vec2 origin;
    };
    // Design sizes as the application derives them (640·k × 960·k, k ≥ 1).
    const Case cases[] = {
        { { 640, 960 }, { 640, 960 }, { 640, 960 }, { 0, 0 } },
        { { 720, 1280 }, { 758.5185f, 1137.7778f }, { 640, 1137.7778f }, { 59.2593f, 0 } },
        { { 1080, 2340 }, { 924.4444f, 1386.6667f }, { 640, 1386.6667f }, { 142.2222f, 0 } },
        { { 768, 1024 }, { 720, 1080 }, { 720, 960 }, { 0, 60 } },
        { { 1280, 960 }, { 640, 960 }, { 640, 480 },
            { 0, 240 } }, // landscape frame, plain design: cut top and bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        director.setFrameSize(c.frame);
        director.setDesignResolutionSize(c.design.width, c.design.height, sk::ResolutionPolicy::NoBorder);
        EXPECT_NEAR(director.getVisibleSize().width, c.visible.width, 1e-2f);
        EXPECT_NEAR(director.getVisibleSize().height, c.visible.height, 1e-2f);
        EXPECT_NEAR(director.getVisibleOrigin().x, c.origin.x, 1e-2f);
        EXPECT_NEAR(director.getVisibleOrigin().y, c.origin.y, 1e-2f);
        EXPECT_EQ(director.getWinSize(), c.design);
        // The scale is the same on both axes, so the widths alone give it: 720 / 640 = 1.125 in
        // the second case.
        EXPECT_NEAR(director.getFrameScale(), c.frame.width / c.visible.width, 1e-4f);
        // Frame corners (top-left origin, y down) map to the visible rectangle's corners.
        const Vec2 lowerLeft = director.convertFrameToDesign({ 0, c.frame.height });
        const Vec2 upperRight = director.convertFrameToDesign({ c.frame.width, 0 });
        EXPECT_NEAR(lowerLeft.x, c.origin.x, 1e-2f);
        EXPECT_NEAR(lowerLeft.y, c.origin.y, 1e-2f);
        EXPECT_NEAR(upperRight.x, c.origin.x + c.visible.width, 1e-2f);
        EXPECT_NEAR(upperRight.y, c.origin.y + c.visible.height, 1e-2f);
    }
}

TEST_F(DirectorTest, AFrameRunsInputThenStepsThenActionsThenGameThreadTasks)
{
    auto layer = sk::Layer::create();
    harness.show(layer);
    struct Toucher : sk::TouchDelegate {
        std::vector<std::string>* log;
        bool onTouchBegan(sk::Touch*) override
        {
            log->push_back("input");
            // Declines the touch; the delegate is here only to mark when input is handled.
            return false;
        }
    } toucher;
    toucher.log = &log;
    director.getTouchDispatcher().addTargetedDelegate(&toucher, 0, false);
    layer->schedule([&](float) { log.push_back("step"); }, "step");
    layer->runAction(sk::CallFunc::create([&] { log.push_back("action"); }));
    // The join below makes sure the task is queued before the frame starts. The task it posts in
    // turn comes too late for that frame's drain and runs in the next.
    std::thread worker([&] {
        director.getGameThreadQueue().post([&] {
            log.push_back("task");
            director.getGameThreadQueue().post([&] { log.push_back("later task"); });
        });
    });
    worker.join();
    // Only queues the touch. The delegate sees it once the frame runs, which is why "input" leads
    // the log.
    director.postTouch(sk::TouchPhase::Began, 0, { 1, 1 });
    harness.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string> { "input", "step", "action", "task" }));
    harness.runFrames(1);
    // The scheduled step runs again in this second frame, but tasks come last, so the late one
    // still ends the log.
    EXPECT_EQ(log.back(), "later task");
    // `toucher` is a local, so the dispatcher must forget it before the function returns.
    director.getTouchDispatcher().removeDelegate(&toucher);
}

TEST_F(DirectorTest, StoppedAnimationFreezesTheGameUntilStarted)
{
    auto layer = sk::Layer::create();
    layer->setKeypadEnabled(true);
    harness.show(layer);
    int steps = 0;
    layer->schedule([&](float) { ++steps; }, "count");
    layer->runAction(sk::MoveBy::create(1, { 60, 0 }));
    bool task = false;
    // Posted before the stop, to show that work already waiting is held back as well.
    director.getGameThreadQueue().post([&] { task = true; });

    director.stopAnimation();
    // Had these 30 frames counted, half of the one-second move would be done and the layer would
    // stand at x = 30.
    harness.runFrames(30);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(layer->getPositionX(), 0);
    EXPECT_FALSE(task);
    EXPECT_EQ(director.getTotalFrames(), 0u);

    director.startAnimation();
    harness.runFrames(1);
    // One step, not 31: the time spent stopped isn't caught up, and the delta below is a normal
    // frame's.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(task);
    EXPECT_EQ(director.getDeltaTime(), sk::FrameLoop::kFrameTime);
    EXPECT_EQ(director.getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(DirectorTest, HarnessClockMovesWithFramesByExactSeconds)
{
    const sk::TimeValue start = harness.clock().now();
    harness.runFrames(60);
    EXPECT_EQ(harness.clock().now().seconds, start.seconds + 1);
    // A sixtieth of a second is no whole number of microseconds. Adding a rounded 16667 sixty
    // times would give 1000020, so an equal microsecond part shows that the harness evens out the
    // rounding.
    EXPECT_EQ(harness.clock().now().microseconds, start.microseconds);
    harness.clock().set({ start.seconds + 86400, 0 }); // a test jumps a day ahead
    harness.runFrames(120);
    EXPECT_EQ(harness.clock().now().seconds, start.seconds + 86402);
    EXPECT_EQ(harness.clock().now().microseconds, 0);
}

} // namespace
