/*
 * Sends a typed code to the server and turns the answer into rewards. requestCheckRedemptionCode
 * posts the request and raises the waiting text; the completion takes that down, has the body
 * parsed, and either shows a refusal or calls addItems. The manager and the UI sit in separate
 * function-local statics, so purging the manager leaves the UI installed, and the code allows for
 * no UI at all.
 */
#include "online/RedemptionCodeManager.h"

#include "engine/base/Log.h"
#include "online/CompactJson.h"
#include "online/KvEncoding.h"
#include "online/OnlineSettings.h"
#include "online/PostRequest.h"
#include "online/kvAnalysis.h"
#include "persistence/GameManager.h"
#include "persistence/SaveCommit.h"

#include <array>
#include <climits>
#include <cstdio>

namespace {

sk::RefPtr<RedemptionCodeManager>& instance()
{
    static sk::RefPtr<RedemptionCodeManager> manager;
    return manager;
}

std::unique_ptr<RedemptionCodeUi>& installedUi()
{
    static std::unique_ptr<RedemptionCodeUi> ui;
    return ui;
}

std::string text(const char* key)
{
    GameManager* profile = GameManager::sharedGameManager();
    return profile ? profile->getString(key) : std::string();
}

// Needs `n` >= 0, or INT_MAX - n itself overflows; parsed counts run from 0 to INT_MAX. With value
// 2147483600 and n 100 the test is 2147483600 > 2147483547, so the result is INT_MAX.
int addSaturated(int value, int n)
{
    return value > INT_MAX - n ? INT_MAX : value + n;
}

// Ties an item id to its display name and to the profile counter it raises; a new reward needs
// another row and a larger array size below.
struct Reward {
    const char* id;
    const char* nameKey;
    int (GameManager::*get)() const;
    void (GameManager::*set)(int);
};

const std::array<Reward, 3> kRewards { {
    { "01", "item1", &GameManager::getCoinCount, &GameManager::setCoinCount },
    { "02", "item2", &GameManager::getItemInvincibleCount, &GameManager::setItemInvincibleCount },
    { "03", "item3", &GameManager::getItemBoomCount, &GameManager::setItemBoomCount },
} };

} // namespace

RedemptionCodeManager* RedemptionCodeManager::sharedRedemptionCodeManager()
{
    if (!instance()) instance() = sk::createWithInit<RedemptionCodeManager>();
    return instance().get();
}

// A request still in flight holds its own reference, so the old object handles its answer; the
// next use builds a new manager with a newly read post time.
void RedemptionCodeManager::purgeRedemptionCodeManager()
{
    instance() = nullptr;
}

void RedemptionCodeManager::installUi(std::unique_ptr<RedemptionCodeUi> ui)
{
    installedUi() = std::move(ui);
}

bool RedemptionCodeManager::init()
{
    serverURL_ = OnlineSettings::redemptionUrl();
    encryptionFlag_ = false;
    logFlag_ = true;
    info_ = kvAnalysis::sharedkvAnalysis()->getDeviceInfo();
    info_.sdkVersion = "1";
    // Read once, so the requests of this object share one post id.
    postDeviceTime_ = std::to_string(kvAnalysis::getTime_stamp());
    return true;
}

void RedemptionCodeManager::showRedemptionCodeDialog()
{
    if (auto& ui = installedUi()) ui->showCodeDialog();
}

Json::Value RedemptionCodeManager::getPostInfo() const
{
    const PostInfoIds ids {
        .postId = getPostID(), .postDeviceTime = postDeviceTime_, .withDeviceIdType = false
    };
    return buildPostInfo(info_, ids, encryptionFlag_);
}

Json::Value RedemptionCodeManager::getPostData(const std::string& code) const
{
    Json::Value data(Json::objectValue);
    data[MD5Encode("redemption_code")] = EncryptionEncode(code);
    return data;
}

std::string RedemptionCodeManager::MD5Encode(const std::string& name) const
{
    return kvEncodeName(encryptionFlag_, name);
}

std::string RedemptionCodeManager::EncryptionEncode(const std::string& text) const
{
    return kvEncodeValue(encryptionFlag_, text);
}

void RedemptionCodeManager::requestCheckRedemptionCode(const std::string& code)
{
    const std::string body = buildPostBody(getPostInfo(), getPostData(code), encryptionFlag_);
    if (logFlag_) sk::log("RedemptionCodeManagerJsonData:%s", body.c_str());
    sk::HttpClient* client = sk::HttpClient::shared();
    // Leaves before the waiting text is raised, since no completion would come to close it.
    if (!client) return;
    client->send(makePostRequest(
        serverURL_, body, [self = sk::RefPtr<RedemptionCodeManager>(this)](const sk::HttpResponse& response) {
            self->onRequestCheckRedemptionCodeFinished(response);
        }));
    if (auto& ui = installedUi()) {
        ui->showWaiting(text("shareWaitContent"));
        // Set after send, so the completion has to run after send returns; otherwise it would find
        // false and leave the text up.
        waiting_ = true;
    }
}

void RedemptionCodeManager::onRequestCheckRedemptionCodeFinished(const sk::HttpResponse& response)
{
    auto& ui = installedUi();
    if (waiting_) {
        waiting_ = false;
        if (ui) ui->closeWaiting();
    }
    if (logFlag_) {
        sk::log("HTTP Status Code: %d, tag = %s", static_cast<int>(response.responseCode),
            response.request.tag.c_str());
    }
    // A failed transfer and an unreadable body come back as ordinary refusals; a result number
    // above 3 has an empty text key, so nothing is shown for it.
    const RedemptionAnswer answer = parseRedemptionAnswer(response.succeed, response.body);
    if (answer.accepted) {
        addItems(answer.items);
    } else if (!answer.textKey.empty() && ui) {
        ui->showResult(text(answer.textKey.c_str()), false);
    }
}

void RedemptionCodeManager::addItems(const std::vector<RedemptionItem>& items)
{
    GameManager* profile = GameManager::sharedGameManager();
    if (!profile) return;
    auto& ui = installedUi();
    // A flood of items is no usable answer: none of it is granted.
    if (items.size() > OnlineSettings::limit(OnlineSettings::Limit::RedemptionItems)) {
        if (ui) ui->showResult(profile->getString("connectWrongContent"), false);
        return;
    }
    std::string summary = profile->getString("redemptionCode6");
    {
        const SaveCommit commit; // every grant of the answer in one save
        for (const RedemptionItem& item : items) {
            for (const Reward& reward : kRewards) {
                // An id without a row is skipped silently, and one listed twice is granted twice.
                // With 200 coins, "01" and 500 sets 700 and adds the item's name and "X500. " to
                // the summary.
                if (item.id != reward.id) continue;
                (profile->*reward.set)(addSaturated((profile->*reward.get)(), item.count));
                char count[32];
                std::snprintf(count, sizeof count, "X%d. ", item.count);
                summary += profile->getString(reward.nameKey) + count;
            }
        }
    }
    if (ui) ui->showResult(summary, true);
}
