// The player profile through a real store file: first start, relaunches, setter rules,
// the daily login reward and damaged entries.
#include "persistence/GameManager.h"
#include "engine/io/UserDefault.h"
#include "persistence/UserDefaultEncrypt.h"
#include "tests/persistence/ProfileFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kDay = 86400;

using FirstStart = ProfileTest;

// FirstStart, like Relaunch and Setters below, is another name for ProfileTest. The tests share
// one fixture but are reported in separate groups.
TEST_F(FirstStart, StartsFromDefaultsAndRecordsTheStartTime)
{
    GameManager& p = profile();
    EXPECT_EQ(p.getDeviceID(), "dev-1");
    EXPECT_TRUE(p.getIsFirstLogin());
    EXPECT_EQ(p.getFirstLoginTime(), kStart);
    EXPECT_EQ(p.getLastLoginTime(), kStart);
    // The very first start reports one role level to the phone. The stub collects these calls, so
    // an extra one would show as a second element.
    EXPECT_EQ(phone_->roleLevelIncrements, std::vector<int> { 1 });
    EXPECT_EQ(p.getLoginCount(), 1);
    EXPECT_TRUE(p.isLoginRewardDue());
    EXPECT_TRUE(p.getSoundEnable());
    EXPECT_EQ(p.getTouchSpeed(), 1);
    // The setters keep these counts from going below zero, so a sum of 0 means that each of them
    // is 0.
    EXPECT_EQ(p.getCoinCount() + p.getItemBoomCount() + p.getItemInvincibleCount(), 0);
    EXPECT_EQ(p.getHighScore() + p.getFarthestDistance() + p.getTotalKill() + p.getTotalStarCount(), 0);
    EXPECT_FALSE(p.isGotPetReward() || p.isGotKuangbaoReward() || p.isGotCoinReward(1)
        || p.isGotInvincibleReward(1) || p.isGotLoginReward());
    EXPECT_FALSE(p.isSelectLevelGuideDone() || p.isGameComfirmGuideDone() || p.isPetStoreGuideDone()
        || p.isStoryTransitionShown());

    // Both launch times are in the file already, without waiting for a setter's flush.
    sk::UserDefault::purge();
    // Both entries hold the same text because on a first start both times are kStart. The literals
    // fix the stored form of the key names and of the values.
    EXPECT_EQ(raw("ec42ba178048fa1bef32eeb37d5236df"), "TVRjd01EQXdNREF3TUE9PQ=="); // dev-1_FIRST_LOGIN_TIME
    EXPECT_EQ(raw("bcefffd8c055686d1b7d57dae2ad6518"), "TVRjd01EQXdNREF3TUE9PQ=="); // dev-1_LAST_LOGIN_TIME
}

using Relaunch = ProfileTest;

// The values differ from their defaults, and the counts and scores differ from each other, so a
// value that was lost or saved under the wrong key shows up after the relaunch.
TEST_F(Relaunch, KeepsEverySavedValueAndDropsSessionSettings)
{
    GameManager& first = profile();
    first.setItemInvincibleCount(3);
    first.setItemBoomCount(4);
    first.setCoinCount(12345);
    first.setLevelStarCount(7, 3);
    first.setLevelStarCount(42, 2);
    first.setLevelStarCount(45, 3); // bonus level: kept in memory only
    first.setHighSocre(9000);
    first.setFarthestDistance(777);
    first.addTotalKill(55);
    first.setGotPetReward(true);
    first.setGotKuangbaoReward(true);
    first.setGotCoinReward(7, true);
    first.setGotInvincibleReward(8, true);
    // A first start already counts as login 1, so this makes 2.
    first.addLoginCount(1);
    first.setSelectLevelGuideDone(true);
    first.setGameComfirmGuideDone(true);
    first.setPetStoreGuideDone(true);
    first.setStoryTransitionShown(true);
    // This setting and the touch speed and reward flag below it are moved away from their
    // defaults. Otherwise their reset at the next launch could not be seen.
    first.setSoundEnable(false);
    first.setTouchSpeed(2);
    first.setGotLoginReward(true);
    EXPECT_EQ(first.getLevelStarCount(45), 3);

    // The reference `first` must not be used after this call, because relaunch() drops the profile
    // it refers to.
    GameManager& p = relaunch(kStart + 3600);
    EXPECT_EQ(p.getItemInvincibleCount(), 3);
    EXPECT_EQ(p.getItemBoomCount(), 4);
    EXPECT_EQ(p.getCoinCount(), 12345);
    EXPECT_EQ(p.getLevelStarCount(7), 3);
    EXPECT_EQ(p.getLevelStarCount(42), 2);
    EXPECT_EQ(p.getLevelStarCount(45), 0);
    // Levels 7 and 42 give 3 + 2 = 5. The three stars of level 45 were never stored and add
    // nothing.
    EXPECT_EQ(p.getTotalStarCount(), 5);
    EXPECT_EQ(p.getHighScore(), 9000);
    EXPECT_EQ(p.getFarthestDistance(), 777);
    EXPECT_EQ(p.getTotalKill(), 55);
    EXPECT_TRUE(p.isGotPetReward() && p.isGotKuangbaoReward());
    // The neighbouring index must still be false, which shows that each reward has a flag of its
    // own.
    EXPECT_TRUE(p.isGotCoinReward(7) && !p.isGotCoinReward(6));
    EXPECT_TRUE(p.isGotInvincibleReward(8) && !p.isGotInvincibleReward(7));
    EXPECT_EQ(p.getLoginCount(), 2);
    EXPECT_TRUE(p.isSelectLevelGuideDone() && p.isGameComfirmGuideDone() && p.isPetStoreGuideDone());
    EXPECT_TRUE(p.isStoryTransitionShown());
    // Not a first start any more, and the previous launch is what the reward counts from.
    EXPECT_FALSE(p.getIsFirstLogin());
    EXPECT_EQ(p.getFirstLoginTime(), kStart);
    EXPECT_EQ(p.getLastLoginTime(), kStart);
    // The stub stays installed across launches, so a size of 1 means that the second launch made
    // no further call.
    EXPECT_EQ(phone_->roleLevelIncrements.size(), 1u);
    // Session settings start over.
    EXPECT_TRUE(p.getSoundEnable());
    EXPECT_EQ(p.getTouchSpeed(), 1);
    EXPECT_FALSE(p.isGotLoginReward());

    // A launch reports the time of the one before it and stores its own. The third launch
    // therefore sees kStart + 3600, not kStart.
    EXPECT_EQ(relaunch(kStart + 7200).getLastLoginTime(), kStart + 3600);
}

using Setters = ProfileTest;

// Each value gets a valid change and one that must be refused or clamped. Scores and distances
// only rise (500 stays after 100), and totals only take positive amounts (10 stays after 0 and
// -3).
TEST_F(Setters, ClampNegativeCountsAndKeepRecords)
{
    GameManager& p = profile();
    p.setCoinCount(-10);
    p.setItemBoomCount(-1);
    p.setItemInvincibleCount(-1);
    p.setHighSocre(500);
    p.setHighSocre(100);
    p.setFarthestDistance(80);
    p.setFarthestDistance(79);
    p.addTotalKill(10);
    p.addTotalKill(0);
    p.addTotalKill(-3);
    p.addLoginCount(0);
    p.addLoginCount(-1);
    p.setLevelStarCount(5, 2);
    p.setLevelStarCount(5, 0); // ignored
    p.setLevelStarCount(6, 1);
    p.setLevelStarCount(6, -2); // ignored
    p.setLevelStarCount(9, 3);
    p.setLevelStarCount(9, 1); // the last run's stars, even when fewer

    // The same checks run on the live profile and on one rebuilt from the file, so a rule kept
    // only in memory or only on disk would fail one of the two.
    const auto expectSaved = [](GameManager& q) {
        EXPECT_EQ(q.getCoinCount(), 0);
        EXPECT_EQ(q.getItemBoomCount(), 0);
        EXPECT_EQ(q.getItemInvincibleCount(), 0);
        EXPECT_EQ(q.getHighScore(), 500);
        EXPECT_EQ(q.getFarthestDistance(), 80);
        EXPECT_EQ(q.getTotalKill(), 10);
        EXPECT_EQ(q.getLoginCount(), 1);
        EXPECT_EQ(q.getLevelStarCount(5), 2);
        EXPECT_EQ(q.getLevelStarCount(6), 1);
        EXPECT_EQ(q.getLevelStarCount(9), 1);
    };
    expectSaved(p);
    expectSaved(relaunch(kStart + 1));
}

TEST_F(Setters, OutOfRangeIndicesReadAsDefaultAndWriteNothing)
{
    GameManager& p = profile();
    // Building the profile has already written entries, so the count is taken after that and used
    // as the base.
    const size_t entries = sk::UserDefault::shared().entries().size();
    // Levels run from 1 to 48, coin rewards from 1 to 7 and invincible rewards from 1 to 8. Each
    // list holds the numbers just outside its range.
    for (int level : { -1, 0, 49, 1000 })
        p.setLevelStarCount(level, 3);
    for (int k : { -1, 0, 8 })
        p.setGotCoinReward(k, true);
    for (int k : { -1, 0, 9 })
        p.setGotInvincibleReward(k, true);
    EXPECT_EQ(sk::UserDefault::shared().entries().size(), entries);
    for (int level : { -1, 0, 49, 1000 })
        EXPECT_EQ(p.getLevelStarCount(level), 0) << level;
    for (int k : { -1, 0, 8 })
        EXPECT_FALSE(p.isGotCoinReward(k)) << k;
    for (int k : { -1, 0, 9 })
        EXPECT_FALSE(p.isGotInvincibleReward(k)) << k;

    // Bonus and endless levels count in memory but not in the total.
    p.setLevelStarCount(1, 3);
    p.setLevelStarCount(43, 3);
    p.setLevelStarCount(48, 2);
    EXPECT_EQ(p.getLevelStarCount(48), 2);
    EXPECT_EQ(p.getTotalStarCount(), 3);
    // Only level 1 adds an entry. Levels 43 and 48 are kept in memory, which is also why the total
    // is 3 and not 8.
    EXPECT_EQ(sk::UserDefault::shared().entries().size(), entries + 1);
}

struct RewardCase {
    int loginCount;
    int64_t previousLaunch; // 0: the very first start
    int64_t now;
    bool offeredThisLaunch;
    bool due;
};

// The second base class supplies GetParam(), so that each row runs as a test of its own with a new
// fixture and data directory.
class LoginReward : public ProfileTest, public testing::WithParamInterface<RewardCase> { };

TEST_P(LoginReward, IsDueByLoginCountAndTimeSinceThePreviousLaunch)
{
    const RewardCase& c = GetParam();
    // The earlier launch is written straight into the store before any profile exists, under the
    // stub's device id "dev-1". For a first start nothing is written, and the login count comes
    // from the profile itself.
    if (c.previousLaunch != 0) {
        UserDefaultEncrypt& store = *UserDefaultEncrypt::sharedUserDefault();
        store.setIntegerForKey("dev-1_LOGIN_COUNT", c.loginCount);
        // The first login lies a day before the previous launch, so the profile does not take this
        // for a first start. The cast is in range: the times are near 1700000000, below the int
        // limit of 2147483647.
        store.setIntegerForKey("dev-1_FIRST_LOGIN_TIME", static_cast<int>(c.previousLaunch - kDay));
        store.setIntegerForKey("dev-1_LAST_LOGIN_TIME", static_cast<int>(c.previousLaunch));
        // The entries have to be in the file by now, because relaunch() drops this store and reads
        // the file again.
        store.flush();
    }
    GameManager& p = relaunch(c.now);
    // The flag belongs to the session and starts over at each launch, so it can only be set after
    // the relaunch.
    p.setGotLoginReward(c.offeredThisLaunch);
    EXPECT_EQ(p.isLoginRewardDue(), c.due);
}

constexpr int64_t T = ProfileTest::kStart;

// Day 1 is always due. Days 2 to 8 need no offer in this launch and at least 86400 seconds since
// the previous one: 86399 is too short, 86400 is enough. From count 9 on nothing is due. With the
// clock set back, the elapsed time is negative and so below a day.
INSTANTIATE_TEST_SUITE_P(Rule, LoginReward,
    testing::Values(RewardCase { 1, 0, T, false, true }, // first start: day 1 at once
        RewardCase { 1, T - 60, T, false, true }, // day 1 never waits
        RewardCase { 1, T - 60, T, true, true }, // ...and stays due until taken
        RewardCase { 2, T - 23 * 3600, T, false, false }, // 23 hours: not yet
        RewardCase { 2, T - (kDay - 1), T, false, false }, // one second short
        RewardCase { 2, T - kDay, T, false, true }, // 24 hours since the previous launch
        RewardCase { 2, T - kDay, T, true, false }, // one offer per launch
        RewardCase { 8, T - 5 * kDay, T, false, true }, // the last day
        RewardCase { 9, T - 5 * kDay, T, false, false }, // all eight taken
        RewardCase { 30, T - 5 * kDay, T, false, false },
        RewardCase { 3, T + kDay, T, false, false })); // clock set back

// A day outside 1 to 8 pays 0 coins, so callers get a harmless number for any count, negative ones
// included.
TEST(LoginRewardCoins, PaysTheTableByDay)
{
    const std::pair<int, int> table[] = { { 0, 0 }, { 1, 500 }, { 2, 1000 }, { 3, 1500 }, { 4, 2000 },
        { 5, 2800 }, { 6, 3500 }, { 7, 5000 }, { 8, 7000 }, { 9, 0 }, { -1, 0 } };
    for (const auto& [day, coins] : table)
        EXPECT_EQ(GameManager::getLoginRewardCoins(day), coins) << day;
}

} // namespace
