// The SDL_mixer backend on SDL's dummy audio driver: real decoding and mixing,
// no sound card needed.
#include "engine/audio/SdlMixerAudioEngine.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A mono 16-bit PCM WAV of `samples` samples of a square wave.
std::string squareWaveWav(uint32_t samples)
{
    std::string wav;
    // Writes the lowest byte first by shifting, so the file comes out little-endian on a host of
    // either byte order.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](uint16_t v) {
        for (int i = 0; i < 2; ++i)
            wav.push_back(char((v >> (8 * i)) & 0xff));
    };
    const uint32_t dataBytes = samples * 2;
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    // Length of the format block that follows, up to and including the bits per sample.
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(22050); // sample rate
    put32(22050 * 2); // byte rate
    put16(2); // block align
    put16(16); // bits per sample
    wav += "data";
    put32(dataBytes);
    // The sign flips every 50 samples. Negative samples are stored as their 16-bit two's
    // complement pattern, so -8000 goes out as 57536.
    for (uint32_t i = 0; i < samples; ++i)
        put16((i / 50) % 2 ? 8000 : uint16_t(-8000));
    return wav;
}

class SdlMixerAudio : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before open(), since SDL picks its audio driver when audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // 44100 samples at 22050 a second make a tone of 2 seconds.
        dir.writeFile("music/tone.wav", squareWaveWav(22050 * 2));
        std::vector<std::string> roots { dir.path() };
        // The mp3 files are looked up under this root; the scratch directory holds only the
        // generated tone.
        if (const char* source = std::getenv("SKYLARK_SOURCE_DIR"))
            roots.push_back(std::string(source) + "/assets");
        sk::FileUtils::shared().setResourceRoots(roots);
        audio = sk::SdlMixerAudioEngine::open();
        ASSERT_TRUE(audio) << "the dummy audio driver must open";
    }
    void TearDown() override
    {
        // The engine goes before the file lookup it was opened with.
        audio.reset();
        sk::FileUtils::purge();
    }

    sk::test::ScratchDir dir;
    std::unique_ptr<sk::SdlMixerAudioEngine> audio;
};

TEST_F(SdlMixerAudio, MusicPausesResumesAndStops)
{
    audio->playBackgroundMusic("music/tone.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudio, TheGamesMp3MusicAndEffectsDecode)
{
    sk::test::LogCapture capture;
    audio->playBackgroundMusic("music/bg_game.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_GT(audio->playEffect("music/click.mp3", false), 0u);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
}

TEST_F(SdlMixerAudio, EffectsGetIdsAndMissingFilesPlayNothing)
{
    // The same file twice: ids belong to the playing, not to the file.
    const unsigned first = audio->playEffect("music/tone.wav", false);
    const unsigned second = audio->playEffect("music/tone.wav", false);
    EXPECT_GT(first, 0u);
    EXPECT_GT(second, 0u);
    EXPECT_NE(first, second);
    audio->stopAllEffects();

    sk::test::LogCapture capture;
    // 0 is the id for "nothing played", which is why real ids are checked to be above 0.
    EXPECT_EQ(audio->playEffect("music/missing.mp3", false), 0u);
    audio->playBackgroundMusic("music/missing.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // One log line for the missing effect and one for the missing music.
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(SdlMixerAudio, VolumesAreClamped)
{
    // Both values lie outside 0 to 1, one on each side, and are read back as the nearer limit.
    audio->setBackgroundMusicVolume(1.5f);
    audio->setEffectsVolume(-0.2f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
}

} // namespace
