/*
 * Launches the game for a test on a Java side that answers like the desktop one except for the
 * music setting, and undoes process-wide effects afterwards. Singletons, the settings override and
 * the installed Java side outlive a test object, so the destructor resets them for the next test.
 */
#include "tests/app/AppFixture.h"

#include "online/OnlineSettings.h"
#include "online/kvAnalysis.h"
#include "online/kvDataVector.h"
#include "persistence/GameManager.h"
#include "platform/desktop/DesktopJavaCall.h"

#include <memory>

namespace {

// The desktop Java side with the phone's music setting replaced.
class PhoneSide : public JavaCall {
public:
    // A given id keeps the desktop side from reading or writing an id file.
    PhoneSide(const std::string& dataDir, bool music)
        : desktop_({ "app-test-device", dataDir })
        , music_(music)
    {
    }

    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override
    {
        if (method.name == "isMusicEnabled") return JavaValue { music_ };
        return desktop_.callStatic(method, argument);
    }

private:
    DesktopJavaCall desktop_;
    bool music_;
};

} // namespace

AppTest::AppTest()
{
    // Nothing listens there: the launch upload fails at once.
    OnlineSettings::setAnalyticsUrl("http://127.0.0.1:1/");
}

AppTest::~AppTest()
{
    exitApplication();
    GameManager::sharedGameManager()->purgeGameManager();
    kvAnalysis::purgekvAnalysis();
    kvDataVector::purgekvDataVector();
    OnlineSettings::setOverride(OnlineSettings::Setting::AnalyticsUrl, std::nullopt);
    JavaCall::install(nullptr);
}

void AppTest::launch(sk::Size frame, bool music)
{
    // Installed first, so calls made during the launch already reach it.
    JavaCall::install(std::make_unique<PhoneSide>(harness.dataDir(), music));
    harness.launch(frame);
}

void AppTest::exitApplication()
{
    harness.exitApplication();
}
