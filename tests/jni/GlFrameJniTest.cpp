// The phone's drawing through the real JVM: the test thread plays the Java renderer's rendering
// thread with an EGL context of its own current, calls the init and frame entries through the
// Java classes and reads the frame back with glReadPixels. A new context after a loss is restored
// by the next init call and draws the same screen.
#include "tests/jni/LaunchedAppTest.h"

#include "android/jni/SurfaceRenderer.h"
#include "engine/loop/Director.h"
#include "engine/render/EglPbufferContext.h"
#include "engine/render/PixelRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/PictureCompare.h"
#include "ui/startup/Preload.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr sk::Size kSurface { 720, 1280 };

class GlFrameJni : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        context_ = sk::EglPbufferContext::create(kSurface);
        if (!context_) GTEST_SKIP() << "no EGL display or OpenGL ES 2.0 context on this machine";
    }

    void TearDown() override
    {
        surfaceFrameLoop().setRenderer(nullptr);
        LaunchedAppTest::TearDown();
    }

    // Display frames until the game has drawn `frames` more of its own (the first display frame
    // only starts the clock); false after two seconds of real time.
    bool drawUntilStepped(uint64_t frames)
    {
        const uint64_t wanted = sk::Director::shared().getTotalFrames() + frames;
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (sk::Director::shared().getTotalFrames() < wanted) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            drawFrame();
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // The surface as GL holds it, top row first.
    static Picture readSurface()
    {
        const int w = static_cast<int>(kSurface.width);
        const int h = static_cast<int>(kSurface.height);
        Picture picture { w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4)) };
        std::vector<uint8_t> rows(picture.rgba.size());
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        const auto row = static_cast<size_t>(w) * 4;
        for (size_t y = 0; y < static_cast<size_t>(h); ++y)
            std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row), row,
                picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
        return picture;
    }

    // The running scene as the library's software renderer draws it.
    static Picture drawnInSoftware()
    {
        sk::PixelRenderer software(kSurface);
        sk::Director& director = sk::Director::shared();
        software.drawFrame(*director.getRunningScene(), director.getDesignToFrameTransform());
        return pictureOf(software);
    }

    static bool showsSplash()
    {
        sk::Scene* scene = sk::Director::shared().getRunningScene();
        if (!scene) return false;
        for (const sk::RefPtr<sk::Node>& child : scene->getChildren())
            if (dynamic_cast<Preload*>(child.get())) return true;
        return false;
    }

    std::unique_ptr<sk::EglPbufferContext> context_;
};

TEST_F(GlFrameJni, InitAndFrameEntriesDrawTheSplashOnTheCurrentContext)
{
    surfaceCreated(static_cast<int>(kSurface.width), static_cast<int>(kSurface.height));
    ASSERT_NE(surfaceFrameLoop().getRenderer(), nullptr) << "nativeInit attached no renderer";
    ASSERT_TRUE(drawUntilStepped(1));
    ASSERT_TRUE(showsSplash());
    EXPECT_TRUE(picturesAgree(readSurface(), drawnInSoftware(), "jni-splash"));
}

TEST_F(GlFrameJni, ANewContextAfterALossIsRestoredByTheNextInit)
{
    surfaceCreated(static_cast<int>(kSurface.width), static_cast<int>(kSurface.height));
    ASSERT_TRUE(drawUntilStepped(1));
    sk::Scene* scene = sk::Director::shared().getRunningScene();

    context_.reset(); // the phone took the context away
    context_ = sk::EglPbufferContext::create(kSurface);
    ASSERT_NE(context_, nullptr);
    surfaceCreated(static_cast<int>(kSurface.width), static_cast<int>(kSurface.height));
    EXPECT_EQ(sk::Director::shared().getRunningScene(), scene) << "the game started over";
    ASSERT_TRUE(drawUntilStepped(1));
    ASSERT_TRUE(showsSplash());
    EXPECT_TRUE(picturesAgree(readSurface(), drawnInSoftware(), "jni-splash-restored"));
}

} // namespace
