// The phone's drawing through the real JVM: the test thread plays the Java renderer's rendering
// thread with an EGL context of its own current, hands over the APK-shaped archive as the shell
// does, calls the init and frame entries through the Java classes and reads the frame back with
// glReadPixels. A new context after a loss is restored
// by the next init call and draws the same screen.
#include "tests/jni/LaunchedAppTest.h"

#include "android/jni/SurfaceRenderer.h"
#include "engine/loop/Director.h"
#include "engine/render/EglPbufferContext.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PixelRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/ScratchDir.h"
#include "ui/startup/Preload.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr sk::Size kSurface { 720, 1280 };
// Game frames until the splash's film is in view.
constexpr uint64_t kSplashShown = 60;

class GlFrameJni : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        handOverFiles(SKYLARK_ASSETS_ARCHIVE, files_.path("files"));
        context_ = sk::EglPbufferContext::create(kSurface);
        if (!context_) GTEST_SKIP() << "no EGL display or OpenGL ES 2.0 context on this machine";
    }

    void TearDown() override
    {
        surfaceFrameLoop().setRenderer(nullptr);
        LaunchedAppTest::TearDown();
    }

    // Display frames until the game has drawn `frames` more of its own (the first display frame
    // only starts the clock); false after two seconds of real time more than they take.
    bool drawUntilStepped(uint64_t frames)
    {
        const uint64_t wanted = sk::Director::shared().getTotalFrames() + frames;
        const auto deadline = std::chrono::steady_clock::now() + 2s + frames * 17ms;
        while (sk::Director::shared().getTotalFrames() < wanted) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            drawFrame();
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // The surface as GL holds it, top row first.
    static Picture readSurface(sk::Size surface = kSurface)
    {
        const int w = static_cast<int>(surface.width);
        const int h = static_cast<int>(surface.height);
        Picture picture { w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4)) };
        std::vector<uint8_t> rows(picture.rgba.size());
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        const auto row = static_cast<size_t>(w) * 4;
        for (size_t y = 0; y < static_cast<size_t>(h); ++y)
            std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row), row,
                picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
        return picture;
    }

    // The running scene as the library's software renderer draws it, the frame fitted into
    // `surface` as the phone shows it.
    static Picture drawnInSoftware(sk::Size surface = kSurface)
    {
        sk::PixelRenderer software(surface);
        sk::Director& director = sk::Director::shared();
        const sk::Rect shown = sk::letterbox(director.getFrameSize(), surface);
        const float scale = shown.size.width / director.getFrameSize().width;
        const sk::AffineTransform fit = sk::AffineTransform::translation(shown.origin)
            * sk::AffineTransform::scaling(scale, scale) * director.getDesignToFrameTransform();
        software.drawFrame(*director.getRunningScene(), fit);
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

    // The columns [left, right) of `picture`.
    static Picture columns(const Picture& picture, int left, int right)
    {
        Picture part { right - left, picture.height, {} };
        const auto row = static_cast<size_t>(picture.width) * 4;
        for (size_t y = 0; y < static_cast<size_t>(picture.height); ++y) {
            const auto begin = picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * row + size_t(left) * 4);
            part.rgba.insert(part.rgba.end(), begin, begin + static_cast<std::ptrdiff_t>(part.width) * 4);
        }
        return part;
    }

    // Whether a fair share of the picture is drawn (not black): black against black agrees.
    static bool showsSomething(const Picture& picture)
    {
        size_t lit = 0;
        for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
            if (std::max({ picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2] }) > 32) ++lit;
        return lit * 4 > picture.rgba.size() / 4 / 4; // a quarter of the pixels
    }

    sk::test::ScratchDir files_;
    std::unique_ptr<sk::EglPbufferContext> context_;
};

TEST_F(GlFrameJni, InitAndFrameEntriesDrawTheSplashOnTheCurrentContext)
{
    surfaceCreated(static_cast<int>(kSurface.width), static_cast<int>(kSurface.height));
    ASSERT_NE(surfaceFrameLoop().getRenderer(), nullptr) << "nativeInit attached no renderer";
    ASSERT_TRUE(drawUntilStepped(kSplashShown));
    ASSERT_TRUE(showsSplash());
    const Picture drawn = readSurface();
    EXPECT_TRUE(showsSomething(drawn));
    EXPECT_TRUE(picturesAgree(drawn, drawnInSoftware(), "jni-splash"));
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
    ASSERT_TRUE(drawUntilStepped(kSplashShown));
    ASSERT_TRUE(showsSplash());
    const Picture drawn = readSurface();
    EXPECT_TRUE(showsSomething(drawn)) << "the textures came back";
    EXPECT_TRUE(picturesAgree(drawn, drawnInSoftware(), "jni-splash-restored"));
}

// The phone turned while the game was in the background: the new surface is landscape, the
// frame stays the first surface's, shown whole between black bars.
TEST_F(GlFrameJni, ALaterSurfaceOfAnotherShapeShowsTheFrameFittedIn)
{
    surfaceCreated(static_cast<int>(kSurface.width), static_cast<int>(kSurface.height));
    ASSERT_TRUE(drawUntilStepped(1));

    const sk::Size turned { kSurface.height, kSurface.width };
    context_.reset();
    context_ = sk::EglPbufferContext::create(turned);
    ASSERT_NE(context_, nullptr);
    surfaceCreated(static_cast<int>(turned.width), static_cast<int>(turned.height));
    EXPECT_EQ(sk::Director::shared().getFrameSize().width, kSurface.width) << "the frame stays";
    ASSERT_TRUE(drawUntilStepped(kSplashShown));
    ASSERT_TRUE(showsSplash());
    const Picture drawn = readSurface(turned);
    // The software renderer draws past the frame's sides; the surface shows only the frame.
    const sk::Rect shown = sk::letterbox(kSurface, turned);
    const int left = static_cast<int>(shown.origin.x) + 1;
    const int right = static_cast<int>(shown.origin.x + shown.size.width) - 1;
    EXPECT_TRUE(showsSomething(columns(drawn, left, right)));
    EXPECT_TRUE(picturesAgree(
        columns(drawn, left, right), columns(drawnInSoftware(turned), left, right), "jni-splash-turned"));
    EXPECT_FALSE(showsSomething(columns(drawn, 0, left - 1))) << "the bar left of the frame";
    EXPECT_FALSE(showsSomething(columns(drawn, right + 1, static_cast<int>(turned.width))))
        << "the bar right of it";
}

} // namespace
