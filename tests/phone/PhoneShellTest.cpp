// The phone build's library driven as the phone's Java shell drives it, in a real JVM: the
// shell hands over an APK-shaped archive (the source tree's assets/ are not reachable) and its
// files folder, creates the surface, renders frames and forwards touches. The splash gives way
// to the home screen, whose tune the Java sound class is asked to loop; a tap (and taps through
// the opening story of a first start) reach the first map, each click sent to Java too.
#include "tests/jni/TestJvm.h"

#include "app/RendererEntry.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PixelRenderer.h"
#include "engine/scene/Scene.h"
#include "persistence/GameManager.h"
#include "tests/support/ScratchDir.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/startup/HomeLayer.h"
#include "ui/startup/Preload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

jobject newGlobalObject(const char* className)
{
    JNIEnv* env = testJniEnv();
    jclass type = env->FindClass(className);
    if (!type) return nullptr;
    jobject local = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    env->DeleteLocalRef(type);
    return global;
}

bool contains(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class PhoneShell : public testing::Test {
protected:
    void SetUp() override
    {
        testJvm();
        apk_ = dir_.path("base.apk");
        std::filesystem::copy_file(SKYLARK_ASSETS_ARCHIVE, apk_);
        handOverFiles(apk_, dir_.path("files"));
        renderer_ = newGlobalObject("org/skengine/lib/SkRenderer");
        view_ = newGlobalObject("org/skengine/lib/SkGLSurfaceView");
        ASSERT_TRUE(renderer_ && view_);
        takeJavaCalls();
    }

    void TearDown() override
    {
        sk::Director::shared().setRenderer(nullptr);
        destroyApplication();
        JNIEnv* env = testJniEnv();
        env->DeleteGlobalRef(renderer_);
        env->DeleteGlobalRef(view_);
        GameManager::sharedGameManager()->purgeGameManager();
        sk::Director::purge();
        sk::FileUtils::purge();
    }

    static void handOverFiles(const std::string& apk, const std::string& filesDir)
    {
        JNIEnv* env = testJniEnv();
        jclass engine = env->FindClass("org/skengine/lib/SkEngine");
        ASSERT_NE(engine, nullptr);
        jmethodID handOver
            = env->GetStaticMethodID(engine, "handOverFiles", "(Ljava/lang/String;Ljava/lang/String;)V");
        jstring apkText = env->NewStringUTF(apk.c_str());
        jstring filesText = env->NewStringUTF(filesDir.c_str());
        env->CallStaticVoidMethod(engine, handOver, apkText, filesText);
        env->DeleteLocalRef(apkText);
        env->DeleteLocalRef(filesText);
        env->DeleteLocalRef(engine);
        EXPECT_FALSE(env->ExceptionCheck());
    }

    template <typename... Args> void call(jobject target, const char* method, const char* signature, Args... args)
    {
        JNIEnv* env = testJniEnv();
        jclass type = env->GetObjectClass(target);
        jmethodID id = env->GetMethodID(type, method, signature);
        env->DeleteLocalRef(type);
        ASSERT_NE(id, nullptr) << method;
        env->CallVoidMethod(target, id, args...);
        ASSERT_FALSE(env->ExceptionCheck()) << method;
    }

    void drawFrame() { call(renderer_, "onDrawFrame", "()V"); }
    // A finger down and up at a design point of the 640 x 960 frame (frame y runs down).
    void tap(float x, float y)
    {
        call(view_, "onPointerDown", "(IFF)V", 0, x, 960 - y);
        drawFrame();
        call(view_, "onPointerUp", "(IFF)V", 0, x, 960 - y);
        drawFrame();
    }

    template <class T> T* screenOf() const
    {
        sk::Scene* scene = sk::Director::shared().getRunningScene();
        if (!scene) return nullptr;
        for (const sk::RefPtr<sk::Node>& child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        return nullptr;
    }

    // Renders display frames until `done` holds, `between` running after each; false after
    // `limit` of wall-clock time.
    bool drawUntil(const std::function<bool()>& done, std::chrono::seconds limit,
        const std::function<void()>& between = [] {})
    {
        const auto end = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > end) return false;
            drawFrame();
            between();
        }
        return true;
    }

    sk::test::ScratchDir dir_;
    std::string apk_;
    jobject renderer_ = nullptr;
    jobject view_ = nullptr;
};

TEST_F(PhoneShell, SplashHomeAndTapsToTheMapFromTheArchive)
{
    call(renderer_, "onSurfaceCreated", "(II)V", 640, 960);
    // The drawing the surface gets: frames land in memory and are read back from there.
    sk::PixelRenderer frame({ 640, 960 });
    sk::Director::shared().setRenderer(&frame);
    EXPECT_EQ(sk::FileUtils::shared().resourceRoots(), std::vector<std::string> { apk_ + "/assets" });

    ASSERT_TRUE(drawUntil([&] { return screenOf<Preload>() != nullptr; }, std::chrono::seconds(10)));
    ASSERT_TRUE(drawUntil([&] { return screenOf<HomeLayer>() != nullptr; }, std::chrono::seconds(60)));
    // Let the home screen settle on screen, then read the frame back.
    const auto settle = Clock::now() + std::chrono::seconds(1);
    drawUntil([&] { return Clock::now() > settle; }, std::chrono::seconds(5));
    ASSERT_TRUE(frame.saveScreenshot(SKYLARK_PICTURE_DIR "/phone-home.png"));
    std::set<uint32_t> colours;
    for (int y = 0; y < 960; y += 8) {
        for (int x = 0; x < 640; x += 8) {
            const sk::Color4B c = frame.pixelAt(x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    }
    EXPECT_GT(colours.size(), 50u) << "the home screen drew next to nothing";
    EXPECT_TRUE(contains(takeJavaCalls(), "playMusicLooping(" + apk_ + "/assets/" + HomeLayer::kMusic + ")"));

    // A first start: the tap opens the story, whose scenes further taps skip until the map.
    tap(320, 600);
    int frames = 0;
    EXPECT_TRUE(drawUntil([&] { return screenOf<SelectLevelLayer>() != nullptr; }, std::chrono::seconds(120),
        [&] {
            if (++frames % 10 == 0) tap(320, 480);
        }));
    EXPECT_TRUE(contains(takeJavaCalls(), "playEffect(" + apk_ + "/assets/music/click.mp3)"));
}

} // namespace
