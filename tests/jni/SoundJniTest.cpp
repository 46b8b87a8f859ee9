// The phone's sound in a real JVM: the library plays through the engine's Java sound class,
// sending the full path of each file, and every call the interface has reaches Java.
#include "tests/jni/TestJvm.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

// Gives each test two real files under a scratch resource root; music and click keep the full
// paths that Java is expected to receive for the relative names.
class SoundJni : public testing::Test {
protected:
    void SetUp() override
    {
        testJvm(); // loading the library installs the Java sound backend
        music = dir.writeFile("music/home.mp3", "mp3");
        click = dir.writeFile("music/click.mp3", "mp3");
        sk::FileUtils::shared().setResourceRoots({ dir.root() });
        // Clears calls left by library loading or an earlier test, since both tests compare the
        // whole record.
        takeJavaCalls();
    }
    // Runs while dir still exists, as members are destroyed after TearDown; the next test sets its
    // own root.
    void TearDown() override { sk::FileUtils::purge(); }

    sk::test::ScratchDir dir;
    std::string music;
    std::string click;
};

TEST_F(SoundJni, MusicAndEffectsReachTheJavaSoundClass)
{
    sk::AudioEngine& audio = sk::AudioEngine::shared();
    audio.preloadBackgroundMusic("music/home.mp3");
    audio.playBackgroundMusic("music/home.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();
    // The loop flag picks the Java method: true above gave playMusicLooping, false here gives
    // playMusic.
    audio.playBackgroundMusic("music/home.mp3", false);
    // 1.5 is above the range and is cut to 1.0, both in the value read back and in the call Java
    // gets.
    audio.setBackgroundMusicVolume(1.5f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

    audio.preloadEffect("music/click.mp3");
    const unsigned first = audio.playEffect("music/click.mp3", false);
    const unsigned second = audio.playEffect("music/click.mp3", true);
    EXPECT_GT(first, 0u);
    // Ids count up by one per started effect, looping or not; 0 is kept for failure.
    EXPECT_EQ(second, first + 1);
    audio.pauseEffect(second);
    audio.resumeEffect(second);
    audio.stopEffect(second);
    audio.stopAllEffects();
    audio.unloadEffect("music/click.mp3");
    audio.setEffectsVolume(0.25f);

    // The id is read from the run rather than written as a constant, because the first id depends
    // on effects played earlier in the process.
    const std::string id = std::to_string(second);
    // The comparison is exact in order and number, so the playing and volume queries above must
    // add no entry of their own.
    EXPECT_EQ(takeJavaCalls(),
        (std::vector<std::string> { "preloadMusic(" + music + ")", "playMusicLooping(" + music + ")",
            "pauseMusic()", "resumeMusic()", "stopMusic()", "playMusic(" + music + ")", "setMusicVolume(1.0)",
            "preloadEffect(" + click + ")", "playEffect(" + click + ")", "playEffectLooping(" + click + ")",
            "pauseEffect(" + id + ")", "resumeEffect(" + id + ")", "stopEffect(" + id + ")",
            "stopAllEffects()", "unloadEffect(" + click + ")", "setEffectsVolume(0.25)" }));
}

TEST_F(SoundJni, AMissingFileIsNotSentAndAnUnknownEffectIsIgnored)
{
    sk::AudioEngine& audio = sk::AudioEngine::shared();
    sk::test::LogCapture log;
    audio.playBackgroundMusic("music/none.mp3", true);
    // A file that cannot be found yields id 0, and passing that 0 on to stopEffect must do
    // nothing.
    EXPECT_EQ(audio.playEffect("music/none.mp3", false), 0u);
    audio.stopEffect(0);
    EXPECT_EQ(takeJavaCalls(), std::vector<std::string> {});
    // The messages carry the relative name as the caller gave it, since no full path was found;
    // the ignored stopEffect logs nothing.
    EXPECT_EQ(log.lines(),
        (std::vector<std::string> {
            "audio: cannot load music music/none.mp3", "audio: cannot load effect music/none.mp3" }));
}

} // namespace
