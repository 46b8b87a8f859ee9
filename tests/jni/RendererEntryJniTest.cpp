// The engine renderer's native entries called from Java in a real JVM: the first surface launches
// the one application, later surfaces only restore graphics, pause and resume reach the app.
#include "tests/jni/LaunchedAppTest.h"

#include "engine/base/NotificationCenter.h"
#include "engine/loop/Application.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "online/DownloadManager.h"
#include "persistence/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Observes the foreground notice for the length of each test, so notices_ tells a restored surface
// from a launch: 0 after the first surface, 1 after the second.
class RendererEntryJni : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        sk::NotificationCenter::shared().addObserver(
            this, "event_come_to_foreground", [this] { ++notices_; });
        // Drops what set-up recorded, so that the next take holds just the calls made by the test
        // body.
        takeJavaCalls();
    }

    void TearDown() override
    {
        // The observer's lambda holds this fixture's pointer, so it must be gone before the
        // fixture is destroyed.
        sk::NotificationCenter::shared().removeAllObservers(this);
        LaunchedAppTest::TearDown();
    }

    int notices_ = 0;
};

bool contains(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(RendererEntryJni, FirstSurfaceLaunchesOnceAndLaterSurfacesOnlyRestoreGraphics)
{
    surfaceCreated(720, 1280);
    sk::Application* app = sk::Application::shared();
    ASSERT_NE(app, nullptr);
    sk::Director& director = sk::Director::shared();
    sk::Scene* firstScene = director.getRunningScene();
    EXPECT_NE(firstScene, nullptr);
    EXPECT_EQ(director.getFrameSize(), (sk::Size { 720, 1280 }));
    EXPECT_NEAR(director.getWinSize().width, 758.52f, 0.01f);
    // The stand-in activity says music is off: the launch takes it over.
    EXPECT_TRUE(contains(takeJavaCalls(), "isMusicEnabled()"));
    EXPECT_FALSE(GameManager::sharedGameManager()->getSoundEnable());
    // The launch itself posts no foreground notice; a count here would mean the first surface took
    // the restore path.
    EXPECT_EQ(notices_, 0);

    surfaceCreated(1080, 2340);
    EXPECT_EQ(sk::Application::shared(), app);
    EXPECT_EQ(director.getRunningScene(), firstScene);
    // The 1080 x 2340 surface leaves the frame at the launch's 720 x 1280, so the layout of the
    // running scene still holds.
    EXPECT_EQ(director.getFrameSize(), (sk::Size { 720, 1280 }));
    // The take after the first surface emptied the record, so anything found here was called by
    // the second one.
    EXPECT_EQ(takeJavaCalls(), std::vector<std::string> {}) << "the launch step ran again";
    EXPECT_EQ(notices_, 1);
}

TEST_F(RendererEntryJni, PauseAndResumeStopAndRestartTheFrameLoop)
{
    surfaceCreated(640, 960);
    sk::Director& director = sk::Director::shared();
    call(renderer_, "onPause", "()V");
    EXPECT_FALSE(director.isAnimating());
    call(renderer_, "onResume", "()V");
    EXPECT_TRUE(director.isAnimating());
}

TEST_F(RendererEntryJni, TheFirstSurfaceWiresThePackDownloadIntoTheFrames)
{
    surfaceCreated(640, 960);
    DownloadManager& downloads = *DownloadManager::sharedDownloadManager();
    downloads.download();
    // Without this stop, a download that never began would skip the wait below.
    ASSERT_TRUE(downloads.getIsDownloading());
    // The worker's reports arrive through the display frames; wait by the clock.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (downloads.getIsDownloading() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Drawing goes inside the wait because reports arrive with frames; sleeping alone would
        // run into the 60-second limit.
        drawFrame();
    }
    EXPECT_FALSE(downloads.getIsDownloading());
    // The loop also ends on a download that stopped without success, so completion is checked
    // apart from the idle state.
    EXPECT_TRUE(downloads.isDownloaded());
    downloads.purgeDownloadManager();
}

} // namespace
