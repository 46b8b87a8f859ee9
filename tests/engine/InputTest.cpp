#include "engine/scene/Layer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using sk::RefPtr;
using sk::Touch;
using sk::Vec2;

// A layer that logs what it receives as "<name>:<event>".
class RecordingLayer : public sk::Layer {
public:
    static RefPtr<RecordingLayer> create(
        std::string name, std::vector<std::string>* log, int priority, bool swallows, bool claims = true)
    {
        auto layer = sk::createWithInit<RecordingLayer>();
        layer->name_ = std::move(name);
        layer->log_ = log;
        layer->claims_ = claims;
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return layer;
    }
    bool onTouchBegan(Touch* touch) override
    {
        record("began", touch);
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch* touch) override { record("moved", touch); }
    void onTouchEnded(Touch* touch) override
    {
        record("ended", touch);
        if (onEnded) onEnded();
    }
    void onTouchCancelled(Touch* touch) override { record("cancelled", touch); }
    void keyBackClicked() override
    {
        log_->push_back(name_ + ":back");
        if (onBack) onBack();
    }

    void setClaims(bool claims) { claims_ = claims; }

    std::function<void()> onBegan, onEnded, onBack;
    Vec2 lastLocation, lastStart;

private:
    void record(const char* event, Touch* touch)
    {
        log_->push_back(name_ + ":" + event);
        lastLocation = touch->getLocation();
        lastStart = touch->getStartLocation();
    }

    std::string name_;
    std::vector<std::string>* log_ = nullptr;
    bool claims_ = true;
};

class InputTest : public testing::Test {
protected:
    InputTest() { harness.director().runWithScene(scene); }

    RecordingLayer* add(const std::string& name, int priority, bool swallows, bool claims = true)
    {
        auto layer = RecordingLayer::create(name, &log, priority, swallows, claims);
        scene->addChild(layer);
        return layer;
    }

    std::vector<std::string> log; // outlives the layers
    GameHarness harness;
    RefPtr<sk::Scene> scene = sk::Scene::create();
};

TEST_F(InputTest, LowerPriorityNumbersGoFirstAndSwallowingStopsTheRest)
{
    add("menu", -128, true);
    add("role", -130, false);
    add("screen", 0, true);
    add("dialog", -129, true);
    harness.touchDown({ 100, 200 });
    harness.touchMove({ 110, 220 });
    harness.touchUp({ 120, 240 });
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "role:began", "dialog:began", "role:moved", "dialog:moved", "role:ended", "dialog:ended" }));
}

TEST_F(InputTest, OnlyClaimantsHearTheRestOfATouch)
{
    auto* passer = add("passer", -10, true, false);
    auto* taker = add("taker", 0, false);
    harness.touchDown({ 5, 5 }, 1);
    harness.touchDown({ 50, 60 }, 2); // a second finger
    harness.touchMove({ 7, 9 }, 1);
    harness.touchUp({ 7, 9 }, 1);
    harness.touchCancel({ 50, 60 }, 2);
    harness.touchMove({ 8, 8 }, 1); // unknown finger now: ignored
    EXPECT_EQ(log,
        (std::vector<std::string> { "passer:began", "taker:began", "passer:began", "taker:began",
            "taker:moved", "taker:ended", "taker:cancelled" }));
    EXPECT_EQ(taker->lastLocation, Vec2(50, 60));
    harness.drag({ 0, 0 }, { 100, 50 }, 4);
    EXPECT_EQ(taker->lastLocation, Vec2(100, 50));
    EXPECT_EQ(taker->lastStart, Vec2(0, 0));
    EXPECT_EQ(passer->lastLocation, Vec2(0, 0));
}

struct Release {
    const char* name;
    bool cancelled; // else ended
};

class ClaimReleaseTest : public InputTest, public testing::WithParamInterface<Release> { };

// Ending or cancelling a touch gives up every claim on it: the next touch of the same
// finger belongs to whoever claims that one.
TEST_P(ClaimReleaseTest, EndOrCancelReleasesTheClaim)
{
    auto* first = add("first", -10, false);
    add("second", 0, false, true);
    harness.touchDown({ 1, 1 }, 3);
    if (GetParam().cancelled)
        harness.touchCancel({ 1, 1 }, 3);
    else
        harness.touchUp({ 1, 1 }, 3);
    first->setClaims(false);
    log.clear();
    harness.touchDown({ 2, 2 }, 3);
    harness.touchMove({ 4, 4 }, 3);
    harness.touchUp({ 4, 4 }, 3);
    EXPECT_EQ(
        log, (std::vector<std::string> { "first:began", "second:began", "second:moved", "second:ended" }));
}

INSTANTIATE_TEST_SUITE_P(Ways, ClaimReleaseTest,
    testing::Values(Release { "ended", false }, Release { "cancelled", true }),
    [](const auto& info) { return std::string(info.param.name); });

// A finger whose end never arrived (its screen went away mid-touch) goes down again:
// the old touch is cancelled and the new one is dispatched, so the finger is not lost.
TEST_F(InputTest, FingerDownAgainWithoutAnEndCancelsTheOldTouch)
{
    add("screen", 0, true);
    harness.touchDown({ 10, 10 }, 7);
    harness.touchDown({ 20, 20 }, 7);
    harness.touchUp({ 20, 20 }, 7);
    EXPECT_EQ(log,
        (std::vector<std::string> { "screen:began", "screen:cancelled", "screen:began", "screen:ended" }));
}

TEST_F(InputTest, EqualPrioritiesServeTheLastRegisteredFirst)
{
    add("screenDialog", -129, true);
    add("dialogOnTop", -129, true);
    harness.tap({ 1, 1 });
    EXPECT_EQ(log, (std::vector<std::string> { "dialogOnTop:began", "dialogOnTop:ended" }));
}

TEST_F(InputTest, HandlersAddedOrRemovedDuringDispatchAreSafe)
{
    auto* first = add("first", -2, false);
    RefPtr<RecordingLayer> second(add("second", -1, false));
    auto* third = add("third", 0, false);
    // first removes second before it is asked; third removes itself when the touch ends
    // and adds a newcomer, which must wait for the next touch.
    first->onBegan = [&] { second->removeFromParent(); };
    third->onEnded = [&] {
        third->removeFromParent();
        add("newcomer", -5, false);
    };
    harness.tap({ 1, 1 });
    EXPECT_EQ(log, (std::vector<std::string> { "first:began", "third:began", "first:ended", "third:ended" }));
    log.clear();
    first->onBegan = nullptr;
    harness.touchDown({ 1, 1 });
    EXPECT_EQ(log, (std::vector<std::string> { "newcomer:began", "first:began" }));
}

TEST_F(InputTest, LayersOutsideTheRunningSceneGetNothing)
{
    auto detached = RecordingLayer::create("detached", &log, -500, true);
    // Registered by hand although its node is not running.
    harness.director().getTouchDispatcher().addTargetedDelegate(detached, -500, true);
    add("attached", 0, true)->setVisible(false);
    harness.tap({ 3, 3 });
    EXPECT_EQ(log, (std::vector<std::string> { "attached:began", "attached:ended" }));

    // Turning touch off unregisters; on again registers.
    log.clear();
    auto* toggled = static_cast<RecordingLayer*>(scene->getChildren().back().get());
    toggled->setTouchEnabled(false);
    EXPECT_FALSE(harness.director().getTouchDispatcher().hasDelegate(toggled));
    harness.tap({ 3, 3 });
    EXPECT_TRUE(log.empty());
    toggled->setTouchEnabled(true);
    harness.tap({ 3, 3 });
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(InputTest, BackKeyReachesEnabledLayersLastEnabledFirst)
{
    auto* screen = add("screen", 0, true);
    auto* dialog = add("dialog", -129, true);
    auto* quiet = add("quiet", 0, true);
    screen->setKeypadEnabled(true);
    dialog->setKeypadEnabled(true);
    harness.backKey();
    EXPECT_EQ(log, (std::vector<std::string> { "dialog:back", "screen:back" }));

    // A handler that replaces the scene: the old scene's layers hear nothing more.
    log.clear();
    dialog->onBack = [&] { harness.director().replaceScene(sk::Scene::create()); };
    harness.backKey();
    EXPECT_EQ(log, (std::vector<std::string> { "dialog:back" }));
    EXPECT_FALSE(quiet->isKeypadEnabled());
    // Leaving the scene unregisters; the back key stays enabled for a return.
    EXPECT_FALSE(harness.director().getKeypadDispatcher().hasDelegate(screen));
    EXPECT_TRUE(screen->isKeypadEnabled());
}

TEST_F(InputTest, TheInputObserverSeesWhatIsDeliveredWhenItIsDelivered)
{
    auto* screen = add("screen", 0, true);
    screen->setKeypadEnabled(true);
    std::vector<std::string> seen;
    harness.director().setInputObserver([&](const sk::Director::InputEvent& e) {
        seen.push_back(e.backKey ? "back" : "touch " + std::to_string(e.id));
        log.push_back("observed");
    });
    // Input a handler posts waits for the next frame, and is observed then.
    screen->onEnded = [&] { harness.director().postBackKey(); };
    harness.touchDown({ 10, 10 }, 3);
    harness.touchUp({ 10, 10 }, 3);
    EXPECT_EQ(seen, (std::vector<std::string> { "touch 3", "touch 3" }));
    harness.runFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string> { "touch 3", "touch 3", "back" }));
    // Each event is observed just before it is handled.
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "observed", "screen:began", "observed", "screen:ended", "observed", "screen:back" }));
    harness.director().setInputObserver(nullptr);
}

} // namespace
