/*
 * Plays the movements of the "hero" armature in a running scene and checks events, frame index,
 * bone poses, displays and bounds. SetUp loads the XML form, puts the armature under the fixture's
 * root and installs a callback that turns each movement event into a string in a shared list. A
 * test then starts a movement, advances the harness by a number of frames and reads the result.
 * Starting a movement only prepares it; events and completion arrive with the frame steps, so the
 * order of play, run and check matters.
 */
#include "engine/fx/Armature.h"
#include "tests/fx/ArmatureFixture.h"

#include <string>
#include <vector>

namespace {

using sk::Armature;
using sk::MovementEventType;
using sk::RefPtr;
using sk::TweenEasing;

class ArmaturePlay : public ArmatureFixture {
protected:
    void SetUp() override
    {
        // A failed load ends SetUp here, and GoogleTest then skips the test body, so no test runs
        // with a null hero.
        ASSERT_TRUE(loadXml());
        hero = Armature::create("hero");
        root->addChild(hero);
        hero->getAnimation()->setMovementEventCallFunc(
            [this](Armature* armature, MovementEventType type, const std::string& id) {
                EXPECT_EQ(armature, hero.get());
                // Everything that is neither Start nor Complete is recorded as ":loop".
                events.push_back(id
                    + (type == MovementEventType::Start           ? ":start"
                            : type == MovementEventType::Complete ? ":complete"
                                                                  : ":loop"));
            });
    }
    // Goes through hero on each call, so it can't be used once a test has cleared that reference.
    sk::ArmatureAnimation& animation() { return *hero->getAnimation(); }
    sk::Vec2 bodyAt() const { return hero->getBone("body")->getPosition(); }

    RefPtr<Armature> hero;
    std::vector<std::string> events;
};

TEST_F(ArmaturePlay, MovementEventsComeInOrder)
{
    struct Case {
        const char* name;
        const char* movement;
        int loop;
        int frames;
        std::vector<std::string> expected;
    };
    // kOwn leaves looping to the movement's data, while 0 and 1 override it. The frame counts stop
    // between two ends: wave lasts 60 frames, so 70 frames hold one completion, and 130 frames
    // hold loops at 60 and 120 but not a third at 180.
    const std::vector<Case> cases = {
        { "looping", "walk", sk::ArmatureAnimation::kOwn, 25, { "walk:start", "walk:loop", "walk:loop" } },
        { "once", "wave", sk::ArmatureAnimation::kOwn, 70, { "wave:start", "wave:complete" } },
        { "looping played once", "walk", 0, 25, { "walk:start", "walk:complete" } },
        { "once played looping", "wave", 1, 130, { "wave:start", "wave:loop", "wave:loop" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases play on the same hero, so the events of the case before have to go first.
        events.clear();
        animation().play(c.movement, sk::ArmatureAnimation::kOwn, sk::ArmatureAnimation::kOwn, c.loop);
        EXPECT_TRUE(events.empty()) << "events come with the frame step";
        harness.runFrames(c.frames);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(ArmaturePlay, FrameIndexFollowsSpeedScaleAndStretchedDuration)
{
    struct Case {
        float speed;
        int duration;
        int frames;
        int expected;
    };
    // The expected index is frames times speed, scaled by own length over played length: 30 frames
    // at 0.5 give 15, and 30 frames of a 60-frame movement stretched to 120 give 30 * 60 / 120 =
    // 15. The 0.4 case adds up a fraction that float can't hold exactly and must still read 40
    // after 100 steps.
    const Case cases[] = {
        { 1, -1, 6, 6 }, { 0.5f, -1, 30, 15 }, { 0.4f, -1, 100, 40 }, { 2, -1, 10, 20 },
        { 1, 120, 30, 15 }, // 60 frames stretched to 120
        { 1, -1, 90, 60 }, // rests on its last frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.frames << " frames");
        // Set before every play, as the speed would otherwise carry over from the previous case.
        animation().setSpeedScale(c.speed);
        animation().play("wave", -1, c.duration);
        harness.runFrames(c.frames);
        EXPECT_EQ(animation().getCurrentFrameIndex(), c.expected);
    }
}

TEST_F(ArmaturePlay, GotoAndPlayGoesOnFromTheFrame)
{
    animation().play("wave");
    harness.runFrames(10);
    animation().gotoAndPlay(45);
    EXPECT_EQ(animation().getCurrentFrameIndex(), 45);
    // Frame 45 lies halfway between the keys at 30 and 60. The arm turns from 90 to 180 degrees
    // there, so the eased half is added to 90.
    const float sineHalfway = sk::tweenProgress(TweenEasing::SineIn, 0.5f);
    EXPECT_FLOAT_EQ(hero->getBone("arm")->getRotation(), 90 + 90 * sineHalfway) << "posed at once";
    harness.runFrames(5);
    EXPECT_EQ(animation().getCurrentFrameIndex(), 50);

    // Past the end: clamped, and the movement completes in the next step.
    animation().gotoAndPlay(500);
    EXPECT_EQ(animation().getCurrentFrameIndex(), 60);
    // The jump clamps 500 to frame 60 but does not complete the movement; only a frame step does
    // that.
    EXPECT_FALSE(animation().isComplete());
    harness.runFrames(1);
    EXPECT_TRUE(animation().isComplete());
    // One start in spite of two jumps: gotoAndPlay moves within the running movement and doesn't
    // begin a new one.
    EXPECT_EQ(events, (std::vector<std::string> { "wave:start", "wave:complete" }));
}

TEST_F(ArmaturePlay, PauseHoldsTheFrameAndResumeGoesOn)
{
    animation().play("wave");
    harness.runFrames(10);
    animation().pause();
    // Ten frames pass while paused and must not be made up later: the index goes from 10 to 20,
    // not to 30.
    harness.runFrames(10);
    EXPECT_EQ(animation().getCurrentFrameIndex(), 10);
    EXPECT_FALSE(animation().isPlaying());
    animation().resume();
    harness.runFrames(10);
    EXPECT_EQ(animation().getCurrentFrameIndex(), 20);
}

TEST_F(ArmaturePlay, KeysTweenByTheirEasingUnlessPlayReplacesIt)
{
    struct Case {
        const char* name;
        TweenEasing easing;
        int frames;
        float rotation;
    };
    // The first key turns the arm from 0 to 90 degrees over frames 0 to 30. At frame 15 its own
    // Hold still gives 0, while Linear gives half, 45.
    const Case cases[] = {
        { "hold keeps the first key's pose", TweenEasing::Own, 15, 0 },
        { "sine in from the second key", TweenEasing::Own, 45,
            90 + 90 * sk::tweenProgress(TweenEasing::SineIn, 0.5f) },
        { "linear replaces every key's tween", TweenEasing::Linear, 15, 45 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animation().play("wave", -1, -1, -1, c.easing);
        harness.runFrames(c.frames);
        EXPECT_NEAR(hero->getBone("arm")->getRotation(), c.rotation, 0.01);
    }
}

TEST_F(ArmaturePlay, DisplaysSwitchAtKeysAndHideAtMinusOne)
{
    animation().play("wave");
    harness.runFrames(29);
    // Sizes identify the frames of the sheet: 10 x 30 is arm.png and 8 x 8 is hat.png.
    EXPECT_EQ(hero->getBone("arm")->getDisplay()->getContentSize(), sk::Size(10, 30));
    harness.runFrames(1);
    EXPECT_EQ(hero->getBone("arm")->getDisplay()->getContentSize(), sk::Size(8, 8))
        << "hat.png from frame 30";
    // The bone "hat" is not the picture hat.png: the arm bone shows that picture while the hat
    // bone stays at index -1.
    EXPECT_FALSE(hero->getBone("hat")->isShowingDisplay());
}

TEST_F(ArmaturePlay, DurationToBlendsFromTheCurrentPose)
{
    animation().play("walk");
    harness.runFrames(5);
    EXPECT_NEAR(bodyAt().x, 50, 0.01);
    animation().play("fade"); // blends over its own 10 frames into (50, 50)
    harness.runFrames(5);
    EXPECT_NEAR(bodyAt().x, 50, 0.01);
    // Five of ten blend frames done: y is halfway from 0 to 50, and x stays at 50 because both
    // poses share it.
    EXPECT_NEAR(bodyAt().y, 25, 0.01);
    // The movement's own frames don't count during the blend. The index stays at 0 until the ten
    // blend frames are over, so the 50 frames run further down end at index 50.
    EXPECT_EQ(animation().getCurrentFrameIndex(), 0);
    harness.runFrames(5);
    EXPECT_NEAR(bodyAt().y, 50, 0.01);
    harness.runFrames(50);
    EXPECT_EQ(animation().getCurrentFrameIndex(), 50);
    EXPECT_NEAR(hero->getBone("body")->getDisplay()->getOpacity(), 128, 1);
}

TEST_F(ArmaturePlay, ACallbackMayPlayOnOrRemoveTheArmature)
{
    // Replaces the recorder from SetUp, so a start is listed as ":other" in this test.
    animation().setMovementEventCallFunc(
        [this](Armature* armature, MovementEventType type, const std::string& id) {
            events.push_back(id + (type == MovementEventType::Complete ? ":complete" : ":other"));
            if (type != MovementEventType::Complete) return;
            // Playing walk with loop 0 makes it complete after one pass. That second completion
            // takes the other branch and removes the armature.
            if (id == "wave")
                armature->getAnimation()->play("walk", -1, -1, 0);
            else
                armature->removeFromParent();
        });
    animation().play("wave");
    hero = nullptr; // the parent holds the only reference now
    // Covers the 60 frames of wave and one pass of walk. The removal then drops the last reference
    // from inside the armature's own callback, so the running step has to survive that.
    harness.runFrames(75);
    EXPECT_EQ(
        events, (std::vector<std::string> { "wave:other", "wave:complete", "walk:other", "walk:complete" }));
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(ArmaturePlay, BoundingBoxIsTheUnionOfShownDisplaysInTheParentsSpace)
{
    // body 20 x 10 centred on (0, 0); arm 10 x 30 centred on (20, 0); the hat shows nothing.
    struct Case {
        const char* name;
        sk::Vec2 position;
        float scale;
        sk::Rect expected;
    };
    // The union spans x from -10 (body) to 25 (arm, 20 + 5) and y from -15 to 15, which gives 35 x
    // 30. Scaled by 2 and moved to (100, 200) it starts at 100 - 20 = 80 and 200 - 30 = 170 and
    // measures 70 x 60.
    const Case cases[] = {
        { "at the origin", { 0, 0 }, 1, { -10, -15, 35, 30 } },
        { "moved and scaled", { 100, 200 }, 2, { 80, 170, 70, 60 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->setPosition(c.position);
        hero->setScale(c.scale);
        const sk::Rect box = hero->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

} // namespace
