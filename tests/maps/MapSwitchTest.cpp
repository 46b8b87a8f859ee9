// The way to the second map: the switch both ways, and the level-pack download the first map
// offers, runs and shows (against the pack bundled with the build and a refused server).
#include "tests/maps/MapFixture.h"

#include "content/LevelManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "online/DownloadManager.h"
#include "online/OnlineSettings.h"
#include "persistence/GameManager.h"
#include "tests/support/RefusingPort.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"
#include "ui/screens/GameConfirmLayer.h"

namespace {

DownloadManager& downloads()
{
    return *DownloadManager::sharedDownloadManager();
}

class MapSwitchTest : public MapTest {
protected:
    MapSwitchTest() { profile().addLoginCount(1); } // no daily reward in the way

    ~MapSwitchTest() override
    {
        // The setting is reached through static calls and not held by the fixture, so an address
        // set by one test would otherwise reach the next.
        OnlineSettings::setOverride(OnlineSettings::Setting::ContentUrl, std::nullopt);
    }

    SelectLevelLayer* openFirstMap()
    {
        SelectLevelLayer* map = open<SelectLevelLayer>();
        // Runs on beyond the two frames of showScreen, so that a dialog offered on entry is up
        // when the test reads it.
        harness.runSeconds(0.6f);
        return map;
    }
    // False when no map of this type is running within the given frames. The check looks at the
    // running scene each time, as the switch replaces it.
    template <class Map> bool runUntilShown(int frames = 120)
    {
        return harness.runUntil([this] { return dynamic_cast<Map*>(runningMap()) != nullptr; }, frames);
    }
    // The download runs on its own thread: wait for its end by the clock, then for the map.
    template <class Map> bool runUntilDownloadedAndShown()
    {
        // The frame limit starts counting only once the download has ended, so a slow worker can't
        // use it up. A download that doesn't end in time gives false without waiting for the map.
        return harness.runUntilWithin([] { return !downloads().getIsDownloading(); }) && runUntilShown<Map>();
    }
    // Looked up in the running map on each call, so it must not be used once the second map has
    // taken over from the first.
    sk::Widget* panel() const { return mapWidget("Panel_download"); }
    std::string percentShown() const
    {
        return static_cast<sk::Label*>(panel()->seekWidgetByName("Label_download"))->getStringValue();
    }
    // Expected texts come from the game's own table, so rewording a message doesn't break these
    // tests.
    std::string tr(const char* key) const { return profile().getString(key); }
};

TEST_F(MapSwitchTest, WithThePackTheMapsSwitchBothWays)
{
    installPackFromSources();
    setProgress(3);
    openFirstMap();
    tapMapWidget("Button_next");
    harness.runSeconds(0.2f);
    EXPECT_NE(dynamic_cast<SelectLevelLayer*>(runningMap()), nullptr) << "still zooming";
    ASSERT_TRUE(runUntilShown<SelectLevelLayer2>());
    LevelMapLayer* second = runningMap();
    // The second map comes in at five times its size and shrinks to normal within the half second
    // below. The taps wait for that, since they aim at where the widgets stand.
    EXPECT_FLOAT_EQ(second->getScale(), 5.0f);
    harness.runSeconds(0.5f);
    EXPECT_FLOAT_EQ(second->getScale(), 1.0f);
    // Below level 31 nothing on the second map is playable.
    EXPECT_FALSE(mapWidget("Image_pointer")->isEnabled());
    // Level 31 is locked at progress 3, so the tap must leave the current level at 1.
    tapMapWidget("Button_level_31");
    EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLevel(), 1);

    tapMapWidget("Button_previous");
    ASSERT_TRUE(runUntilShown<SelectLevelLayer>());
}

TEST_F(MapSwitchTest, TheSecondMapPlaysOnlyUpToTheAvailableLevel)
{
    installPackFromSources();
    setProgress(33, { { 31, 3 }, { 32, 2 } });
    struct Case {
        int tapped;
        bool opens;
    };
    // With 33 available, 32 and 33 are the last playable levels and 34 the first locked one; 35
    // lies further beyond.
    for (const Case c : { Case { 35, false }, Case { 32, true }, Case { 33, true }, Case { 34, false } }) {
        SCOPED_TRACE(c.tapped);
        // None of the tapped levels is 1, so a refused tap shows as an unchanged 1 and a level
        // chosen in the previous case can't be mistaken for this one's.
        LevelManager::sharedLevelManager()->setCurrentLevel(1);
        // A fresh map for each case also drops the confirm layer that the previous tap may have
        // opened, which findNode would otherwise still find.
        ASSERT_NE(open<SelectLevelLayer2>(), nullptr);
        EXPECT_EQ(pictureOf(mapWidget("Button_level_36")), "ui/boss_closed.png");
        EXPECT_EQ(pictureOf(mapWidget("Button_level_31")), "ui/level_unlock.png");
        EXPECT_TRUE(mapWidget("Image_pointer")->isEnabled());
        tapMapWidget("Button_level_" + std::to_string(c.tapped));
        EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLevel(), c.opens ? c.tapped : 1);
        EXPECT_EQ(findNode<GameConfirmLayer>() != nullptr, c.opens);
    }
}

// Whether the widget's centre is on the screen as the map opened, without scrolling.
bool onScreen(const sk::Widget* widget)
{
    const sk::Size size = widget->getContentSize();
    const sk::Vec2 at = widget->convertToWorldSpace({ size.width / 2, size.height / 2 });
    // Tests the centre against a screen of 640 by 960 points. A centre right on the edge counts as
    // off screen, while a widget partly cut off still passes.
    return at.y > 0 && at.y < 960 && at.x > 0 && at.x < 640;
}

TEST_F(MapSwitchTest, TheSecondMapOpensWhereItsFirstLevelIs)
{
    installPackFromSources();
    // Two levels below the second map's first one, and that level itself: the opening position
    // must be right whether or not anything here is playable.
    for (int available : { 3, 30, 31 }) {
        SCOPED_TRACE(available);
        setProgress(available);
        ASSERT_NE(open<SelectLevelLayer2>(), nullptr);
        harness.runSeconds(0.1f);
        EXPECT_TRUE(onScreen(mapWidget("Button_level_31")));
        EXPECT_TRUE(onScreen(mapWidget("Button_previous")));
    }
}

struct Gates {
    // Total over all levels, dealt out by the test at up to three per level.
    int stars;
    const char* gate4; // its count while closed, "" once open
    const char* gate5;
};

TEST_F(MapSwitchTest, TheSecondMapsBonusGatesFollowTheTotalStars)
{
    installPackFromSources();
    // The gates need 99 and 111 stars. 98 is one short of the first, 99 opens it exactly, and 126
    // is three stars on each of 42 levels.
    for (const Gates c :
        { Gates { 98, "98/99", "98/111" }, Gates { 99, "", "99/111" }, Gates { 126, "", "" } }) {
        SCOPED_TRACE(c.stars);
        std::map<int, int> stars;
        // Fills levels from 1 with three stars and gives the rest to the last: 98 becomes 32
        // levels with 3 and level 33 with 2.
        for (int level = 1, left = c.stars; left > 0; ++level, left -= 3)
            stars[level] = std::min(3, left);
        // Earlier counts aren't cleared, so the cases must run from fewer stars to more. From 98
        // to 99 only level 33 changes, from 2 to 3.
        setProgress(42, stars);
        ASSERT_NE(open<SelectLevelLayer2>(), nullptr);
        for (const auto& [name, label] :
            { std::pair { "Button_bonus_4", c.gate4 }, { "Button_bonus_5", c.gate5 } }) {
            sk::Widget* gate = mapWidget(name);
            const bool isOpen = std::string(label).empty();
            const auto* count
                = static_cast<sk::BitmapLabel*>(gate->seekWidgetByName("BitmapLabel_lockstarCount"));
            // An open gate keeps its lock widgets but hides them, so visibility is checked and the
            // count is read only while the gate is closed.
            EXPECT_EQ(count->isVisible(), !isOpen) << name;
            if (!isOpen) {
                EXPECT_EQ(count->getStringValue(), label) << name;
            }
            EXPECT_EQ(gate->seekWidgetByName("Image_lockstar")->isVisible(), !isOpen) << name;
            EXPECT_EQ(pictureOf(gate), isOpen ? "ui/level_bonus.png" : "ui/bonus_lock.png") << name;
        }
    }
}

TEST_F(MapSwitchTest, WithoutThePackNextOffersTheDownloadWhichThenSwitches)
{
    setProgress(3);
    SelectLevelLayer* first = openFirstMap();
    EXPECT_FALSE(panel()->isEnabled());
    tapMapWidget("Button_next");
    // The map remembers that the player asked for the second map; this sets the case apart from
    // the offer made on entry, after which the map stays.
    EXPECT_TRUE(first->isNextMapRequested());
    EXPECT_EQ(dialogText(), tr("needdownload"));
    // Not confirmDialog, whose extra half second could let the download finish and the panel go
    // before the next check.
    tapWidget("Button_ok");
    EXPECT_TRUE(panel()->isEnabled()); // the worker's reports arrive in later frames
    // The bundled pack is installed, then the map goes on to the second map by itself.
    ASSERT_TRUE(runUntilDownloadedAndShown<SelectLevelLayer2>());
    EXPECT_TRUE(downloads().isDownloaded());
    EXPECT_NE(mapWidget("Button_previous"), nullptr);
}

TEST_F(MapSwitchTest, ADownloadFromTheEntryOfferStaysOnTheFirstMap)
{
    // At level 25 the first map offers the pack on entry, without a tap on Next.
    setProgress(25);
    openFirstMap();
    EXPECT_EQ(dialogText(), tr("needdownload"));
    tapWidget("Button_ok");
    // The worker may already have reported within the tap's frame: only the end is certain.
    EXPECT_TRUE(panel()->isEnabled());
    ASSERT_TRUE(harness.runUntilWithin([] { return !downloads().getIsDownloading(); }));
    // The label keeps its last value after the panel is disabled, so the final report can still be
    // read.
    EXPECT_EQ(percentShown(), "100%");
    EXPECT_TRUE(downloads().isDownloaded());
    EXPECT_FALSE(panel()->isEnabled());
    EXPECT_NE(dynamic_cast<SelectLevelLayer*>(runningMap()), nullptr);
}

TEST_F(MapSwitchTest, ARefusedServerShowsTheNetworkErrorAndHidesThePanel)
{
    sk::test::RefusingPort refusing;
    // Set before the download starts. The refusing port lives until the test's end, so the address
    // stays refused throughout.
    OnlineSettings::setContentUrl(refusing.url());
    setProgress(3);
    openFirstMap();
    tapMapWidget("Button_next");
    confirmDialog();
    ASSERT_TRUE(harness.runUntilWithin([] { return !downloads().getIsDownloading(); }));
    // The download can count as over before the map has been handed the error, since reports are
    // delivered with the frames.
    harness.runFrames(1);
    EXPECT_EQ(dialogText(), tr("downloadunkownerror"));
    EXPECT_FALSE(panel()->isEnabled());
    EXPECT_FALSE(downloads().isDownloaded());
    // Asking again offers the download again.
    confirmDialog();
    tapMapWidget("Button_next");
    EXPECT_EQ(dialogText(), tr("needdownload"));
}

TEST_F(MapSwitchTest, WithoutANetworkNothingStarts)
{
    // Works after the launch because the phone reads this member at each getAccess call.
    networkAccess = "UNKNOWN";
    setProgress(3);
    openFirstMap();
    tapMapWidget("Button_next");
    confirmDialog();
    EXPECT_EQ(dialogText(), tr("downloadnonet"));
    EXPECT_FALSE(downloads().getIsDownloading());
    EXPECT_FALSE(panel()->isEnabled());
}

TEST_F(MapSwitchTest, NextDuringADownloadSaysOneIsRunning)
{
    setProgress(3);
    openFirstMap();
    // Only the flag is set and no worker runs, so the answer depends on the flag alone.
    downloads().setIsDownloading(true);
    tapMapWidget("Button_next");
    EXPECT_EQ(dialogText(), tr("downloading"));
    // No worker will clear the flag, and the fixture's destructor waits for it before it takes the
    // game down.
    downloads().setIsDownloading(false);
}

TEST_F(MapSwitchTest, TheMapShowsAResumedDownloadAndEveryEnd)
{
    setProgress(3);
    // Set before the map opens, because the map looks for a running download on entry.
    downloads().setIsDownloading(true);
    SelectLevelLayer* first = openFirstMap();
    EXPECT_TRUE(panel()->isEnabled()) << "a running download is shown again on entry";
    EXPECT_EQ(percentShown(), "0%");

    struct Progress {
        int reported;
        const char* shown;
    };
    // Reports outside 0 to 100 must leave the display alone: after 57, both 101 and -1 still show
    // "57%". The limits 100 and 0 themselves are accepted, and ending on 0 sets up the bar check
    // below.
    for (const Progress p : { Progress { 57, "57%" }, Progress { 101, "57%" }, Progress { -1, "57%" },
             Progress { 100, "100%" }, Progress { 0, "0%" } }) {
        first->onProgress(p.reported);
        EXPECT_EQ(percentShown(), p.shown) << p.reported;
    }
    EXPECT_EQ(
        static_cast<sk::ProgressBar*>(panel()->seekWidgetByName("ProgressBar_download"))->getPercent(), 0);

    struct Failure {
        AssetsManager320::ErrorCode code;
        const char* key;
    };
    // A network failure shows the text for an unknown error; the other three codes have texts of
    // their own.
    for (const Failure f : { Failure { AssetsManager320::ErrorCode::CreateFile, "downloadcreatefile" },
             Failure { AssetsManager320::ErrorCode::Network, "downloadunkownerror" },
             Failure { AssetsManager320::ErrorCode::NoNewVersion, "downnonewversion" },
             Failure { AssetsManager320::ErrorCode::Uncompress, "downloaduncompress" } }) {
        SCOPED_TRACE(f.key);
        first->onError(f.code);
        EXPECT_EQ(dialogText(), tr(f.key));
        EXPECT_FALSE(panel()->isEnabled());
        // Closes this message so that the next round reads its own text and not the one before.
        confirmDialog();
    }
    downloads().setIsDownloading(false);
}

} // namespace
