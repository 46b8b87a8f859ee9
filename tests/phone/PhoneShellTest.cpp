// The phone build's library driven as the phone's Java shell drives it, in a real JVM: the
// shell hands over an APK-shaped archive (the source tree's assets/ are not reachable) and its
// files folder, makes a GL context current as its GL view does, creates the surface, renders
// frames and forwards touches; frames are read back from GL. The splash gives way
// to the home screen, whose tune the Java sound class is asked to loop; a tap (and taps through
// the opening story of a first start) reach the first map, each click sent to Java too.
#include "tests/jni/LaunchedAppTest.h"

#include "android/jni/SurfaceRenderer.h"
#include "app/RendererEntry.h"
#include "engine/io/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/render/EglPbufferContext.h"
#include "engine/render/PngFile.h"
#include "engine/scene/Scene.h"
#include "persistence/GameManager.h"
#include "tests/support/ScratchDir.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/startup/HomeLayer.h"
#include "ui/startup/Preload.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

bool contains(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

constexpr int kWidth = 640;
constexpr int kHeight = 960;

// The current GL surface, top row first.
std::vector<uint8_t> readSurface()
{
    std::vector<uint8_t> rows(size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t> picture(rows.size());
    const size_t row = size_t(kWidth) * 4;
    for (size_t y = 0; y < size_t(kHeight); ++y)
        std::copy_n(rows.begin() + std::ptrdiff_t((kHeight - 1 - y) * row), row,
            picture.begin() + std::ptrdiff_t(y * row));
    return picture;
}

// The launched-app fixture's renderer and view, with the files handed over first.
class PhoneShell : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        apk_ = dir_.path("base.apk");
        std::filesystem::copy_file(SKYLARK_ASSETS_ARCHIVE, apk_);
        handOverFiles(apk_, dir_.path("files"));
        takeJavaCalls();
    }

    void TearDown() override
    {
        surfaceFrameLoop().setRenderer(nullptr);
        LaunchedAppTest::TearDown();
    }

    // A finger down and up at a design point of the 640 x 960 frame (frame y runs down).
    void tap(float x, float y)
    {
        call(view_, "onPointerDown", "(IFF)V", 0, x, kHeight - y);
        drawFrame();
        call(view_, "onPointerUp", "(IFF)V", 0, x, kHeight - y);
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
    bool drawUntil(
        const std::function<bool()>& done, std::chrono::seconds limit,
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
};

TEST_F(PhoneShell, SplashHomeAndTapsToTheMapFromTheArchive)
{
    // The GL view's context, current on the rendering thread before the surface is reported.
    const auto context = sk::EglPbufferContext::create({ float(kWidth), float(kHeight) });
    ASSERT_NE(context, nullptr) << "no EGL display or OpenGL ES 2.0 context on this machine";
    surfaceCreated(kWidth, kHeight);
    ASSERT_NE(surfaceFrameLoop().getRenderer(), nullptr) << "nativeInit attached no renderer";
    EXPECT_EQ(sk::FileUtils::shared().resourceRoots(), std::vector<std::string> { apk_ + "/assets" });

    ASSERT_TRUE(drawUntil([&] { return screenOf<Preload>() != nullptr; }, std::chrono::seconds(10)));
    ASSERT_TRUE(drawUntil([&] { return screenOf<HomeLayer>() != nullptr; }, std::chrono::seconds(60)));
    // Let the home screen settle on screen, then read the frame back.
    const auto settle = Clock::now() + std::chrono::seconds(1);
    drawUntil([&] { return Clock::now() > settle; }, std::chrono::seconds(5));
    const std::vector<uint8_t> home = readSurface();
    ASSERT_TRUE(
        sk::writePng(SKYLARK_PICTURE_DIR "/phone-home.png", kWidth, kHeight, home.data(), kWidth * 4));
    std::set<uint32_t> colours;
    for (size_t i = 0; i < home.size(); i += 4 * 7)
        colours.insert(uint32_t(home[i]) << 16 | uint32_t(home[i + 1]) << 8 | home[i + 2]);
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
