// Saves written by hand in the store's file format: they must read back identically,
// and damaged ones must read as the profile's defaults.
#include "engine/io/UserDefault.h"
#include "tests/persistence/ProfileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int64_t kPreviousLaunch = 1700086400;
constexpr int64_t kNow = kPreviousLaunch + 86400;

// Stored keys of device "dev-1" (MD5 of the logical key).
constexpr const char* kCoinCount = "28ef828edffdca26ba71ac6e6f660946";
constexpr const char* kLevel7Stars = "368096ab23685d631131a8aa5db1b601";
constexpr const char* kCoinReward2 = "f39dab552bc0ddd471510048e51d85bf";
constexpr const char* kLoginCount = "6f9b4aa8c3b9081a3611e180fca53256";
constexpr const char* kFirstLoginTime = "ec42ba178048fa1bef32eeb37d5236df";
constexpr const char* kLastLoginTime = "bcefffd8c055686d1b7d57dae2ad6518";
constexpr const char* kSelectGuide = "738ccd80ee2dba0f4cf4f7f49b5d823b";

std::string entry(const char* key, const char* value)
{
    return std::string("  <entry key=\"") + key + "\" value=\"" + value + "\"/>\n";
}

std::string saveFile(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserDefault>\n" + entries + "</UserDefault>\n";
}

using SavedProfile = ProfileTest;

TEST_F(SavedProfile, ExistingSaveReadsBackIdentically)
{
    dir_.writeFile("UserDefault.xml",
        saveFile(entry(kCoinCount, "TVRJek5EVT0=") // "12345"
            + entry(kLevel7Stars, "TXc9PQ==") // "3"
            + entry(kCoinReward2, "ZEhKMVpRPT0=") // "true"
            + entry(kLoginCount, "TkE9PQ==") // "4"
            + entry(kFirstLoginTime, "TVRjd01EQXdNREF3TUE9PQ==") // "1700000000"
            + entry(kLastLoginTime, "TVRjd01EQTROalF3TUE9PQ==") // "1700086400"
            + entry(kSelectGuide, "ZEhKMVpRPT0="))); // "true"

    GameManager& p = relaunch(kNow);
    EXPECT_EQ(p.getCoinCount(), 12345);
    EXPECT_EQ(p.getLevelStarCount(7), 3);
    EXPECT_EQ(p.getTotalStarCount(), 3);
    EXPECT_TRUE(p.isGotCoinReward(2));
    EXPECT_FALSE(p.isGotCoinReward(1));
    EXPECT_EQ(p.getLoginCount(), 4);
    EXPECT_EQ(p.getFirstLoginTime(), 1700000000);
    EXPECT_EQ(p.getLastLoginTime(), kPreviousLaunch);
    EXPECT_TRUE(p.isSelectLevelGuideDone());
    EXPECT_FALSE(p.getIsFirstLogin());
    EXPECT_TRUE(phone_->roleLevelIncrements.empty());
    EXPECT_TRUE(p.isLoginRewardDue());

    // Writing the same values produces the same bytes; this launch's time replaces the last one.
    p.setCoinCount(12345);
    p.setLevelStarCount(7, 3);
    EXPECT_EQ(raw(kCoinCount), "TVRJek5EVT0=");
    EXPECT_EQ(raw(kLevel7Stars), "TXc9PQ==");
    EXPECT_EQ(raw(kLastLoginTime), "TVRjd01ERTNNamd3TUE9PQ=="); // "1700172800"
}

TEST_F(SavedProfile, DamagedEntriesReadAsTheirDefaults)
{
    dir_.writeFile("UserDefault.xml",
        saveFile(entry(kCoinCount, "TFRVdw==") // "-50": no setter stores it
            + entry(kLevel7Stars, "%%%") // not Base64 at all
            + entry(kCoinReward2, "ZEhKMV*RPT0=") // cut inside the text
            + entry(kLoginCount, "TUE9PQ==") // "0": no setter stores it
            + entry(kFirstLoginTime, "TVRjd01EQXdNREF3TUE9PQ==") // intact
            + entry(kLastLoginTime, "")));

    GameManager& p = relaunch(kNow);
    EXPECT_EQ(p.getCoinCount(), 0);
    EXPECT_EQ(p.getLevelStarCount(7), 0);
    EXPECT_FALSE(p.isGotCoinReward(2));
    EXPECT_EQ(p.getLoginCount(), 1);
    EXPECT_EQ(p.getLastLoginTime(), 0);
    EXPECT_FALSE(p.getIsFirstLogin()); // the first start time survived
    EXPECT_TRUE(p.isLoginRewardDue());
}

TEST_F(SavedProfile, UnreadableFileStartsANewProfileAndIsKeptAside)
{
    const std::string file = dir_.writeFile("UserDefault.xml", "<UserDefault><entry key=");

    GameManager& p = relaunch(kNow);
    EXPECT_TRUE(p.getIsFirstLogin());
    EXPECT_EQ(p.getCoinCount(), 0);
    EXPECT_EQ(p.getFirstLoginTime(), kNow);
    EXPECT_TRUE(std::filesystem::exists(file + ".bad"));
    EXPECT_TRUE(std::filesystem::exists(file)); // the new profile's launch times
}

} // namespace
