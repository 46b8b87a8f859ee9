/*
 * Launches the game with a Phone in place of the platform side, puts single screens into the
 * running game and takes everything down again. The Phone refers to the fixture's own operator,
 * access type and call list, so a setter changes its next answer and a test can count the calls
 * made. launchInto() relies on an order: launch, then operator and first-start flag, then the
 * screen. The destructor has an order too: screens first, then the managers, the store and last
 * the Phone.
 */
#include "tests/startup/StartupFixture.h"

#include "content/AchievementManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/DownloadManager.h"
#include "online/OnlineSettings.h"
#include "online/RedemptionCodeManager.h"
#include "online/kvAnalysis.h"
#include "online/kvDataVector.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/desktop/DesktopJavaCall.h"
#include "ui/base/BaseLayer.h"
#include "ui/base/BaseScene.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The desktop's Java side with the operator (and, when the test sets one, the network
// access type) replaced, noting each method asked for.
class Phone : public JavaCall {
public:
    Phone(const std::string& dataDir, const std::string& mobileOperator,
        const std::optional<std::string>& networkAccess, std::vector<std::string>& calls)
        : desktop_({ "startup-test-device", dataDir })
        , operator_(mobileOperator)
        , networkAccess_(networkAccess)
        , calls_(calls)
    {
    }

    // Notes the name before answering, so calls answered here and calls passed on to the desktop
    // are both counted. The access type goes to the desktop as long as the test has set none.
    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override
    {
        calls_.push_back(method.name);
        if (method.name == "getOperator") return JavaValue { operator_ };
        if (method.name == "getAccess" && networkAccess_) return JavaValue { *networkAccess_ };
        return desktop_.callStatic(method, argument);
    }

private:
    DesktopJavaCall desktop_;
    const std::string& operator_; // the test's
    const std::optional<std::string>& networkAccess_; // the test's
    std::vector<std::string>& calls_;
};

} // namespace

StartupTest::StartupTest()
{
    // Set before any launch, so the analytics side finds the fixture's address from its first use.
    OnlineSettings::setAnalyticsUrl(analytics.url());
}

StartupTest::~StartupTest()
{
    harness.exitApplication();
    // The screens leave (their exit steps reach the managers) before the managers go, or a
    // screen builds a profile again with no phone side, and the next test in the process finds it.
    sk::Director::purge();
    // Purging some managers builds them first, which reopens the store: it goes last.
    DownloadManager::sharedDownloadManager()->purgeDownloadManager();
    RedemptionCodeManager::purgeRedemptionCodeManager();
    AchievementManager::purgeAchievementManager();
    kvAnalysis::purgekvAnalysis();
    kvDataVector::purgekvDataVector();
    if (GameManager* profile = GameManager::sharedGameManager()) profile->purgeGameManager();
    // The stores follow the profile and the managers, which may still reach them while they are
    // being purged.
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::UserDefault::purge();
    OnlineSettings::setOverride(OnlineSettings::Setting::AnalyticsUrl, std::nullopt);
    // The Phone holds references to members of this fixture, so it is removed while they still
    // exist, after the purges that might call it.
    JavaCall::install(nullptr);
}

void StartupTest::launch(sk::Size frame, const LaunchOptions& options)
{
    // Installed ahead of the launch, so platform calls made while the game starts are answered and
    // noted too.
    JavaCall::install(std::make_unique<Phone>(harness.dataDir(), mobileOperator_, networkAccess_, javaCalls));
    harness.launch(frame, options);
    launched_ = true;
}

void StartupTest::setOperator(const std::string& mobileOperator)
{
    mobileOperator_ = mobileOperator;
    // The Phone sees the new string by itself; the analytics side has to be configured again to
    // take it over.
    kvAnalysis::sharedkvAnalysis()->kvConfig();
}

void StartupTest::launchInto(const ScreenFactory& create, const std::string& mobileOperator, bool firstStart)
{
    // Later calls skip the launch and only change the scene, so the profile and the noted calls
    // carry over between them.
    if (!launched_) launch();
    setOperator(mobileOperator);
    setFirstStart(firstStart);
    // Built after the operator and the flag are set, because a screen may read them while it is
    // being created.
    const sk::RefPtr<BaseLayer> screen = create();
    ASSERT_NE(screen, nullptr);
    const sk::RefPtr<BaseScene> scene = BaseScene::create();
    scene->addChild(screen);
    harness.director().replaceScene(scene);
    // One frame makes the new scene the running one, which screenOf() and the name lookups search.
    harness.runFrames(1);
}

void StartupTest::setNetworkAccess(const std::string& access)
{
    networkAccess_ = access;
}

void StartupTest::setFirstStart(bool first)
{
    GameManager::sharedGameManager()->setIsFirstLogin(first);
}

void StartupTest::installLevelPack()
{
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    sk::FileUtils::shared().addSearchPath(std::string(source) + "/pack", true);
    // Search path and flag go together: the flag alone would announce a pack whose files cannot be
    // found.
    DownloadManager::sharedDownloadManager()->setDownloaded(true);
}

void StartupTest::setSound(bool on)
{
    GameManager::sharedGameManager()->setSoundEnable(on);
}

int StartupTest::platformCalls(const std::string& method) const
{
    // Counts since the launch or since the test last cleared the list.
    return static_cast<int>(std::count(javaCalls.begin(), javaCalls.end(), method));
}

sk::Vec2 StartupTest::centreOf(const std::string& name) const
{
    const sk::Node* node = harness.findByName(name);
    EXPECT_NE(node, nullptr) << name;
    // A missing node has already failed the test; the origin is returned so that the caller can go
    // on, and tapWidget() then taps there.
    if (!node) return {};
    const sk::Size size = node->getContentSize();
    return node->convertToWorldSpace({ size.width / 2, size.height / 2 });
}

std::vector<std::string> StartupTest::effectsPlayed() const
{
    // Kept in the order played and without the music, so a test can compare the whole list and
    // notice an extra sound.
    std::vector<std::string> effects;
    for (const sk::AudioEvent& event : harness.audio().events())
        if (event.kind == sk::AudioEvent::Kind::PlayEffect) effects.push_back(event.path);
    return effects;
}
