#pragma once
// The online clients over a real store file in a temporary data dir, a fake clock,
// a stand-in for the phone's device-data class, a captured log, and the shared
// HttpClient posting its completions to a queue the test drains.

#include "engine/base/Clock.h"
#include "engine/base/GameThreadQueue.h"
#include "platform/JavaCall.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Answers every Java string getter with a value of its own ("getCountry" -> "country-of-getCountry").
class DevicePhone final : public JavaCall {
public:
    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override;
};

// A server answering every POST to "/" with `answer` and `status`, keeping the bodies it got.
class RecordingServer {
public:
    RecordingServer();
    std::string url() const { return http_.url("/"); }
    std::vector<std::string> bodies();
    std::vector<std::string> contentTypes();
    void answer(int status, std::string body);

private:
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> contentTypes_;
    int status_ = 200;
    std::string answer_ = "0";
    sk::test::LocalHttpServer http_;
};

class OnlineTest : public testing::Test {
public:
    static constexpr int64_t kNow = 1700000000;
    static constexpr const char* kDeviceId = "dev-1";
    static constexpr const char* kPackage = "com.kelvora.skylark2";
    // The compiled-in signing settings, written out here so signatures are checked independently.
    static constexpr const char* kPassword = "kV7sLq2x";
    static constexpr const char* kSeparator = "#sk2k#";

protected:
    OnlineTest();
    ~OnlineTest() override;

    // Sets up the uploader as start-up does, sending to `analyticsUrl`.
    void configureAnalytics(const std::string& analyticsUrl, bool log = true);
    // Waits for every sent request and runs the completions on this (the game) thread.
    void finishRequests();
    // Drops the online singletons and the store, as a new run of the game starts.
    void relaunch();
    // The raw entry of the plain key/value store, "<absent>" when there is none.
    static std::string stored(const std::string& key);
    std::vector<std::string> logLines() const { return log_.lines(); }

    sk::test::TempDataDir dir_;
    sk::FakeClock* clock_ = nullptr;
    sk::GameThreadQueue queue_;

private:
    sk::test::LogCapture log_;
};

// The body parsed, or a failed assertion for text that is not compact JSON.
Json::Value parseBody(const std::string& body);
