// Screens: what every screen's initialisation sets up, replacing the running scene, and the click.
#include "tests/app/ScreenFixture.h"

#include "persistence/GameManager.h"
#include "ui/base/BaseDialogLayer.h"
#include "ui/base/BaseScene.h"

#include <algorithm>
#include <functional>

namespace {

using sk::AudioEvent;
using Kind = sk::AudioEvent::Kind;

bool recorded(const std::vector<AudioEvent>& events, const AudioEvent& wanted)
{
    return std::find(events.begin(), events.end(), wanted) != events.end();
}

TEST_F(ScreenTest, ScreenInitSetsUpItsTouchGroupBackKeyAndClickSound)
{
    // Cleared so that the list compared below holds only what creating the new screen causes.
    harness.audio().clearEvents();
    const sk::RefPtr<CountingScreen> fresh = sk::createWithInit<CountingScreen>();
    ASSERT_TRUE(fresh->getTouchGroup());
    EXPECT_EQ(fresh->getTouchGroup()->getParent(), fresh.get());
    EXPECT_EQ(fresh->getTouchGroup()->getZOrder(), 1);
    EXPECT_FALSE(fresh->isTouchEnabled());
    EXPECT_TRUE(fresh->isKeypadEnabled());
    // Compares the whole list, so order counts and an extra event fails too.
    EXPECT_EQ(harness.audio().events(),
        (std::vector<AudioEvent> { { Kind::StopAllEffects }, { Kind::PreloadEffect, "music/click.mp3" } }));
    // The fresh screen has its keypad enabled but was added to no scene, so the key must reach the
    // fixture's screen, once.
    harness.backKey();
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(ScreenTest, TransitionReplacesTheSceneWithTheNextScreenAlone)
{
    sk::Scene* before = harness.runningScene();
    // A null next screen must leave the running scene in place.
    screen->transition2Layer(nullptr, true);
    EXPECT_EQ(harness.runningScene(), before);

    for (const bool light : { false, true }) {
        const sk::RefPtr<CountingScreen> next = sk::createWithInit<CountingScreen>();
        screen->transition2Layer(next, light);
        // The cast gives null for a scene of another type, and the ASSERT stops before it is used.
        auto* scene = dynamic_cast<BaseScene*>(harness.runningScene());
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(next->getParent(), scene);
        EXPECT_EQ(scene->hasLightBars(), light);
        EXPECT_FALSE(screen->isRunning());
        // The second round thus starts from the screen the first one installed, going from a scene
        // without light bars to one with them.
        screen = next;
    }
}

TEST_F(ScreenTest, ClicksPlayOnlyWhileSoundIsOn)
{
    const sk::RefPtr<BaseDialogLayer> dialog = sk::createWithInit<BaseDialogLayer>("", screen.get());
    ASSERT_TRUE(dialog);
    const std::pair<const char*, std::function<void()>> clickers[] = {
        { "screen", [&] { screen->playClickedEffect(); } },
        { "dialog", [&] { dialog->playClickedEffect(); } },
    };
    for (const auto& [who, click] : clickers) {
        for (const bool sound : { true, false }) {
            // Names the pairing in a failure message, as four combinations share one expectation.
            SCOPED_TRACE(testing::Message() << who << (sound ? " sound on" : " sound off"));
            GameManager::sharedGameManager()->setSoundEnable(sound);
            harness.audio().clearEvents();
            click();
            // With sound off the click must be absent; other events are ignored in both cases.
            EXPECT_EQ(recorded(harness.audio().events(), { Kind::PlayEffect, "music/click.mp3" }), sound);
        }
    }
}

} // namespace
