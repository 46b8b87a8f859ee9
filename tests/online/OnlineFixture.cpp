/*
 * Builds and tears down the surroundings of one online test. The constructor installs the fake
 * phone, the fake clock and the completion queue before a test touches a client, and the
 * destructor removes them last, once the singletons are gone. Completions wait in queue_ until
 * finishRequests() drains it on the test's thread, so results show only after that call.
 * RecordingServer's handler runs on a server thread, and its mutex guards the recorded posts and
 * the answer it shares with the test.
 */
#include "tests/online/OnlineFixture.h"

#include "content/LevelManager.h"
#include "engine/io/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "online/CompactJson.h"
#include "online/OnlineSettings.h"
#include "online/RedemptionCodeManager.h"
#include "online/kvAnalysis.h"
#include "online/kvDataVector.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"

#include <chrono>

std::optional<JavaValue> DevicePhone::callStatic(const JavaMethod& method, const JavaValue&)
{
    // Only getters without arguments that return a string are answered; other signatures get no
    // value. A name not listed below yields, for example, "value-of-getCountry".
    if (method.signature != "()Ljava/lang/String;") return std::nullopt;
    if (method.name == "getDeviceID") return std::string(OnlineTest::kDeviceId);
    if (method.name == "getPackageName") return std::string(OnlineTest::kPackage);
    return "value-of-" + method.name;
}

RecordingServer::RecordingServer()
{
    // One request per connection: stopping the server then never waits for an idle keep-alive.
    http_.server.set_keep_alive_max_count(1);
    http_.server.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        bodies_.push_back(request.body);
        contentTypes_.push_back(request.get_header_value("Content-Type"));
        response.status = status_;
        response.set_content(answer_, "text/plain");
    });
    if (!http_.start()) ADD_FAILURE() << "the test server did not start";
}

std::vector<std::string> RecordingServer::bodies()
{
    // The copy is made under the lock, so the caller can read it while posts still arrive.
    std::lock_guard lock(mutex_);
    return bodies_;
}

std::vector<std::string> RecordingServer::contentTypes()
{
    std::lock_guard lock(mutex_);
    return contentTypes_;
}

void RecordingServer::answer(int status, std::string body)
{
    std::lock_guard lock(mutex_);
    status_ = status;
    answer_ = std::move(body);
}

OnlineTest::OnlineTest()
{
    JavaCall::install(std::make_unique<DevicePhone>());
    auto clock = std::make_unique<sk::FakeClock>(sk::TimeValue { kNow });
    // Taken before ownership moves to Clock; the pointer is good until another clock is installed.
    clock_ = clock.get();
    sk::Clock::install(std::move(clock));
    sk::HttpClient::setSharedQueue(&queue_);
}

OnlineTest::~OnlineTest()
{
    // Cancelled requests complete into the queue; their handlers run before the singletons go.
    sk::HttpClient::setSharedQueue(nullptr);
    queue_.drain();
    RedemptionCodeManager::installUi(nullptr);
    RedemptionCodeManager::purgeRedemptionCodeManager();
    relaunch();
    if (GameManager* profile = GameManager::sharedGameManager()) profile->purgeGameManager();
    LevelManager::purgeLevelManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::UserDefault::purge();
    // Overrides are process-wide and would leak into the next test.
    for (auto setting : { OnlineSettings::Setting::AnalyticsUrl, OnlineSettings::Setting::RedemptionUrl,
             OnlineSettings::Setting::ContentUrl, OnlineSettings::Setting::SigningPassword,
             OnlineSettings::Setting::SignatureSeparator })
        OnlineSettings::setOverride(setting, std::nullopt);
    sk::Clock::install(nullptr);
    JavaCall::install(nullptr);
}

void OnlineTest::configureAnalytics(const std::string& analyticsUrl, bool log)
{
    OnlineSettings::setAnalyticsUrl(analyticsUrl);
    kvAnalysis* uploader = kvAnalysis::sharedkvAnalysis();
    uploader->kvConfig();
    uploader->setKvLogFlag(log);
}

void OnlineTest::finishRequests()
{
    // Idle first, then drain, so no completion is missed. A timeout leaves only this function, and
    // the test goes on.
    ASSERT_TRUE(sk::HttpClient::shared()->waitIdle(std::chrono::seconds(20)));
    queue_.drain();
}

void OnlineTest::relaunch()
{
    kvAnalysis::purgekvAnalysis();
    kvDataVector::purgekvDataVector();
    sk::UserDefault::purge();
}

std::string OnlineTest::stored(const std::string& key)
{
    return sk::UserDefault::shared().getStringForKey(key, "<absent>");
}

Json::Value parseBody(const std::string& body)
{
    const Json::Value parsed = parseJson(body);
    // A mismatch is recorded but the parsed value is still returned, so later checks can run.
    EXPECT_EQ(writeCompactJson(parsed), body) << "not in compact form";
    return parsed;
}
