// The desktop host's Java side, through the same PlatformInfo / kvAnalysisForAndroid code path
// the phone uses.
#include "platform/desktop/DesktopJavaCall.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/kvAnalysisForAndroid.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCodec.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace {

using Strings = std::vector<std::string>;

// Runs the platform calls against DesktopJavaCall and checks their answers, their log lines and
// how the generated device id survives restarts and damage. installDesktop() plays the start of a
// run: it puts a new Java side over the same data directory, and the static PlatformInfo and
// kvAnalysisForAndroid calls then go through it. The id is kept both in the desktop_device_id file
// and in the save, so a damaged file can be repaired from the save or from what is left of its own
// text. The save sits in process-wide singletons, which must be dropped before it is read from
// disk again.
class DesktopJavaSide : public testing::Test {
protected:
    // The host keeps its save in the same data directory.
    void SetUp() override
    {
        // The path is set before the save is dropped, so the next use loads from this test's own
        // directory.
        sk::FileUtils::shared().setWritablePath(dataDir_.root());
        dropSave();
    }
    void TearDown() override
    {
        dropSave();
        // The installed side is shared by the whole process and would otherwise stay in place for
        // the next test.
        JavaCall::install(nullptr);
    }
    // As at the end of a run: the next use loads the save from its file again.
    static void dropSave()
    {
        UserDefaultEncrypt::purgeSharedUserDefault();
        sk::UserDefault::purge();
    }
    static void dropProfile()
    {
        // The profile is dropped before the stores it was read from, so the next
        // sharedGameManager() call builds it anew from the file.
        GameManager::sharedGameManager()->purgeGameManager();
        dropSave();
    }

    // An empty id makes the desktop side use the kept id or generate one; any other text is
    // answered as it stands.
    void installDesktop(std::string deviceId = "")
    {
        JavaCall::install(std::make_unique<DesktopJavaCall>(
            DesktopJavaSettings { std::move(deviceId), dataDir_.root(), "720x1280" }));
    }
    Strings takeLogged() { return log_.take(); }

    sk::test::ScratchDir dataDir_;

private:
    sk::test::LogCapture log_;
};

TEST_F(DesktopJavaSide, AnswersTheActivityTableAndLogsTheServicesItSkips)
{
    installDesktop("qa-device");
    // Numbers and flags are turned into text so that one table holds all calls. Operations without
    // a result return "" and are checked by their log line alone.
    const struct {
        const char* name;
        std::function<std::string()> call;
        std::string result;
        Strings logged;
    } operations[] = {
        { "getDeviceID", PlatformInfo::getDeviceID, "qa-device", { "DeviceID:qa-device" } },
        { "getChannel", PlatformInfo::getChannel, "desktop", { "Channel:desktop" } },
        { "getVersion", PlatformInfo::getVersion, "2.0.0", { "Version:2.0.0" } },
        { "getNetworkState", [] { return std::to_string(PlatformInfo::getNetworkState()); }, "1", {} },
        { "isMusicEnabled", [] { return std::string(PlatformInfo::isMusicEnabled() ? "on" : "off"); }, "on",
            {} },
        { "jump2Url",
            [] {
                // A null address opens the default page, as the expected log line shows.
                PlatformInfo::jump2Url(nullptr);
                return std::string();
            },
            "", { "desktop: openUrl(https://www.kelvora.com/)" } },
        { "sendTotalKilled",
            [] {
                PlatformInfo::sendTotalKilled(120);
                return std::string();
            },
            "", { "desktop: pushScore(120)" } },
        { "showBannerAd",
            [] {
                PlatformInfo::showBannerAd();
                return std::string();
            },
            "", { "desktop: showBannerAd" } },
        { "exitGame",
            [] {
                PlatformInfo::exitGame();
                return std::string();
            },
            "", { "desktop: exitGame" } },
        { "showKefuDialog",
            [] {
                PlatformInfo::showKefuDialog();
                return std::string();
            },
            "", { "desktop: showKefuDialog" } },
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(), operation.result);
        // The whole list is compared, so an extra line fails too. Taking the lines must also clear
        // them, or each row would see those of the rows before it.
        EXPECT_EQ(takeLogged(), operation.logged);
    }
}

TEST_F(DesktopJavaSide, AnswersTheDeviceDataTable)
{
    installDesktop("qa-device");
    EXPECT_EQ(kvAnalysisForAndroid::getDeviceID(), "qa-device");
    EXPECT_EQ(kvAnalysisForAndroid::getAccess(), "WIFI"); // a network, so downloads are offered
    EXPECT_EQ(
        kvAnalysisForAndroid::getOperator(), ""); // not "chinamobile": the home screen's own exit dialog
    EXPECT_EQ(kvAnalysisForAndroid::getPackageName(), "com.kelvora.skylark2");
    EXPECT_EQ(kvAnalysisForAndroid::getVersion(), "2.0.0");
    EXPECT_EQ(kvAnalysisForAndroid::getScreenResolution(), "720x1280");
    EXPECT_EQ(kvAnalysisForAndroid::getLanguage(), "en");
}

TEST_F(DesktopJavaSide, UnknownMethodOrSignatureIsMissing)
{
    // Used directly instead of being installed, so the missing result itself is visible and not
    // the default a bridge call would put in its place. The three calls each get a different part
    // wrong: the return type, the method name and the class.
    DesktopJavaCall side({ "qa-device", dataDir_.root() });
    EXPECT_FALSE(side.callStatic({ "com/kelvora/skylark2/Skylark2", "getDeviceID", "()I" }, {}));
    EXPECT_FALSE(side.callStatic({ "com/kelvora/skylark2/Skylark2", "buyCoins", "()V" }, {}));
    EXPECT_FALSE(side.callStatic({ "com/kelvora/Other", "getDeviceID", "()Ljava/lang/String;" }, {}));
}

TEST_F(DesktopJavaSide, GeneratedDeviceIdStaysTheSameAcrossRuns)
{
    installDesktop();
    const std::string first = PlatformInfo::getDeviceID();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(kvAnalysisForAndroid::getDeviceID(), first);

    installDesktop(); // the next run over the same data directory
    EXPECT_EQ(PlatformInfo::getDeviceID(), first);

    installDesktop("given-id"); // --device-id wins and leaves the kept id alone
    EXPECT_EQ(PlatformInfo::getDeviceID(), "given-id");
    installDesktop();
    EXPECT_EQ(PlatformInfo::getDeviceID(), first);
}

TEST_F(DesktopJavaSide, DamagedDeviceIdFileIsReplacedOnce)
{
    // The rounds share one data directory, so a later one may get an earlier id back. The test
    // asks only for a 32-character id that the next run repeats.
    for (const char* damaged : { "", "not an id\n", "../../etc\n" }) {
        SCOPED_TRACE(damaged);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the next run reads it.
        std::ofstream(dataDir_.path("desktop_device_id")) << damaged;
        installDesktop();
        const std::string fresh = PlatformInfo::getDeviceID();
        EXPECT_EQ(fresh.size(), 32u);
        installDesktop();
        EXPECT_EQ(PlatformInfo::getDeviceID(), fresh);
    }
}

TEST_F(DesktopJavaSide, DamagedDeviceIdFileIsRepairedFromTheSave)
{
    installDesktop();
    const std::string id = PlatformInfo::getDeviceID();
    // Profile keys begin with the device id, so these 500 coins can be found again only under the
    // same id. The cases below use them as proof that the save still belongs to the player.
    GameManager::sharedGameManager()->setCoinCount(500);
    dropProfile();
    const std::string file = dataDir_.path("desktop_device_id");
    // With the saved copy in place it wins over the file, even over a well-formed id of 32 zeros.
    // Without it the id has to come from the file's own text: an id followed by "abc" is a run of
    // 35 characters that must give its first 32. The unrepaired row has to stay last, because it
    // leaves a new id behind and later rows would no longer get the old one.
    const struct {
        const char* name;
        std::optional<std::string> text; // nullopt: no file
        bool dropSavedCopy;
        bool repaired;
    } cases[] = {
        { "empty", "", false, true },
        { "zeros", std::string(33, '\0'), false, true },
        { "cut short", id.substr(0, 10), false, true },
        { "missing", std::nullopt, false, true },
        { "another valid id", std::string(32, '0') + "\n", false, true },
        { "line end damaged", id + "\r\n", false, true },
        { "no saved copy, id amid junk", "\xff\xfe#" + id + "\x01junk\n", true, true },
        { "no saved copy, id run into junk", id + "abc\n", true, true },
        { "no saved copy, nothing left", std::string(8, '\0'), true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous round left, which is also all the "missing" case needs.
        std::filesystem::remove(file);
        // Binary mode keeps the bytes as given, so the line end cases and the later comparison
        // with the ".bad" copy do not depend on the platform.
        if (c.text) std::ofstream(file, std::ios::binary) << *c.text;
        if (c.dropSavedCopy) {
            // The copy lies under the hashed form of its logical key. The removal is flushed so
            // that the save file loses it as well.
            sk::UserDefault::shared().removeKey(storedKeyFor("DESKTOP_DEVICE_ID"));
            ASSERT_TRUE(sk::UserDefault::shared().flush());
        }
        installDesktop();
        const std::string now = PlatformInfo::getDeviceID();
        Strings noted;
        // getDeviceID() logs a "DeviceID:" line too, which the prefix leaves out. The first round
        // also takes the lines logged while the id was first generated, so that step must not log
        // a "DesktopDeviceId:" line.
        for (const std::string& line : takeLogged())
            if (line.starts_with("DesktopDeviceId:")) noted.push_back(line);
        EXPECT_EQ(noted.size(), 1u);
        if (c.repaired) {
            EXPECT_EQ(now, id);
            EXPECT_EQ(sk::test::readText(file), id + "\n");
            EXPECT_EQ(GameManager::sharedGameManager()->getCoinCount(), 500);
        } else {
            EXPECT_NE(now, id);
            // This reads the optional text, so a row that expects no repair must have one.
            EXPECT_EQ(sk::test::readText(file + ".bad"), *c.text) << "the damaged file is kept";
            // The coins were stored under the old id, so a profile with a new id starts at the
            // default.
            EXPECT_EQ(GameManager::sharedGameManager()->getCoinCount(), 0);
        }
        dropProfile();
    }
}

} // namespace
