// A process with no Java VM at all (no JNI_OnLoad ran): every bridge call finds nothing and
// ends in its default, and the game goes on.
#include "online/kvAnalysisForAndroid.h"
#include "platform/PlatformInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(NoJavaSide, EveryCallEndsInItsDefault)
{
    EXPECT_EQ(PlatformInfo::getDeviceID(), "");
    EXPECT_EQ(PlatformInfo::getChannel(), "");
    EXPECT_EQ(PlatformInfo::getVersion(), "");
    EXPECT_EQ(PlatformInfo::getNetworkState(), -1);
    EXPECT_TRUE(PlatformInfo::isMusicEnabled());
    EXPECT_EQ(PlatformInfo::getLanguage(), "en");
    EXPECT_EQ(kvAnalysisForAndroid::getAccess(), "");
    EXPECT_EQ(kvAnalysisForAndroid::getChannelType(), "");
    for (auto call : { PlatformInfo::showFullAd, PlatformInfo::showBannerAd, PlatformInfo::hideBannerAd,
             PlatformInfo::share, PlatformInfo::moregame, PlatformInfo::exitGame,
             PlatformInfo::showKefuDialog }) {
        call();
    }
    PlatformInfo::sendTotalKilled(9);
    PlatformInfo::jump2Url(nullptr);
}

} // namespace
