/*
 * Checks the achievements' steps, rewards and texts, and how a step goes from locked to unlocked
 * to rewarded and stays so in the save. Most tests drive the shared manager by achievement name,
 * then read back current steps, states, stored keys or the notices counted by the delegate. The
 * manager is built on first use, so a test that needs a translation table or stored states writes
 * them before its first call to manager(). The last test works on a single Achievement without the
 * manager.
 */
#include "content/AchievementManager.h"
#include "tests/content/ContentEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The counts are never reset within a test, so expected values are running totals.
struct CountingDelegate : AchievementDelegateProtocol {
    void onAchievementStepsUnlocked() override { ++unlocked; }
    void onAchievementStepsGotReward() override { ++rewardsDone; }
    int unlocked = 0;
    int rewardsDone = 0;
};

class Achievements : public ContentEnvironment {
protected:
    AchievementManager* manager() const { return AchievementManager::sharedAchievementManager(); }
    // Builds the manager with the listener attached.
    AchievementManager* listened()
    {
        manager()->setDelegate(&delegate);
        return manager();
    }
    void TearDown() override
    {
        // The manager holds a pointer to a member of this fixture, so it is taken back before the
        // base class drops the singletons.
        if (AchievementManager* m = manager()) m->setDelegate(nullptr);
        ContentEnvironment::TearDown();
    }
    AchievementState stepState(const char* name, int step) const
    {
        return manager()->getAchievementByName(name)->getAchievementStepState(step);
    }
    CountingDelegate delegate;
};

struct ConfigCase {
    const char* name;
    std::vector<int> rewards;
};

// Listed in the manager's own order, since the test looks them up by position; the reward of step
// k is at index k - 1.
const ConfigCase configCases[] = {
    { "PASS_LEVEL", {} }, // 42 steps of 50 * k, checked below
    { "ROLE_LV", { 1000, 2000, 3000, 4000, 5000, 6000 } },
    { "ADOPT_ELF", { 100, 1100, 2100, 3100, 4100 } },
    { "UNLOCK_ROLE", { 5000, 10000, 15000 } },
    { "KILL_ENEMY", { 500, 1500, 2500, 3500, 4500, 5500 } },
    { "STAR_COUNT", { 200, 400, 1000, 2000, 3400, 5200 } },
};

TEST_F(Achievements, FreshProfileHasSixLockedAchievementsInOrder)
{
    ASSERT_EQ(manager()->getAchievements().size(), std::size(configCases));
    for (int i = 0; i < static_cast<int>(std::size(configCases)); ++i) {
        const ConfigCase& c = configCases[i];
        SCOPED_TRACE(c.name);
        const Achievement* a = manager()->getAchievementByIndex(i);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getAchievementName(), c.name);
        EXPECT_EQ(manager()->getAchievementByName(c.name), a);
        std::vector<int> rewards;
        for (const AchievementStep& s : a->getAchievementSteps()) {
            rewards.push_back(s.reward);
            EXPECT_EQ(s.state, ACHIEVEMENT_LOCKED);
            EXPECT_EQ(s.description, ""); // no translation table in this resource folder
        }
        // Step k of PASS_LEVEL pays 50 * k: 50 for the first and 2100 for the last.
        if (i == 0) {
            EXPECT_EQ(rewards.size(), 42u);
            for (int k = 1; k <= 42; ++k)
                EXPECT_EQ(rewards[k - 1], 50 * k);
        } else {
            EXPECT_EQ(rewards, c.rewards);
        }
        // Steps are numbered from 1, and the current step is 1 even while it is still locked.
        EXPECT_EQ(manager()->getAchievementCurrentStep(c.name), 1);
        EXPECT_EQ(manager()->getAchievementTotalStep(c.name), static_cast<int>(rewards.size()));
        EXPECT_FALSE(manager()->isAchievementFinished(c.name));
        EXPECT_EQ(manager()->getCurrentAchievementStepState(i), ACHIEVEMENT_LOCKED);
    }
    // Valid indexes are 0 to 5; the ones just outside give null.
    EXPECT_EQ(manager()->getAchievementByIndex(-1), nullptr);
    EXPECT_EQ(manager()->getAchievementByIndex(6), nullptr);
}

TEST_F(Achievements, StepTextsComeFromTheTranslationTable)
{
    // Keys carry the achievement's place in the list and the step, both counted from 1: PASS_LEVEL
    // is 1 and KILL_ENEMY is 5. A step whose key is absent, such as step 2 below, keeps an empty
    // text.
    writeResource("information.plist",
        "<plist><dict>"
        "<key>achievement_1_step_1</key><string>Pass level 1</string>"
        "<key>achievement_5_step_3</key><string>Kill 5000</string>"
        "</dict></plist>");
    EXPECT_EQ(manager()->getCurrentAchievementStep("PASS_LEVEL").description, "Pass level 1");
    EXPECT_EQ(manager()->getAchievementByName("KILL_ENEMY")->getAchievementStep(3).description, "Kill 5000");
    EXPECT_EQ(manager()->getAchievementByName("KILL_ENEMY")->getAchievementStep(2).description, "");
}

TEST_F(Achievements, UnknownNamesAnswerEmptyAndChangeNothing)
{
    // KILL_ENEMY exists, but names are matched by exact case, so this one is unknown too.
    listened()->unlockAchievementStep("kill_enemy", 1);
    manager()->getRewardAchievementStep("NOPE", 1);
    manager()->getRewardCurrentAchievementStep("NOPE");
    EXPECT_EQ(delegate.unlocked + delegate.rewardsDone, 0);
    EXPECT_EQ(manager()->getAchievementByName("NOPE"), nullptr);
    EXPECT_EQ(manager()->getAchievementCurrentStep("NOPE"), 0);
    EXPECT_EQ(manager()->getAchievementTotalStep("NOPE"), 0);
    // An unknown achievement counts as finished, although its current step and total are 0 and its
    // state reads as locked.
    EXPECT_TRUE(manager()->isAchievementFinished("NOPE"));
    EXPECT_EQ(manager()->getCurrentAchievementStepState("NOPE"), ACHIEVEMENT_LOCKED);
    const AchievementStep empty = manager()->getCurrentAchievementStep("NOPE");
    EXPECT_EQ(empty.description, "");
    EXPECT_EQ(empty.reward, 0);
    EXPECT_EQ(empty.state, ACHIEVEMENT_LOCKED);
    EXPECT_EQ(manager()->getCurrentAchievementStepState(99), ACHIEVEMENT_LOCKED);
}

TEST_F(Achievements, UnlockingNotifiesOnlyTheFirstReport)
{
    // Saving results at 1200 total kills reports steps 1 and 2 on every save.
    for (int save = 0; save < 3; ++save) {
        // Six reports in all, but only the first round changes a state, so two notices are
        // expected.
        listened()->unlockAchievementStep("KILL_ENEMY", 1);
        listened()->unlockAchievementStep("KILL_ENEMY", 2);
    }
    EXPECT_EQ(delegate.unlocked, 2);
    EXPECT_EQ(stepState("KILL_ENEMY", 1), ACHIEVEMENT_UNLOCKED);
    EXPECT_EQ(stepState("KILL_ENEMY", 3), ACHIEVEMENT_LOCKED);
    // The key ends in the achievement's name and the step number. The fallback of -1 is no valid
    // state, so it would show that nothing was written.
    EXPECT_EQ(storedInt("_ACHIEVEMENT_KILL_ENEMY_2", -1), ACHIEVEMENT_UNLOCKED);

    // A rewarded step is not set back by a later report.
    manager()->getRewardAchievementStep("KILL_ENEMY", 1);
    manager()->unlockAchievementStep("KILL_ENEMY", 1);
    EXPECT_EQ(stepState("KILL_ENEMY", 1), ACHIEVEMENT_GOT_REWARD);
    EXPECT_EQ(delegate.unlocked, 2);

    // Step numbers outside the achievement are ignored.
    manager()->unlockAchievementStep("KILL_ENEMY", 0);
    // KILL_ENEMY has six steps, so 0 and 7 are the numbers just outside; the second check below
    // also proves that no key for step 7 was created.
    manager()->unlockAchievementStep("KILL_ENEMY", 7);
    EXPECT_EQ(delegate.unlocked, 2);
    EXPECT_EQ(storedInt("_ACHIEVEMENT_KILL_ENEMY_7", -1), -1);

    // With no listener the notification is skipped.
    manager()->setDelegate(nullptr);
    manager()->unlockAchievementStep("ROLE_LV", 1);
    EXPECT_EQ(stepState("ROLE_LV", 1), ACHIEVEMENT_UNLOCKED);
    EXPECT_EQ(delegate.unlocked, 2);
}

TEST_F(Achievements, RewardNoticeOnlyWhenNoRewardWaits)
{
    listened()->unlockAchievementStep("KILL_ENEMY", 1);
    manager()->unlockAchievementStep("KILL_ENEMY", 2);
    manager()->unlockAchievementStep("ADOPT_ELF", 1);

    // `noticesAfter` is the total so far, not the notices of this one take.
    struct Take {
        const char* name;
        int currentStepAfter;
        int noticesAfter;
    };
    // The order matters: three rewards wait at the start, across two achievements, and the notice
    // may come only with the take that leaves none. Checking a single achievement would give it
    // one take too early.
    const Take takes[] = {
        { "KILL_ENEMY", 2, 0 }, // its next step already waits
        { "KILL_ENEMY", 3, 0 }, // ADOPT_ELF step 1 still waits
        { "ADOPT_ELF", 2, 1 }, // nothing waits any more
    };
    for (const Take& t : takes) {
        manager()->getRewardCurrentAchievementStep(t.name);
        EXPECT_EQ(manager()->getAchievementCurrentStep(t.name), t.currentStepAfter) << t.name;
        EXPECT_EQ(delegate.rewardsDone, t.noticesAfter) << t.name;
    }
    EXPECT_EQ(storedInt("_ACHIEVEMENT_KILL_ENEMY_2", -1), ACHIEVEMENT_GOT_REWARD);
    // The two waiting rewards are taken, so the current step is now 3, which was never unlocked.
    EXPECT_EQ(manager()->getCurrentAchievementStepState("KILL_ENEMY"), ACHIEVEMENT_LOCKED);
}

TEST_F(Achievements, PassingLevelsThenTakingRewardsInARow)
{
    for (int level = 1; level <= 5; ++level)
        manager()->unlockAchievementStep("PASS_LEVEL", level);
    // Unlocking does not move the current step; taking its reward does. Five unlocked levels leave
    // it at 1, and five takes bring it to 6.
    EXPECT_EQ(manager()->getAchievementCurrentStep("PASS_LEVEL"), 1);
    EXPECT_EQ(manager()->getCurrentAchievementStep("PASS_LEVEL").reward, 50);
    for (int i = 0; i < 5; ++i)
        manager()->getRewardCurrentAchievementStep("PASS_LEVEL");
    EXPECT_EQ(manager()->getAchievementCurrentStep("PASS_LEVEL"), 6);
    EXPECT_EQ(manager()->getCurrentAchievementStepState(0), ACHIEVEMENT_LOCKED);
}

TEST_F(Achievements, LastRewardFinishesTheAchievement)
{
    for (int step = 1; step <= 3; ++step)
        manager()->unlockAchievementStep("UNLOCK_ROLE", step);
    for (int step = 1; step <= 3; ++step) {
        EXPECT_FALSE(manager()->isAchievementFinished("UNLOCK_ROLE"));
        manager()->getRewardCurrentAchievementStep("UNLOCK_ROLE");
    }
    // The current step stops at the last one, so 3 here means either waiting on step 3 or done
    // with it; isAchievementFinished tells the two apart.
    EXPECT_EQ(manager()->getAchievementCurrentStep("UNLOCK_ROLE"), 3);
    EXPECT_TRUE(manager()->isAchievementFinished("UNLOCK_ROLE"));
    // Drops the manager, so the values below must come from the save.
    restart();
    EXPECT_EQ(manager()->getAchievementCurrentStep("UNLOCK_ROLE"), 3);
    EXPECT_TRUE(manager()->isAchievementFinished("UNLOCK_ROLE"));
}

// The numbers in `stored` are 0 for locked, 1 for unlocked and 2 for rewarded.
struct StoredCase {
    std::vector<int> stored; // states of UNLOCK_ROLE steps 1-3 in the save
    int currentStep;
    bool finished;
    std::vector<AchievementState> states;
};

// The current step is the first that is not rewarded, whatever follows it: 2, 0, 2 gives step 2
// although step 3 is rewarded. With all three rewarded there is none, and the last step is given.
const StoredCase storedCases[] = {
    { { 2, 0, 2 }, 2, false, { ACHIEVEMENT_GOT_REWARD, ACHIEVEMENT_LOCKED, ACHIEVEMENT_GOT_REWARD } },
    { { 2, 2, 2 }, 3, true, { ACHIEVEMENT_GOT_REWARD, ACHIEVEMENT_GOT_REWARD, ACHIEVEMENT_GOT_REWARD } },
    { { 1, 2, 0 }, 1, false, { ACHIEVEMENT_UNLOCKED, ACHIEVEMENT_GOT_REWARD, ACHIEVEMENT_LOCKED } },
    // Numbers no state has (a damaged save) count as not reached.
    { { 2, 7, -1 }, 2, false, { ACHIEVEMENT_GOT_REWARD, ACHIEVEMENT_LOCKED, ACHIEVEMENT_LOCKED } },
};

class StoredAchievement : public Achievements, public testing::WithParamInterface<StoredCase> { };

TEST_P(StoredAchievement, CurrentStepIsTheFirstNotRewarded)
{
    const StoredCase& c = GetParam();
    // Stored before the first call to manager(), which reads the states when it is built.
    for (int k = 1; k <= 3; ++k)
        storeInt("_ACHIEVEMENT_UNLOCK_ROLE_" + std::to_string(k), c.stored[k - 1]);
    EXPECT_EQ(manager()->getAchievementCurrentStep("UNLOCK_ROLE"), c.currentStep);
    EXPECT_EQ(manager()->isAchievementFinished("UNLOCK_ROLE"), c.finished);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(stepState("UNLOCK_ROLE", k), c.states[k - 1]) << "step " << k;
}

INSTANTIATE_TEST_SUITE_P(Saves, StoredAchievement, testing::ValuesIn(storedCases));

TEST(Achievement, StepAccessorsStayWithinTheSteps)
{
    const std::vector<AchievementStep> steps
        = { { "a", 1, ACHIEVEMENT_UNLOCKED }, { "b", 2, ACHIEVEMENT_LOCKED } };
    const sk::RefPtr<Achievement> a = Achievement::create("X", steps);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getAchievementStep(2).description, "b");
    // With two steps, 0 and 3 are the nearest numbers outside. Reads there give an empty step, and
    // the setter must accept such a number without failing.
    for (int outside : { 0, 3, -1 }) {
        EXPECT_EQ(a->getAchievementStep(outside).reward, 0);
        EXPECT_EQ(a->getAchievementStepState(outside), ACHIEVEMENT_LOCKED);
        a->setAchievementStepState(outside, ACHIEVEMENT_GOT_REWARD);
    }
    // Moves from step 1 to step 2 and answers true; at the last step it answers false and stays
    // there.
    EXPECT_TRUE(a->enterNextAchievementStep());
    EXPECT_FALSE(a->enterNextAchievementStep());
    EXPECT_EQ(a->getCurrentStep(), 2);
    a->setCurrentAchievementStepState(ACHIEVEMENT_UNLOCKED);
    EXPECT_EQ(a->getCurrentAchievementStepState(), ACHIEVEMENT_UNLOCKED);

    // Fewer steps than the counters expect: reads past the end stay empty.
    a->setAchievementSteps({ { "only", 5, ACHIEVEMENT_LOCKED } });
    // Replacing the list leaves both counters at 2, so the current step is looked up behind the
    // single entry and its reward is 0, not 5.
    EXPECT_EQ(a->getTotalStep(), 2);
    EXPECT_EQ(a->getCurrentAchievementStep().reward, 0);
    EXPECT_EQ(a->getCurrentAchievementStepState(), ACHIEVEMENT_LOCKED);
}

} // namespace
