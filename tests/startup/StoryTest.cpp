// The story films: skipping scene by scene, the attract film's way back home, and the
// second-map story marking itself shown when it ends.
#include "tests/startup/StartupFixture.h"

#include "persistence/GameManager.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"
#include "ui/startup/HomeLayer.h"
#include "ui/startup/StoryBeginLayer.h"
#include "ui/startup/StoryTransitionLayer.h"

namespace {

// A touch at film frame `touchedAt`, and the frame index the film must show right after the engine
// frame that delivered it.
struct Skip {
    const char* film;
    int touchedAt;
    int playsOnFrom;
};

// Read from the rows, later scenes start at 407, 889 and 1335 in the opening and at 560 and 1410
// in the second film. Rows with two equal numbers expect no skip: the touch fell on one of those
// starts or in the last scene. Frame 0 does skip, to 560.
const Skip kSkips[] = {
    { "opening", 100, 407 },
    { "opening", 406, 407 },
    { "opening", 407, 407 },
    { "opening", 500, 889 },
    { "opening", 889, 889 },
    { "opening", 900, 1335 },
    { "opening", 1335, 1335 },
    { "opening", 1500, 1500 },
    { "second map", 0, 560 },
    { "second map", 559, 560 },
    { "second map", 560, 560 },
    { "second map", 561, 1410 },
    { "second map", 1410, 1410 },
    { "second map", 1600, 1600 },
};

// Any name but "opening" gives the second-map film, so a new row in kSkips must spell its film
// exactly.
sk::RefPtr<BaseLayer> filmScreen(const std::string& film)
{
    if (film == "opening") return StoryBeginLayer::create(false);
    return StoryTransitionLayer::create();
}

class StoryTest : public StartupTest {
protected:
    StoryFilmLayer* story() const { return screenOf<StoryFilmLayer>(); }
    // Goes through story() unchecked, so call it only while a film is on screen.
    sk::ArmatureAnimation* animation() const { return story()->getFilm()->getAnimation(); }
    // Puts the film at `frame` and runs until it has ended (or 10 s).
    void playToTheEndFrom(int frame)
    {
        animation()->gotoAndPlay(frame);
        // The pointer is only compared, not followed, so it may outlive its layer. At 0.4 film
        // frames a frame, 600 frames cover 240: from 1550 that reaches 1790.
        StoryFilmLayer* film = story();
        harness.runUntil([&] { return story() != film; }, 600);
    }
};

TEST_F(StoryTest, ATouchSkipsToTheNextSceneUnlessOnASceneStartOrInTheLast)
{
    for (const Skip& skip : kSkips) {
        SCOPED_TRACE(testing::Message() << skip.film << " touched at " << skip.touchedAt);
        launchInto([&] { return filmScreen(skip.film); });
        // Stops the whole test, since animation() below needs the layer.
        ASSERT_NE(story(), nullptr);
        EXPECT_EQ(animation()->getCurrentMovementID(), "film");
        animation()->gotoAndPlay(skip.touchedAt);
        harness.touchDown({ 320, 480 });
        // The frame that delivered the touch then moved the film on by 0.4 of a frame.
        EXPECT_EQ(animation()->getCurrentFrameIndex(), skip.playsOnFrom);
        harness.touchUp({ 320, 480 });
        EXPECT_NE(story(), nullptr);
    }
}

TEST_F(StoryTest, TouchesClickOnlyWithSoundOn)
{
    for (const bool sound : { true, false }) {
        SCOPED_TRACE(sound);
        launchInto([] { return StoryBeginLayer::create(false); });
        setSound(sound);
        // Drops what was recorded during the launch, so that only the tap's click is counted.
        harness.audio().clearEvents();
        harness.tap({ 100, 100 });
        EXPECT_EQ(effectsPlayed().size(), sound ? 1u : 0u);
    }
}

TEST_F(StoryTest, TheAttractFilmGoesHomeWhenTouchedOrWhenItEnds)
{
    for (const bool touched : { true, false }) {
        SCOPED_TRACE(touched ? "touched" : "played to the end");
        launchInto([] { return StoryBeginLayer::create(true); });
        if (touched)
            harness.tap({ 320, 480 });
        else
            playToTheEndFrom(1550);
        EXPECT_NE(screenOf<HomeLayer>(), nullptr);
    }
}

TEST_F(StoryTest, TheOpeningStoryEndsOnTheFirstMap)
{
    launchInto([] { return StoryBeginLayer::create(false); });
    playToTheEndFrom(1550);
    EXPECT_NE(screenOf<SelectLevelLayer>(), nullptr);
}

TEST_F(StoryTest, TheSecondMapStoryIsMarkedShownAndOpensTheSecondMapWhenItEnds)
{
    launchInto([] { return StoryTransitionLayer::create(); });
    installLevelPack();
    // Asks for the shared manager on each call, so it also works after the purge below.
    const auto shown = [] { return GameManager::sharedGameManager()->isStoryTransitionShown(); };
    harness.runSeconds(1);
    EXPECT_FALSE(shown());
    // 60 frames move the film on by 24, enough to run from 1690 past its end.
    animation()->gotoAndPlay(1690);
    EXPECT_TRUE(harness.runUntil(shown, 60));
    EXPECT_NE(screenOf<SelectLevelLayer2>(), nullptr);
    // Saved at once: a new profile read from the store agrees.
    GameManager::sharedGameManager()->purgeGameManager();
    EXPECT_TRUE(shown());
}

} // namespace
