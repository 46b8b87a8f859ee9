#pragma once
// A fresh game for each test: an empty save store in a temporary data directory,
// a resource folder on the search path for table fixtures, and a phone side that
// reports a fixed device id and records the calls the managers make.

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDataDir.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

inline constexpr const char* contentTestDeviceID = "content-test-device";

struct PlatformCall {
    std::string method;
    int argument;
    bool operator==(const PlatformCall&) const = default;
};

inline void PrintTo(const PlatformCall& call, std::ostream* os)
{
    *os << call.method << "(" << call.argument << ")";
}

class ContentEnvironment : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file below the resource folder (found as `name` through the search path).
    void writeResource(const std::string& name, const std::string& text) const;
    // Ends the process's view of the game (managers save on the way out, as at
    // exit) and drops the cached store, so the next access reads the file again.
    void restart() const;
    // restart() over an empty save store: a first start on a new device.
    void wipeSave() const;
    // The save store written under a logical key (device id + suffix).
    void storeInt(const std::string& suffix, int value) const;
    int storedInt(const std::string& suffix, int fallback) const;
    bool storedBool(const std::string& suffix) const;
    const std::vector<PlatformCall>& platformCalls() const;
    void clearPlatformCalls() const;

private:
    // The platform side logs every device id lookup; keep test output readable.
    sk::test::LogCapture quiet;
    std::unique_ptr<sk::test::TempDataDir> dataDir; // the save store, and resources in "res/"
};

// A readable parameterised test name from a description.
std::string testName(const std::string& description);
