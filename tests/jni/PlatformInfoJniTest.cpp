// PlatformInfo and kvAnalysisForAndroid against stand-in Java classes in a real JVM.
#include "tests/jni/TestJvm.h"

#include "content/ShareReward.h"
#include "engine/io/FileUtils.h"
#include "online/kvAnalysisForAndroid.h"
#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"
#include "platform/jni/JniJavaCall.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using Strings = std::vector<std::string>;

// Starts each test with an empty record of Java calls and puts back the process-wide PlatformInfo
// settings a test may have changed, so the tests don't depend on their order.
class PlatformInfoJni : public testing::Test {
protected:
    void SetUp() override
    {
        testJvm();
        // Taking the calls also empties the record; the result is dropped because it can only hold
        // calls made before this test.
        takeJavaCalls();
    }
    void TearDown() override
    {
        // The provider is static state and may refer to a test's locals, so it must not outlive
        // the test.
        PlatformInfo::setFrameSizeProvider(nullptr);
        PlatformInfo::setHomePage("https://www.kelvora.com/");
    }

    Strings takeLogged() { return log_.take(); }

private:
    // GoogleTest builds a new fixture for each test, so lines captured in one test never show up
    // in the next.
    sk::test::LogCapture log_;
};

// Lets a bool answer share the string result column of the operations table.
std::string text(bool value)
{
    return value ? "true" : "false";
}

// Wraps a call without an answer so that it fits Operation::call. The empty string it returns
// equals the default of Operation::result, so such rows can leave the result out.
template <class F> std::function<std::string()> none(F call)
{
    return [call] {
        call();
        return std::string();
    };
}

// One row of the operations table: what to call, and the answer, Java calls and log lines it must
// produce. A field left out is still checked: an empty list means that nothing may be called or
// logged.
struct Operation {
    const char* name;
    std::function<std::string()> call;
    // Each call is recorded as the Java method's name with its arguments in brackets, such as
    // "pushScore(1234)" for sendTotalKilled(1234).
    Strings javaCalls;
    std::string result {};
    Strings logged {};
};

TEST_F(PlatformInfoJni, LibraryLoadKeepsTheVm)
{
    // The VM pointer the bridge works with has to be the very one the tests run in.
    EXPECT_EQ(javaVM(), testJvm());
}

// Runs the rows in order against one shared record. Java names can differ from the C++ ones, as
// with jump2Url and openUrl, and the last three rows expect no Java call at all. The accented
// letters in the first address check that text outside ASCII reaches Java unchanged.
TEST_F(PlatformInfoJni, EveryOperationSendsItsCallAndReturnsTheAnswer)
{
    // 960 / 640 is 1.5, below the 1.625 up to which hideBannerAd reaches Java; with a taller frame
    // its row would see no call.
    PlatformInfo::setFrameSizeProvider([] { return PlatformInfo::FrameSize { 640, 960 }; });
    const Operation operations[] = {
        { "getDeviceID", PlatformInfo::getDeviceID, { "getDeviceID()" }, "device-42",
            { "DeviceID:device-42" } },
        { "getChannel", PlatformInfo::getChannel, { "getChannel()" }, "store", { "Channel:store" } },
        { "getVersion", PlatformInfo::getVersion, { "getVersion()" }, "2.0.0-test",
            { "Version:2.0.0-test" } },
        { "getNetworkState", [] { return std::to_string(PlatformInfo::getNetworkState()); },
            { "getNetworkState()" }, "3" },
        { "isMusicEnabled", [] { return text(PlatformInfo::isMusicEnabled()); }, { "isMusicEnabled()" },
            "false" },
        { "jump2Url", none([] { PlatformInfo::jump2Url("https://example.org/über?a=1&b=é"); }),
            { "openUrl(https://example.org/über?a=1&b=é)" } },
        { "jump2Url(nullptr)", none([] { PlatformInfo::jump2Url(nullptr); }),
            { "openUrl(https://www.kelvora.com/)" } },
        { "showFullAd", none(PlatformInfo::showFullAd), { "showFullAd()" } },
        { "showBannerAd", none(PlatformInfo::showBannerAd), { "showBannerAd()" } },
        { "hideBannerAd", none(PlatformInfo::hideBannerAd), { "hideBannerAd()" } },
        { "sendTotalKilled", none([] { PlatformInfo::sendTotalKilled(1234); }), { "pushScore(1234)" } },
        { "showLeaderBoards", none(PlatformInfo::showLeaderBoards), { "showLeaderBoards()" } },
        { "unlockLevelAchievements", none([] { PlatformInfo::unlockLevelAchievements(30); }),
            { "unlockLevelAchievements(30)" } },
        { "unlockElfAchievements", none([] { PlatformInfo::unlockElfAchievements(3); }),
            { "unlockElfAchievements(3)" } },
        { "incrementKilledAchievements", none([] { PlatformInfo::incrementKilledAchievements(57); }),
            { "incrementKilledAchievements(57)" } },
        { "incrementRoleLevelAchievements", none([] { PlatformInfo::incrementRoleLevelAchievements(60); }),
            { "incrementRoleLevelAchievements(60)" } },
        { "share", none(PlatformInfo::share), { "share()" } },
        { "moregame", none(PlatformInfo::moregame), { "moregame()" } },
        { "exitGame", none(PlatformInfo::exitGame), { "exitGame()" } },
        { "showKefuDialog", none(PlatformInfo::showKefuDialog), { "showKefuDialog()" } },
        { "getLanguage", PlatformInfo::getLanguage, {}, "en" },
        { "loadFullAd", none(PlatformInfo::loadFullAd), {} },
        { "shareIOS", none(PlatformInfo::shareIOS), {} },
    };
    for (const Operation& operation : operations) {
        // The rows share the same three checks, so a failure needs the row's name to be traced.
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(), operation.result);
        // Both records are emptied here even when a check fails, so one bad row doesn't spoil the
        // rows after it.
        EXPECT_EQ(takeJavaCalls(), operation.javaCalls);
        EXPECT_EQ(takeLogged(), operation.logged);
    }
}

// A null address opens the home page as it is set at the time of the call, not a fixed one;
// TearDown restores the usual page.
TEST_F(PlatformInfoJni, HomePageIsASetting)
{
    PlatformInfo::setHomePage("https://games.example/");
    PlatformInfo::jump2Url(nullptr);
    EXPECT_EQ(takeJavaCalls(), Strings { "openUrl(https://games.example/)" });
}

TEST_F(PlatformInfoJni, TallFramesKeepTheirBanner)
{
    // The height divided by the width decides. The second case sits right on the limit, 1040 / 640
    // = 1.625, and still hides, which pins the comparison as strict.
    const struct {
        PlatformInfo::FrameSize frame;
        bool hides;
    } cases[] = {
        { { 640, 960 }, true }, // 1.5
        { { 640, 1040 }, true }, // exactly 1.625: only a taller frame keeps the banner
        { { 1080, 1920 }, false }, // 1.78
        { { 1080, 2340 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        // The provider holds a reference to this pass's case, so it is good only until the table
        // goes out of scope; the next pass or TearDown replaces it.
        PlatformInfo::setFrameSizeProvider([&c] { return c.frame; });
        PlatformInfo::hideBannerAd();
        // A banner that stays means that Java isn't called at all.
        EXPECT_EQ(takeJavaCalls(), c.hides ? Strings { "hideBannerAd()" } : Strings {});
    }
}

// A thread started by C++ is unknown to the JVM, so the bridge has to attach it before the call.
// It must also undo that, since a thread that ends while still attached is an error in JNI.
TEST_F(PlatformInfoJni, NativeThreadIsAttachedForTheCallAndDetachedAfter)
{
    // Neither start value can pass by accident: 0 is not the expected 3, and JNI_OK is not the
    // expected JNI_EDETACHED.
    int state = 0;
    jint afterwards = JNI_OK;
    std::thread worker([&] {
        state = PlatformInfo::getNetworkState();
        void* env = nullptr;
        // GetEnv only asks for the state of the current thread and attaches nothing, so it has to
        // run inside the worker.
        afterwards = testJvm()->GetEnv(&env, JNI_VERSION_1_4);
    });
    // Joining first makes both results safe to read here.
    worker.join();
    EXPECT_EQ(state, 3);
    EXPECT_EQ(afterwards, JNI_EDETACHED);

    // The main thread belongs to the JVM and stays attached.
    PlatformInfo::share();
    // Asked after share(), this shows that the bridge detaches only a thread it attached itself.
    void* env = nullptr;
    EXPECT_EQ(testJvm()->GetEnv(&env, JNI_VERSION_1_4), JNI_OK);
    EXPECT_EQ(takeJavaCalls(), (Strings { "getNetworkState()", "share()" }));
}

// The activity's completion calls the native entry, which the JVM resolves by its symbol name.
void completeShareInJava(const char* platform)
{
    JNIEnv* env = testJniEnv();
    jclass activity = env->FindClass("com/kelvora/skylark2/Skylark2");
    jmethodID complete = env->GetStaticMethodID(activity, "completeShare", "(Ljava/lang/String;)V");
    jstring target = env->NewStringUTF(platform);
    env->CallStaticVoidMethod(activity, complete, target);
    // A fatal check leaves only this helper; the calling test goes on to its own checks.
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(target);
    env->DeleteLocalRef(activity);
}

// Goes through the four ways a share can complete, two of them from Java, and expects the same
// reward from each. The second Java pass shows that an earlier share doesn't use up the reward.
TEST_F(PlatformInfoJni, EachCompletedSharePaysItsCoinsAndRaisesTheFlag)
{
    const sk::test::ScratchDir dataDir;
    // Set before the profile is fetched, so that what is written under the writable path lands in
    // the scratch folder.
    sk::FileUtils::shared().setWritablePath(dataDir.root());
    GameManager* profile = GameManager::sharedGameManager();
    ASSERT_NE(profile, nullptr);
    const struct {
        const char* way;
        std::function<void()> complete;
    } shares[] = {
        { "Java entry", [] { completeShareInJava("weixin"); } },
        { "Java entry again", [] { completeShareInJava("weibo"); } },
        { "shareSuccess", [] { PlatformInfo::shareSuccess("weixin"); } },
        { "shareSuccessIOS", [] { PlatformInfo::shareSuccessIOS("weixin"); } },
    };
    for (const auto& share : shares) {
        SCOPED_TRACE(share.way);
        // Without this the flag raised by the previous way would satisfy the check below.
        ShareReward::clearPending();
        // Coins add up over the passes, so each one is measured against its own starting count:
        // after the second pass the total has grown by twice kCoins.
        const int before = profile->getCoinCount();
        share.complete();
        EXPECT_EQ(profile->getCoinCount(), before + ShareReward::kCoins);
        EXPECT_TRUE(ShareReward::isPending());
    }
}

TEST_F(PlatformInfoJni, DeviceDataGettersCallTheirNamesakes)
{
    // The getters take no arguments and return a string, so plain function pointers are enough. A
    // null from Java arrives as an empty string, as the getIMSI row shows.
    const struct {
        std::string (*call)();
        const char* name;
        const char* result;
    } getters[] = {
        { kvAnalysisForAndroid::getDeviceID, "getDeviceID", "AnalysisUtil.getDeviceID" },
        { kvAnalysisForAndroid::getAndroidVersion, "getAndroidVersion", "AnalysisUtil.getAndroidVersion" },
        { kvAnalysisForAndroid::getPhoneModel, "getPhoneModel", "AnalysisUtil.getPhoneModel" },
        { kvAnalysisForAndroid::getOperator, "getOperator", "AnalysisUtil.getOperator" },
        { kvAnalysisForAndroid::getAccess, "getAccess", "AnalysisUtil.getAccess" },
        { kvAnalysisForAndroid::getCountry, "getCountry", "AnalysisUtil.getCountry" },
        { kvAnalysisForAndroid::getTimeZone, "getTimeZone", "AnalysisUtil.getTimeZone" },
        { kvAnalysisForAndroid::getLanguage, "getLanguage", "AnalysisUtil.getLanguage" },
        { kvAnalysisForAndroid::getIMSI, "getIMSI", "" }, // Java answers null
        { kvAnalysisForAndroid::getDeviceIDType, "getDeviceIDType", "AnalysisUtil.getDeviceIDType" },
        { kvAnalysisForAndroid::getPackageName, "getPackageName", "AnalysisUtil.getPackageName" },
        { kvAnalysisForAndroid::getVersion, "getVersion", "AnalysisUtil.getVersion" },
        { kvAnalysisForAndroid::getScreenResolution, "getScreenResolution",
            "AnalysisUtil.getScreenResolution" },
        { kvAnalysisForAndroid::getChannelID, "getChannelID", "AnalysisUtil.getChannelID" },
        { kvAnalysisForAndroid::getChannelType, "getChannelType", "AnalysisUtil.getChannelType" },
    };
    for (const auto& getter : getters) {
        SCOPED_TRACE(getter.name);
        EXPECT_EQ(getter.call(), getter.result);
        // Exactly one call per getter: a second lookup or a call left from the previous row would
        // make the list longer.
        EXPECT_EQ(takeJavaCalls(), Strings { std::string(getter.name) + "()" });
    }
}

} // namespace
