/*
 * Lets a test redeem a code and read back what the player saw and gained. The constructor writes a
 * small translation table, adds it to the search path and installs a UI that notes each call as a
 * line in shown_. redeem() returns once the answer has been handled, so takeShown() and
 * inventory() are to be read after it.
 */
#include "tests/online/RedemptionFixture.h"

#include "engine/io/FileUtils.h"
#include "persistence/GameManager.h"

#include <memory>
#include <utility>

namespace {

class RecordingUi final : public RedemptionCodeUi {
public:
    explicit RecordingUi(std::vector<std::string>& shown)
        : shown_(shown)
    {
    }
    void showCodeDialog() override { shown_.push_back("dialog"); }
    void showWaiting(const std::string& text) override { shown_.push_back("wait:" + text); }
    void closeWaiting() override { shown_.push_back("close"); }
    void showResult(const std::string& text, bool success) override
    {
        // "result:" covers refused codes as well as a lost connection; only a success is
        // "granted:".
        shown_.push_back((success ? "granted:" : "result:") + text);
    }

private:
    // Refers to the fixture's own list, so the lines stay readable although the manager owns this
    // object.
    std::vector<std::string>& shown_;
};

constexpr const char* kTranslations
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
      "<key>shareWaitContent</key><string>Please wait</string>\n"
      "<key>connectWrongContent</key><string>No connection</string>\n"
      "<key>redemptionCode2</key><string>Unknown code</string>\n"
      "<key>redemptionCode3</key><string>Code used</string>\n"
      "<key>redemptionCode4</key><string>Code expired</string>\n"
      "<key>redemptionCode5</key><string>No rewards</string>\n"
      "<key>redemptionCode6</key><string>You got: </string>\n"
      "<key>item1</key><string>Coins</string>\n"
      "<key>item2</key><string>Shields</string>\n"
      "<key>item3</key><string>Bombs</string>\n"
      "</dict></plist>\n";

} // namespace

RedemptionTest::RedemptionTest()
{
    dir_.writeFile("en/information.plist", kTranslations);
    sk::FileUtils::shared().addSearchPath(dir_.path() + "en", true);
    configureAnalytics("http://127.0.0.1:1/", false);
    RedemptionCodeManager::installUi(std::make_unique<RecordingUi>(shown_));
}

void RedemptionTest::redeem(const std::string& url, const std::string& code)
{
    RedemptionCodeManager* manager = RedemptionCodeManager::sharedRedemptionCodeManager();
    manager->setSeverURL(url);
    manager->requestCheckRedemptionCode(code);
    finishRequests();
}

std::vector<std::string> RedemptionTest::takeShown()
{
    // Leaves the list empty, so each call returns just the lines since the last one.
    return std::exchange(shown_, {});
}

std::vector<int> RedemptionTest::inventory()
{
    const GameManager* profile = GameManager::sharedGameManager();
    // The order is coins, shields, bombs: a grant of 500 coins to an empty profile gives 500, 0,
    // 0.
    return { profile->getCoinCount(), profile->getItemInvincibleCount(), profile->getItemBoomCount() };
}
