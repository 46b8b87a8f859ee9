// PlatformInfo and kvAnalysisForAndroid against a JVM whose activity class lacks every method
// the bridge expects (absent, other signature, not static, throwing) and that has no device-data
// class at all: every call falls back to its default and the game goes on.
#include "tests/jni/TestJvm.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "online/kvAnalysisForAndroid.h"
#include "platform/PlatformInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(MissingJavaSide, EveryCallEndsInItsDefault)
{
    JNIEnv* env = testJniEnv();
    takeJavaCalls();
    sk::test::LogCapture log;

    EXPECT_EQ(PlatformInfo::getDeviceID(), ""); // getDeviceID()I
    EXPECT_EQ(PlatformInfo::getChannel(), ""); // absent
    EXPECT_EQ(PlatformInfo::getVersion(), ""); // throws
    EXPECT_EQ(PlatformInfo::getNetworkState(), -1); // throws
    EXPECT_TRUE(PlatformInfo::isMusicEnabled()); // not static
    PlatformInfo::sendTotalKilled(5); // pushScore(String)
    for (auto call : { PlatformInfo::showFullAd, PlatformInfo::showBannerAd, PlatformInfo::hideBannerAd,
             PlatformInfo::share, PlatformInfo::moregame, PlatformInfo::exitGame,
             PlatformInfo::showKefuDialog, PlatformInfo::showLeaderBoards }) {
        call();
    }
    PlatformInfo::jump2Url(nullptr);
    EXPECT_EQ(kvAnalysisForAndroid::getAccess(), ""); // no such class
    EXPECT_EQ(kvAnalysisForAndroid::getDeviceID(), "");
    const std::vector<std::string> logged = log.lines();

    EXPECT_FALSE(env->ExceptionCheck());
    // Only the two throwing methods ran; every thrown and lookup exception was cleared.
    EXPECT_EQ(takeJavaCalls(), (std::vector<std::string> { "getVersion()", "getNetworkState()" }));
    const std::vector<std::string> expectedLines = {
        "JavaCall: static method com/kelvora/skylark2/Skylark2.getDeviceID()Ljava/lang/String; not found",
        "DeviceID:",
        "JavaCall: static method com/kelvora/skylark2/Skylark2.getChannel()Ljava/lang/String; not found",
        "Channel:",
        "JavaCall: com/kelvora/skylark2/Skylark2.getVersion()Ljava/lang/String; threw an exception",
        "Version:",
    };
    ASSERT_GE(logged.size(), expectedLines.size());
    EXPECT_EQ(std::vector<std::string>(logged.begin(), logged.begin() + expectedLines.size()), expectedLines);
    EXPECT_EQ(logged.back(), "JavaCall: class com/kelvora/DeviceUtil/AnalysisUtil not found");
}

} // namespace

namespace {

// Without the engine's Java sound class every sound call is skipped with one log line each.
TEST(MissingJavaSide, SoundWithoutTheJavaSoundClassIsSilent)
{
    testJvm();
    sk::test::ScratchDir dir;
    dir.writeFile("music/click.mp3", "mp3");
    sk::FileUtils::shared().setResourceRoots({ dir.root() });
    sk::test::LogCapture log;
    sk::AudioEngine& audio = sk::AudioEngine::shared();
    audio.playBackgroundMusic("music/click.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.playEffect("music/click.mp3", false), 0u);
    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(audio.getEffectsVolume(), 0.5f);
    const std::string missing = "JavaCall: class org/skengine/lib/SkSound not found";
    EXPECT_EQ(log.lines(), std::vector<std::string>(4, missing));
    sk::FileUtils::purge();
}

} // namespace
