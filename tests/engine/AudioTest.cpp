/*
 * Tests the shared audio engine through a silent backend that keeps a list of the calls it
 * receives. The fixture installs a new backend before each of its tests and holds a raw pointer to
 * it, so a test drives the engine through the shared interface and then reads the record through
 * the pointer. The engine is process-wide state, so teardown ends it, and the test outside the
 * fixture begins and finishes with its own end() call.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using sk::AudioEngine;
using sk::AudioEvent;
using Kind = AudioEvent::Kind;

class Audio : public testing::Test {
protected:
    void SetUp() override
    {
        auto engine = std::make_unique<sk::SilentAudioEngine>();
        // Taken before the move below, because install() takes over the unique_ptr and leaves
        // `engine` empty.
        silent = engine.get();
        AudioEngine::install(std::move(engine));
    }
    void TearDown() override { AudioEngine::end(); }

    AudioEngine& audio() { return AudioEngine::shared(); }
    sk::SilentAudioEngine* silent = nullptr;
};

TEST_F(Audio, RecordsEveryCallInOrder)
{
    audio().preloadBackgroundMusic("music/bg_start.mp3");
    audio().playBackgroundMusic("music/bg_game.mp3", true);
    audio().preloadEffect("music/click.mp3");
    const unsigned first = audio().playEffect("music/click.mp3");
    const unsigned second = audio().playEffect("music/bomb.mp3", true);
    audio().stopAllEffects();
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    audio().stopBackgroundMusic();

    // Each play gets its own nonzero id, so a caller can use 0 to mean that no effect was started.
    EXPECT_GT(first, 0u);
    EXPECT_NE(first, second);
    const std::vector<AudioEvent> expected = {
        { Kind::PreloadMusic, "music/bg_start.mp3" },
        { Kind::PlayMusic, "music/bg_game.mp3", true },
        { Kind::PreloadEffect, "music/click.mp3" },
        { Kind::PlayEffect, "music/click.mp3", false },
        { Kind::PlayEffect, "music/bomb.mp3", true },
        { Kind::StopAllEffects },
        { Kind::PauseMusic },
        { Kind::ResumeMusic },
        { Kind::StopMusic },
    };
    EXPECT_EQ(silent->events(), expected);
    silent->clearEvents();
    EXPECT_TRUE(silent->events().empty());
}

TEST_F(Audio, MusicStateFollowsPlayPauseResumeStop)
{
    struct Step {
        const char* what;
        std::function<void(AudioEngine&)> call;
        bool playing;
        const char* current;
    };
    // The rows share one engine and run in order, each starting from the state the row above left.
    // "resume" plays again only because "pause" kept the track name; "stop" clears the name, so
    // the last resume has nothing to go back to.
    const Step steps[] = {
        { "resume with nothing paused", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, false, "" },
        { "play looping", [](AudioEngine& a) { a.playBackgroundMusic("music/bg_start.mp3", true); }, true,
            "music/bg_start.mp3" },
        { "pause", [](AudioEngine& a) { a.pauseBackgroundMusic(); }, false, "music/bg_start.mp3" },
        { "pause again", [](AudioEngine& a) { a.pauseBackgroundMusic(); }, false, "music/bg_start.mp3" },
        { "resume", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, true, "music/bg_start.mp3" },
        { "play replaces the track", [](AudioEngine& a) { a.playBackgroundMusic("music/bg_game.mp3"); }, true,
            "music/bg_game.mp3" },
        { "stop", [](AudioEngine& a) { a.stopBackgroundMusic(); }, false, "" },
        { "resume after stop", [](AudioEngine& a) { a.resumeBackgroundMusic(); }, false, "" },
    };
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.call(audio());
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), step.playing);
        EXPECT_EQ(silent->currentMusic(), step.current);
    }
}

TEST_F(Audio, VolumesAreClamped)
{
    // Volumes are held to the range 0 to 1: -1 becomes 0 and 2 becomes 1. These floats are exact,
    // so plain equality is enough.
    const std::pair<float, float> cases[]
        = { { 0.5f, 0.5f }, { -1.0f, 0.0f }, { 2.0f, 1.0f }, { 0.0f, 0.0f } };
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 1.0f);
    for (const auto& [set, expected] : cases) {
        audio().setBackgroundMusicVolume(set);
        audio().setEffectsVolume(set);
        EXPECT_EQ(audio().getBackgroundMusicVolume(), expected) << set;
        EXPECT_EQ(audio().getEffectsVolume(), expected) << set;
    }
}

TEST(AudioBackend, SilentUnlessAnotherIsInstalled)
{
    AudioEngine::end();
    EXPECT_NE(dynamic_cast<sk::SilentAudioEngine*>(&AudioEngine::shared()), nullptr);
    // Leaves one event in the current backend, so the empty list further down shows that
    // install(nullptr) made a new object and didn't keep this one.
    AudioEngine::shared().playEffect("music/click.mp3");
    AudioEngine::install(nullptr);
    auto* fresh = dynamic_cast<sk::SilentAudioEngine*>(&AudioEngine::shared());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->events().empty()) << "install(nullptr) starts a new silent backend";
    AudioEngine::end();
}

} // namespace
