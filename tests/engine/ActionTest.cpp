#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using sk::Action;
using sk::Easing;
using sk::FiniteTimeAction;
using sk::Node;
using sk::RefPtr;
using sk::Vec2;

class ActionTest : public testing::Test {
protected:
    ActionTest() { harness.show(root); }

    RefPtr<Node> addNode()
    {
        auto node = Node::create();
        node->setPosition(10, 20);
        node->setRotation(350);
        root->addChild(node);
        return node;
    }
    RefPtr<FiniteTimeAction> call(const std::string& name)
    {
        // Frames counted from the last mark(), the running frame being 1 more than those run.
        return sk::CallFunc::create([this, name] {
            calls.push_back(name + "@" + std::to_string(harness.framesRun() + 1 - markedFrame));
        });
    }

    GameHarness harness;
    RefPtr<Node> root = Node::create();
    void mark()
    {
        calls.clear();
        markedFrame = harness.framesRun();
    }

    std::vector<std::string> calls;
    uint64_t markedFrame = 0;
};

TEST_F(ActionTest, EachActionFinishesOnItsFrameExactlyOnItsEndValue)
{
    struct Case {
        const char* name;
        std::function<RefPtr<Action>()> make;
        int frames; // frame on which it is done
        std::function<void(const Node&)> expectEnd;
    };
    const sk::BezierConfig curve { { 0.3f, 500 }, { -70.7f, 1.1f }, { 123.4f, 56.7f } };
    const Case cases[] = {
        { "MoveTo",
            [] {
                return sk::MoveTo::create(1, { 100.1f, -33.3f });
            },
            60, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100.1f, -33.3f)); } },
        { "MoveBy",
            [] {
                return sk::MoveBy::create(0.5f, { 0.1f, 0.2f });
            },
            30, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10 + 0.1f, 20 + 0.2f)); } },
        { "ScaleTo", [] { return sk::ScaleTo::create(0.25f, 0.7f, 1.3f); }, 15,
            [](const Node& n) {
                EXPECT_EQ(n.getScaleX(), 0.7f);
                EXPECT_EQ(n.getScaleY(), 1.3f);
            } },
        { "ScaleBy", [] { return sk::ScaleBy::create(1, 3); }, 60,
            [](const Node& n) { EXPECT_EQ(n.getScale(), 3); } },
        { "RotateTo the short way", [] { return sk::RotateTo::create(1, 10); }, 60,
            [](const Node& n) { EXPECT_EQ(n.getRotation(), 10); } },
        { "RotateBy", [] { return sk::RotateBy::create(1, -720); }, 60,
            [](const Node& n) { EXPECT_EQ(n.getRotation(), 350 - 720); } },
        { "FadeOut", [] { return sk::FadeOut::create(0.3f); }, 18,
            [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); } },
        { "FadeTo", [] { return sk::FadeTo::create(1, 128); }, 60,
            [](const Node& n) { EXPECT_EQ(n.getOpacity(), 128); } },
        { "TintTo", [] { return sk::TintTo::create(1, 166, 166, 166); }, 60,
            [](const Node& n) {
                EXPECT_EQ(n.getColor(), (sk::Color3B { 166, 166, 166 }));
            } },
        { "Blink", [] { return sk::Blink::create(1, 3); }, 60,
            [](const Node& n) { EXPECT_TRUE(n.isVisible()); } },
        { "BezierTo", [&] { return sk::BezierTo::create(1, curve); }, 60,
            [&](const Node& n) { EXPECT_EQ(n.getPosition(), curve.endPosition); } },
        { "BezierBy", [&] { return sk::BezierBy::create(1, curve); }, 60,
            [&](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10, 20) + curve.endPosition); } },
        { "DelayTime", [] { return sk::DelayTime::create(0.1f); }, 6,
            [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10, 20)); } },
        { "Speed x2",
            [] {
                return sk::Speed::create(sk::MoveBy::create(1, { 60, 0 }), 2);
            },
            30, [](const Node& n) { EXPECT_EQ(n.getPositionX(), 70); } },
        { "Place",
            [] {
                return sk::Place::create({ -5, 5 });
            },
            1, [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-5, 5)); } },
        { "Hide", [] { return sk::Hide::create(); }, 1, [](const Node& n) { EXPECT_FALSE(n.isVisible()); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = addNode();
        node->runAction(c.make());
        harness.runFrames(c.frames - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        harness.runFrames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        c.expectEnd(*node);
    }
}

TEST_F(ActionTest, RotateToTurnsTheShorterWayAndBlinkHidesFirst)
{
    auto node = addNode();
    node->runAction(sk::RotateTo::create(1, 10));
    harness.runFrames(30);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3f); // from 350 (= -10) up to 10, not down through 180

    auto blinker = addNode();
    blinker->runAction(sk::Blink::create(1, 2));
    harness.runFrames(1);
    EXPECT_FALSE(blinker->isVisible());
    harness.runFrames(15);
    EXPECT_TRUE(blinker->isVisible());
}

TEST_F(ActionTest, EasingCurvesStartAtZeroEndAtOneAndBendAsNamed)
{
    struct Case {
        Easing curve;
        float t;
        float expected;
    };
    const Case cases[] = {
        { Easing::ExponentialIn, 0.5f, 0.03125f }, { Easing::ExponentialOut, 0.5f, 0.96875f },
        { Easing::ExponentialInOut, 0.25f, 0.015625f }, { Easing::ExponentialInOut, 0.75f, 0.984375f },
        { Easing::SineIn, 0.5f, 1 - std::sqrt(0.5f) }, { Easing::SineOut, 0.5f, std::sqrt(0.5f) },
        { Easing::SineInOut, 0.5f, 0.5f }, { Easing::BounceOut, 0.5f, 0.765625f },
        { Easing::BackIn, 0.5f, -0.0876975f }, { Easing::BackOut, 0.5f, 1.0876975f },
        { Easing::ElasticOut, 0.075f, 1.0f }, // a quarter period: the sine term is zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_EQ(sk::ease(c.curve, 0), 0);
        EXPECT_EQ(sk::ease(c.curve, 1), 1);
        EXPECT_NEAR(sk::ease(c.curve, c.t), c.expected, 1e-5f);

        // Eased moves still land exactly.
        auto node = addNode();
        node->runAction(sk::EaseAction::create(sk::MoveTo::create(0.5f, { 640.3f, -0.7f }), c.curve));
        harness.runFrames(30);
        EXPECT_EQ(node->getPosition(), Vec2(640.3f, -0.7f));
    }
    // Elastic and back overshoot the end on the way.
    EXPECT_GT(sk::ease(Easing::ElasticOut, 0.2f), 1);
}

TEST_F(ActionTest, SequenceRunsInstantStepsWithoutTakingTime)
{
    auto node = addNode();
    node->runAction(sk::Sequence::create({ call("a"), call("b"), sk::DelayTime::create(0.5f), call("c"),
        call("d"), sk::MoveTo::create(0, { 1, 2 }) }));
    harness.runFrames(29);
    EXPECT_EQ(calls, (std::vector<std::string> { "a@1", "b@1" }));
    harness.runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string> { "a@1", "b@1", "c@30", "d@30" }));
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatCountsAreExactAndForeverCarriesOverflow)
{
    struct Case {
        const char* name;
        std::function<RefPtr<Action>()> make;
        int frames;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { "Repeat of delay+call",
            [this] {
                return sk::Repeat::create(
                    sk::Sequence::create({ sk::DelayTime::create(0.1f), call("r") }), 5);
            },
            120, { "r@6", "r@12", "r@18", "r@24", "r@30" } },
        { "Repeat of an instant", [this] { return sk::Repeat::create(call("i"), 3); }, 5,
            { "i@1", "i@1", "i@1" } },
        { "Forever of delay+call",
            [this] {
                return sk::RepeatForever::create(
                    sk::Sequence::create({ sk::DelayTime::create(0.25f), call("f") }));
            },
            60, { "f@15", "f@30", "f@45", "f@60" } },
        { "Forever of a call: once a frame",
            [this] { return sk::RepeatForever::create(sk::Sequence::create({ call("e") })); }, 3,
            { "e@1", "e@2", "e@3" } },
        { "Forever of call+delay: loops back within the frame",
            [this] {
                return sk::RepeatForever::create(
                    sk::Sequence::create({ call("g"), sk::DelayTime::create(0.5f) }));
            },
            61, { "g@1", "g@30", "g@60" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mark();
        auto node = addNode();
        node->runAction(c.make());
        harness.runFrames(c.frames);
        EXPECT_EQ(calls, c.expected);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, SpawnEndsEveryPartExactlyAndLastsAsLongAsTheLongest)
{
    auto node = addNode();
    node->runAction(sk::Spawn::create(
        { sk::MoveBy::create(0.5f, { 30.3f, 0 }), sk::RotateBy::create(1, 90), call("s") }));
    harness.runFrames(30);
    EXPECT_EQ(node->getPositionX(), 10 + 30.3f);
    EXPECT_EQ(calls, (std::vector<std::string> { "s@1" }));
    harness.runFrames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.runFrames(1);
    EXPECT_EQ(node->getRotation(), 350 + 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, MoveByKeepsMovesMadeByOthers)
{
    auto node = addNode();
    node->runAction(sk::MoveBy::create(1, { 60, 0 }));
    node->schedule([&](float) { node->setPositionY(node->getPositionY() - 1); }, "scroll");
    harness.runFrames(60);
    EXPECT_NEAR(node->getPositionX(), 70, 1e-3f);
    EXPECT_EQ(node->getPositionY(), 20 - 60);
}

TEST_F(ActionTest, PausedTargetsDoNotAdvance)
{
    auto paused = addNode();
    auto other = addNode();
    paused->runAction(sk::MoveBy::create(1, { 60, 0 }));
    other->runAction(sk::MoveBy::create(1, { 60, 0 }));
    harness.runFrames(15);
    paused->pauseSchedulerAndActions();
    harness.runFrames(30);
    EXPECT_NEAR(paused->getPositionX(), 25, 1e-3f);
    EXPECT_NEAR(other->getPositionX(), 55, 1e-3f);
    paused->resumeSchedulerAndActions();
    harness.runFrames(45);
    EXPECT_EQ(paused->getPositionX(), 70);
}

TEST_F(ActionTest, TagsFindAndStopActionsAndAStoppedSequenceGoesNoFurther)
{
    auto node = addNode();
    auto first = sk::MoveBy::create(1, { 60, 0 });
    first->setTag(5);
    auto second = sk::RotateBy::create(1, 60);
    second->setTag(5);
    node->runAction(first);
    node->runAction(second);
    EXPECT_EQ(node->getActionByTag(5), first.get());
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), second.get());
    EXPECT_EQ(node->getActionByTag(6), nullptr);

    node->runAction(sk::Sequence::create({ sk::DelayTime::create(0.1f),
        sk::CallFunc::create([&] { node->stopAllActions(); }), call("never") }));
    harness.runFrames(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnimateStepsThroughFramesAndCanRestoreTheOriginal)
{
    std::vector<RefPtr<sk::SpriteFrame>> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(sk::SpriteFrame::create("sheet.png", { i * 10.0f, 0, 10, 12 }));
    auto original = sk::SpriteFrame::create("other.png", { 0, 0, 30, 30 });
    auto sprite = sk::Sprite::createWithSpriteFrame(original);
    root->addChild(sprite);
    auto animation = sk::Animation::create(frames, 0.125f, 2);
    animation->setRestoreOriginalFrame(true);
    EXPECT_EQ(animation->getDuration(), 1.0f);
    sprite->runAction(sk::Animate::create(animation));

    // (frame number, frame index shown): 0.125 s per picture is 7.5 frames.
    const std::pair<int, int> expected[] = { { 1, 0 }, { 7, 0 }, { 8, 1 }, { 23, 3 }, { 30, 0 }, { 59, 3 } };
    int at = 0;
    for (auto [frame, index] : expected) {
        harness.runFrames(frame - at);
        at = frame;
        EXPECT_EQ(sprite->getDisplayFrame(), frames[index].get()) << "frame " << frame;
    }
    harness.runFrames(1);
    EXPECT_EQ(sprite->getDisplayFrame(), original.get());
    EXPECT_EQ(sprite->getContentSize(), (sk::Size { 30, 30 }));
}

TEST_F(ActionTest, AStoppedMoveRunsAgainToANewEndOnTheSameNode)
{
    // Pooled objects stop their move, aim it elsewhere and run the same action again.
    auto node = sk::Node::create();
    root->addChild(node);
    auto move = sk::MoveTo::create(0.5f, { 100, 0 });
    node->runAction(move);
    harness.runFrames(10);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    move->setEndPosition({ 0, 300 });
    node->setPosition(0, 0);
    node->runAction(move);
    harness.runFrames(30);
    EXPECT_EQ(node->getPosition(), sk::Vec2(0, 300));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    harness.runFrames(5);
    EXPECT_EQ(node->getPosition(), sk::Vec2(0, 300));
}

TEST_F(ActionTest, TargetsLeavingAndActionsEndingMidPassLeaveTheOthersInTheirOrder)
{
    // Five nodes ticking every frame; in one frame the second node leaves (its
    // last reference dropped by an action of the first) and the fourth one's
    // ticking ends. The others tick on, in the order they started, and a node
    // started afterwards ticks after them from the next frame on.
    std::vector<RefPtr<Node>> nodes;
    auto tick = [this](const std::string& name) {
        return sk::RepeatForever::create(sk::Sequence::create({ call(name), sk::DelayTime::create(0) }));
    };
    for (const char* name : { "a", "b", "c", "d", "e" }) {
        nodes.push_back(addNode());
        nodes.back()->runAction(tick(name));
    }
    harness.runFrames(2);
    Node* b = nodes[1].get();
    nodes[0]->runAction(sk::CallFunc::create([&, b] {
        b->removeFromParent();
        nodes[1] = nullptr;
    }));
    nodes[3]->stopAllActions();
    mark();
    harness.runFrames(1);
    auto late = addNode();
    late->runAction(tick("f"));
    harness.runFrames(2);
    const std::vector<std::string> expected = { "a@1", "c@1", "e@1", "a@2", "c@2", "e@2", "f@2", "a@3",
        "c@3", "e@3", "f@3" };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(nodes[3]->getNumberOfRunningActions(), 0u);
}

// Frames longer than the loop's delay: each run's overflow starts the next one, so a
// forever loop of a 0.5 s delay runs six times in ten 0.3 s frames, not five.
TEST(ActionManagerTest, ForeverCarriesOverflowAcrossLongFrames)
{
    const RefPtr<sk::ActionManager> manager = sk::makeRef<sk::ActionManager>();
    const RefPtr<Node> node = Node::create();
    std::vector<int> frames;
    int frame = 0;
    manager->addAction(sk::RepeatForever::create(sk::Sequence::create({ sk::DelayTime::create(0.5f),
                           sk::CallFunc::create([&] { frames.push_back(frame); }) })),
        node);
    for (frame = 1; frame <= 10; ++frame)
        manager->update(0.3f);
    EXPECT_EQ(frames, (std::vector<int> { 2, 4, 5, 7, 9, 10 }));
    manager->forgetTarget(node);
}

// An action started while the actions run (from a call inside one) waits for the next
// frame, whichever node it runs on: its own, one already visited, one still to come or
// a new one. Then it advances exactly as one started between frames.
TEST_F(ActionTest, AnActionStartedDuringThePassFirstAdvancesInTheNextFrame)
{
    auto move = [] { return sk::MoveBy::create(1.0f, { 60, 0 }); };
    auto reference = addNode();
    reference->runAction(move());
    harness.runFrames(1);
    const float oneFrame = reference->getPositionX() - 10;
    ASSERT_GT(oneFrame, 0);

    auto visited = addNode(); // its actions run before the caller's
    visited->runAction(sk::DelayTime::create(5));
    auto caller = addNode();
    auto later = addNode(); // its actions run after the caller's
    later->runAction(sk::DelayTime::create(5));
    RefPtr<Node> fresh = Node::create();
    root->addChild(fresh);
    fresh->setPosition(10, 20);
    caller->runAction(sk::CallFunc::create([&] {
        for (Node* node : { visited.get(), caller.get(), later.get(), fresh.get() })
            node->runAction(move());
    }));
    harness.runFrames(1);
    for (Node* node : { visited.get(), caller.get(), later.get(), fresh.get() })
        EXPECT_FLOAT_EQ(node->getPositionX(), 10) << "moved in the frame it was started";
    harness.runFrames(1);
    for (Node* node : { visited.get(), caller.get(), later.get(), fresh.get() })
        EXPECT_FLOAT_EQ(node->getPositionX() - 10, oneFrame);
}

} // namespace
