// Background and foreground steps: the frame loop and the music stop and start again.
#include "tests/app/AppFixture.h"

#include "engine/loop/Application.h"

namespace {

using Kind = sk::AudioEvent::Kind;

TEST_F(AppTest, BackgroundStopsFramesAndPausesMusicForegroundResumesBoth)
{
    launch();
    sk::Application& app = *sk::Application::shared();
    // Music has to be playing before the background step, or there would be nothing to pause and
    // resume.
    harness.audio().playBackgroundMusic("music/bg_start.mp3", true);
    harness.runFrames(2);
    const uint64_t frames = harness.director().getTotalFrames();

    app.enterBackground();
    harness.runFrames(30);
    EXPECT_FALSE(harness.audio().isBackgroundMusicPlaying());
    EXPECT_EQ(harness.director().getTotalFrames(), frames) << "frames ran in the background";

    app.enterForeground();
    // The exact count shows that the 30 frames asked for in the background are not made up later.
    harness.runFrames(3);
    EXPECT_TRUE(harness.audio().isBackgroundMusicPlaying());
    EXPECT_EQ(harness.director().getTotalFrames(), frames + 3);
    EXPECT_EQ(harness.audio().currentMusic(), "music/bg_start.mp3");
}

TEST_F(AppTest, WithNoMusicStartedForegroundStartsNone)
{
    launch({ 640, 960 }, false);
    sk::Application& app = *sk::Application::shared();
    app.enterBackground();
    app.enterForeground();
    EXPECT_FALSE(harness.audio().isBackgroundMusicPlaying());
    // The event list also reveals a track that was started and stopped again, which the playing
    // flag alone would miss.
    for (const sk::AudioEvent& event : harness.audio().events())
        EXPECT_NE(event.kind, Kind::PlayMusic);
}

} // namespace
