/*
 * Plays the part of a player who visits the maps and collects what is on offer, changing the
 * shared profile directly. visitMaps takes the daily reward, then the rewards of the first and, if
 * asked, the second map, then the achievements. The helpers pass coins on through the profile, and
 * the visit's total is the difference before and after.
 */
#include "tools/progress-sim/MapRewards.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "persistence/GameManager.h"
#include "ui/maps/MapDescription.h"

namespace {

GameManager& profile()
{
    return *GameManager::sharedGameManager();
}

// The login-reward dialog's confirm, as the map offers it on entering.
bool takeDailyReward()
{
    if (!profile().isLoginRewardDue()) return false;
    // Read before addLoginCount below, so the coins are those of the current day and not the next.
    const int day = profile().getLoginCount();
    profile().setGotLoginReward(true);
    profile().setCoinCount(profile().getCoinCount() + GameManager::getLoginRewardCoins(day));
    profile().addLoginCount(1);
    return true;
}

void takeMapRewards(const MapDescription& map, MapVisit& visit)
{
    const int available = LevelManager::sharedLevelManager()->getAvailableLevel();
    for (const MapReward& reward : map.rewards) {
        if (available >= reward.readyLevel && !reward.taken()) reward.pay();
    }
    for (const BonusGate& gate : map.gates) {
        // A gate is not paid for or marked; each visit lists the levels whose star count is
        // reached.
        if (profile().getTotalStarCount() >= gate.stars) visit.openBonusLevels.push_back(gate.level);
    }
}

// The achievements screen's collect button on every reached step, as often as it lights up.
void takeAchievementRewards()
{
    AchievementManager& achievements = *AchievementManager::sharedAchievementManager();
    for (const auto& achievement : achievements.getAchievements()) {
        const std::string& name = achievement->getAchievementName();
        // Collecting moves on to the next step, which may be reached already, so one visit can pay
        // several steps in a row.
        while (achievements.getCurrentAchievementStepState(name) == ACHIEVEMENT_UNLOCKED) {
            const int before = achievements.getAchievementCurrentStep(name);
            // The reward is read before the step advances; afterwards the same call would describe
            // the next step.
            profile().setCoinCount(
                profile().getCoinCount() + achievements.getCurrentAchievementStep(name).reward);
            achievements.getRewardCurrentAchievementStep(name);
            // A step number that stays the same means nothing follows, and without the break a
            // state still unlocked would pay forever.
            if (achievements.getAchievementCurrentStep(name) == before) break; // the last step
        }
    }
}

} // namespace

MapVisit visitMaps(bool secondMap)
{
    MapVisit visit;
    const int before = profile().getCoinCount();
    visit.dailyReward = takeDailyReward();
    takeMapRewards(firstMapDescription(), visit);
    if (secondMap) takeMapRewards(secondMapDescription(), visit);
    takeAchievementRewards();
    visit.coins = profile().getCoinCount() - before;
    return visit;
}
