// What crosses the bridge in a real JVM: text outside the Basic Multilingual Plane arrives whole
// in both directions, and a C++ exception inside any native entry stops at the boundary.
#include "tests/jni/LaunchedAppTest.h"

#include "engine/audio/AudioEngine.h"
#include "platform/PlatformInfo.h"
#include "platform/jni/JniJavaCall.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

const JavaMethod kCodePoints { "com/kelvora/test/TextProbe", "codePoints",
    "(Ljava/lang/String;)Ljava/lang/String;" };
const JavaMethod kEmoji { "com/kelvora/test/TextProbe", "emoji", "()Ljava/lang/String;" };

TEST(TextAcrossTheBridge, CharactersOutsideTheBmpArriveWholeBothWays)
{
    testJvm();
    JniJavaCall java;
    // "é😀!", and a 4-byte sequence cut short (each of its bytes reads as U+FFFD).
    EXPECT_EQ(
        javaResultOr<std::string>(java.callStatic(kCodePoints, std::string("\xC3\xA9\xF0\x9F\x98\x80!")), ""),
        "e9 1f600 21");
    EXPECT_EQ(javaResultOr<std::string>(java.callStatic(kCodePoints, std::string("a\xF0\x9F")), ""),
        "61 fffd fffd");
    EXPECT_EQ(javaResultOr<std::string>(java.callStatic(kEmoji, {}), ""), "\xC3\xA9\xF0\x9F\x98\x80!");

    // The same through the platform calls the game makes.
    takeJavaCalls();
    PlatformInfo::jump2Url("https://example.org/\xF0\x9F\x98\x80");
    EXPECT_EQ(takeJavaCalls(), std::vector<std::string> { "openUrl(https://example.org/\xF0\x9F\x98\x80)" });
}

// A Java side whose every call throws, as a failing game step might.
class ThrowingJavaSide : public JavaCall {
public:
    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue&) override
    {
        throw std::runtime_error("no answer for " + method.name);
    }
};

// Music that throws on pause and resume (the background and foreground steps).
class ThrowingMusic : public sk::AudioEngine {
public:
    void preloadBackgroundMusic(const std::string&) override { }
    void playBackgroundMusic(const std::string&, bool) override { }
    void pauseBackgroundMusic() override { throw std::runtime_error("pause"); }
    void resumeBackgroundMusic() override { throw std::runtime_error("resume"); }
    void stopBackgroundMusic() override { }
    bool isBackgroundMusicPlaying() const override { return false; }
    void setBackgroundMusicVolume(float) override { }
    float getBackgroundMusicVolume() const override { return 1; }
    void preloadEffect(const std::string&) override { }
    unsigned playEffect(const std::string&, bool) override { return 1; }
    void stopEffect(unsigned) override { }
    void pauseEffect(unsigned) override { }
    void resumeEffect(unsigned) override { }
    void stopAllEffects() override { }
    void unloadEffect(const std::string&) override { }
    void setEffectsVolume(float) override { }
    float getEffectsVolume() const override { return 1; }
};

class EntryGuardJni : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        JavaCall::install(nullptr);
        LaunchedAppTest::TearDown();
    }

    void completeShare(const char* platform)
    {
        JNIEnv* env = testJniEnv();
        jclass activity = env->FindClass("com/kelvora/skylark2/Skylark2");
        jmethodID complete = env->GetStaticMethodID(activity, "completeShare", "(Ljava/lang/String;)V");
        jstring target = utf8ToJstring(env, platform);
        env->CallStaticVoidMethod(activity, complete, target);
        EXPECT_FALSE(env->ExceptionCheck());
        env->ExceptionClear();
        env->DeleteLocalRef(target);
        env->DeleteLocalRef(activity);
    }
};

TEST_F(EntryGuardJni, AThrowingEntryReturnsToJavaWithOneLogLine)
{
    sk::test::LogCapture log;
    JavaCall::install(std::make_unique<ThrowingJavaSide>());
    sk::AudioEngine::install(std::make_unique<ThrowingMusic>());
    const struct {
        const char* entry;
        std::function<void()> callFromJava;
    } entries[] = {
        // The first to reach the profile builds it, asking the Java side for the device id.
        { "shareSuccess", [this] { completeShare("\xF0\x9F\x98\x80"); } },
        { "nativeInit", [this] { surfaceCreated(640, 960); } },
        { "nativeOnPause", [this] { call(renderer_, "onPause", "()V"); } },
        { "nativeOnResume", [this] { call(renderer_, "onResume", "()V"); } },
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        e.callFromJava();
        std::vector<std::string> lines = log.take();
        // This test has no GL view: the surface's renderer says so before the launch throws.
        std::erase(lines, "nativeInit: no GL context is current, nothing is drawn");
        EXPECT_EQ(lines, std::vector<std::string> { std::string(e.entry) + ": stopped by an exception" });
    }
}

} // namespace
