/*
 * Turns requests of the game to the phone into static calls on one Java class, named by the
 * constants below, through whichever JavaCall is installed. Where a result is wanted, javaResultOr
 * puts in a default when the call gave nothing or another kind; elsewhere the result is dropped.
 * The home page and the source of the frame size are process-wide settings, read afresh by the
 * calls that use them.
 */
#include "platform/PlatformInfo.h"

#include "engine/base/Log.h"
#include "platform/JavaCall.h"

namespace {

constexpr const char* kPackagePath = "com/kelvora/skylark2";
constexpr const char* kClassName = "Skylark2";
constexpr const char* kDefaultHomePage = "https://www.kelvora.com/";
// Frames taller than this keep their banner when a screen asks to hide it.
constexpr float kTallScreenRatio = 1.625f;

// Function-local static, built on first use, so it can be set or read even while other globals are
// still being constructed.
std::string& homePageSetting()
{
    static std::string url = kDefaultHomePage;
    return url;
}

std::function<PlatformInfo::FrameSize()>& frameSizeProvider()
{
    static std::function<PlatformInfo::FrameSize()> provider;
    return provider;
}

std::optional<JavaValue> callActivity(const char* name, const char* signature, const JavaValue& argument = {})
{
    const std::string classPath = std::string(kPackagePath) + "/" + kClassName;
    return JavaCall::shared().callStatic({ classPath, name, signature }, argument);
}

// The format must hold exactly one %s, which takes the value; a missing method logs and returns an
// empty text.
std::string loggedString(const char* name, const char* logFormat)
{
    std::string value = javaResultOr<std::string>(callActivity(name, "()Ljava/lang/String;"), "");
    sk::log(logFormat, value.c_str());
    return value;
}

} // namespace

std::string PlatformInfo::getDeviceID()
{
    return loggedString("getDeviceID", "DeviceID:%s");
}

std::string PlatformInfo::getChannel()
{
    return loggedString("getChannel", "Channel:%s");
}

std::string PlatformInfo::getVersion()
{
    return loggedString("getVersion", "Version:%s");
}

int PlatformInfo::getNetworkState()
{
    return javaResultOr(callActivity("getNetworkState", "()I"), -1);
}

std::string PlatformInfo::getLanguage()
{
    return "en";
}

void PlatformInfo::jump2Url(const char* url)
{
    // Made a std::string in both cases so the variant holds its string alternative, as the
    // signature demands; null picks the home page setting.
    callActivity("openUrl", "(Ljava/lang/String;)V", std::string(url ? url : homePageSetting()));
}

void PlatformInfo::loadFullAd()
{
}

void PlatformInfo::showFullAd()
{
    callActivity("showFullAd", "()V");
}

void PlatformInfo::showBannerAd()
{
    callActivity("showBannerAd", "()V");
}

void PlatformInfo::hideBannerAd()
{
    const FrameSize frame = frameSizeProvider() ? frameSizeProvider()() : FrameSize {};
    // A 640x1136 frame gives 1.775 and keeps the banner, 640x960 gives 1.5 and hides it. With no
    // provider the size is 0x0, whose ratio is NaN; the comparison is then false and the call is
    // made.
    if (frame.height / frame.width > kTallScreenRatio) return;
    callActivity("hideBannerAd", "()V");
}

void PlatformInfo::sendTotalKilled(int total)
{
    callActivity("pushScore", "(I)V", total);
}

void PlatformInfo::showLeaderBoards()
{
    callActivity("showLeaderBoards", "()V");
}

void PlatformInfo::unlockLevelAchievements(int level)
{
    callActivity("unlockLevelAchievements", "(I)V", level);
}

void PlatformInfo::unlockElfAchievements(int n)
{
    callActivity("unlockElfAchievements", "(I)V", n);
}

void PlatformInfo::incrementKilledAchievements(int kills)
{
    callActivity("incrementKilledAchievements", "(I)V", kills);
}

void PlatformInfo::incrementRoleLevelAchievements(int levels)
{
    callActivity("incrementRoleLevelAchievements", "(I)V", levels);
}

void PlatformInfo::share()
{
    callActivity("share", "()V");
}

void PlatformInfo::shareIOS()
{
}

void PlatformInfo::moregame()
{
    callActivity("moregame", "()V");
}

bool PlatformInfo::isMusicEnabled()
{
    return javaResultOr(callActivity("isMusicEnabled", "()Z"), true);
}

void PlatformInfo::exitGame()
{
    callActivity("exitGame", "()V");
}

void PlatformInfo::showKefuDialog()
{
    callActivity("showKefuDialog", "()V");
}

void PlatformInfo::setFrameSizeProvider(std::function<FrameSize()> provider)
{
    frameSizeProvider() = std::move(provider);
}

void PlatformInfo::setHomePage(std::string url)
{
    homePageSetting() = std::move(url);
}
