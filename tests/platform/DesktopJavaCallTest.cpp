// The desktop host's Java side, through the same PlatformInfo / kvAnalysisForAndroid code path
// the phone uses.
#include "platform/desktop/DesktopJavaCall.h"
#include "online/kvAnalysisForAndroid.h"
#include "platform/PlatformInfo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using Strings = std::vector<std::string>;

class DesktopJavaSide : public testing::Test {
protected:
    void TearDown() override { JavaCall::install(nullptr); }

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
    for (const char* damaged : { "", "not an id\n", "../../etc\n" }) {
        SCOPED_TRACE(damaged);
        std::ofstream(dataDir_.path("desktop_device_id")) << damaged;
        installDesktop();
        const std::string fresh = PlatformInfo::getDeviceID();
        EXPECT_EQ(fresh.size(), 32u);
        installDesktop();
        EXPECT_EQ(PlatformInfo::getDeviceID(), fresh);
    }
}

} // namespace
