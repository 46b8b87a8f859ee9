#pragma once
// A player profile over a real store file in a temporary data dir, with a fake clock
// and a stand-in for the phone's Java side (device id, role-level achievement calls).

#include "engine/base/Clock.h"
#include "persistence/GameManager.h"
#include "platform/JavaCall.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class PhoneStub final : public JavaCall {
public:
    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override;

    std::string deviceId = "dev-1";
    std::vector<int> roleLevelIncrements;
};

class ProfileTest : public testing::Test {
public:
    static constexpr int64_t kStart = 1700000000;

protected:
    ProfileTest();
    ~ProfileTest() override;

    // The running profile, built on first use.
    GameManager& profile();
    // A new launch at `now`: every singleton is dropped and rebuilt over the same store file.
    GameManager& relaunch(int64_t now);
    // Drops every singleton without building a new profile.
    void shutDown();
    // The raw entry under a stored (hashed) key, "<absent>" when there is none.
    static std::string raw(const std::string& storedKey);

    sk::test::TempDataDir dir_;
    PhoneStub* phone_ = nullptr;
    sk::FakeClock* clock_ = nullptr;

private:
    bool built_ = false;
};
