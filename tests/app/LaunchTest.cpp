// The launch step as the first renderer-entry call runs it, and what later calls leave alone.
#include "tests/app/AppFixture.h"

#include "app/GameApplication.h"
#include "app/RendererEntry.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/loop/Application.h"
#include "online/DownloadManager.h"
#include "persistence/GameManager.h"

#include <cmath>

namespace {

struct Geometry {
    sk::Size frame;
    // The 2:3 size that covers the visible part: 1137.78 points of height need a width of 1137.78
    // * 2 / 3 = 758.52.
    sk::Size design;
    // The points the frame shows when 640 x 960 just fits inside: 720 pixels hold 640 points, so
    // 1280 pixels hold 1280 / 1.125 = 1137.78.
    sk::Size visible;
};

const Geometry kGeometries[] = {
    { { 640, 960 }, { 640, 960 }, { 640, 960 } },
    { { 720, 1280 }, { 758.52f, 1137.78f }, { 640, 1137.78f } },
    { { 1080, 2340 }, { 924.44f, 1386.67f }, { 640, 1386.67f } },
    { { 1280, 720 }, { 1706.67f, 2560 }, { 1706.67f, 960 } },
};

// The tables round to two decimals, so an exact comparison would fail.
void expectNear(sk::Size actual, sk::Size expected)
{
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(AppTest, DesignResolutionCoversTheFrameWithTheBaseAreaVisible)
{
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(testing::Message() << g.frame.width << "x" << g.frame.height);
        launch(g.frame);
        const sk::Director& director = harness.director();
        EXPECT_EQ(director.getFrameSize(), g.frame);
        expectNear(director.getWinSize(), g.design);
        expectNear(director.getVisibleSize(), g.visible);
        EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
        exitApplication();
    }
}

TEST_F(AppTest, FrameWithoutAreaKeepsTheBaseDesign)
{
    // Either side being zero leaves no usable ratio, so each case is tried alone and both
    // together. The function is static and needs no launch.
    for (const sk::Size frame : { sk::Size { 0, 0 }, sk::Size { 0, 960 }, sk::Size { 640, 0 } }) {
        const sk::Size design = GameApplication::designSizeFor(frame);
        EXPECT_EQ(design, (sk::Size { 640, 960 })) << frame.width << "x" << frame.height;
    }
}

TEST_F(AppTest, LanguageFolderComesFirstOnTheSearchPath)
{
    // Set before the launch, to show that the launch puts its folder in front and keeps the
    // entries already there.
    sk::FileUtils::shared().setSearchPaths({ "download" });
    launch();
    EXPECT_EQ(sk::FileUtils::shared().searchPaths(), (std::vector<std::string> { "en", "download" }));
}

TEST_F(AppTest, PlatformMusicSettingOverridesTheStoredSoundSwitch)
{
    for (const bool music : { false, true }) {
        // The stored switch starts as the opposite of the platform's value, so a launch that left
        // it alone would fail in both passes.
        GameManager::sharedGameManager()->setSoundEnable(!music);
        launch({ 640, 960 }, music);
        EXPECT_EQ(GameManager::sharedGameManager()->getSoundEnable(), music);
        exitApplication();
    }
}

TEST_F(AppTest, LaunchRunsAFirstSceneAtFullVolumeAndRecordsTheLaunch)
{
    // Both volumes start away from 1.0, so the values checked below can only come from the launch.
    harness.audio().setBackgroundMusicVolume(0.25f);
    harness.audio().setEffectsVolume(0.25f);
    launch();
    EXPECT_NE(harness.runningScene(), nullptr);
    EXPECT_FLOAT_EQ(harness.audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(harness.audio().getEffectsVolume(), 1.0f);
    EXPECT_TRUE(harness.logContains("\"game_start\""));
}

TEST_F(AppTest, TheLaunchWiresThePackDownloadIntoTheFramesAndTheExitStepUnwiresIt)
{
    launch();
    DownloadManager& downloads = *DownloadManager::sharedDownloadManager();
    downloads.download();
    ASSERT_TRUE(downloads.getIsDownloading());
    // The download ends only while frames run, so a launch that did not connect it to them would
    // time out here.
    ASSERT_TRUE(harness.runUntilWithin([&] { return !downloads.getIsDownloading(); }));
    EXPECT_TRUE(downloads.isDownloaded());

    exitApplication();
    // After the exit step nothing could deliver a report: a download does not start.
    downloads.download();
    EXPECT_FALSE(downloads.getIsDownloading());
    EXPECT_TRUE(harness.logContains("no game-thread queue, update skipped"));
    downloads.purgeDownloadManager();
}

TEST_F(AppTest, LaterRendererEntryCallsKeepTheApplicationAndItsState)
{
    int notices = 0;
    // Registered before the launch although only two notices are expected: the launch itself must
    // not post one.
    sk::NotificationCenter::shared().addObserver(this, "event_come_to_foreground", [&] { ++notices; });
    launch({ 720, 1280 });
    sk::Application* app = sk::Application::shared();
    sk::Scene* scene = harness.runningScene();
    const std::vector<std::string> paths = sk::FileUtils::shared().searchPaths();

    // A different size comes first, then the launch's own; neither call may touch the frame size,
    // and each posts one notice.
    rendererInit(1080, 2340);
    rendererInit(720, 1280);
    EXPECT_EQ(sk::Application::shared(), app);
    EXPECT_EQ(harness.runningScene(), scene);
    EXPECT_EQ(harness.director().getFrameSize(), (sk::Size { 720, 1280 }));
    EXPECT_EQ(sk::FileUtils::shared().searchPaths(), paths);
    EXPECT_EQ(notices, 2);
    // The observer refers to a local counter, so it has to go before the test returns.
    sk::NotificationCenter::shared().removeAllObservers(this);
}

} // namespace
