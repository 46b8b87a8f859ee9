/*
 * Supplies the data that makes the two maps differ. A reward carries two functions beside its
 * texts: one reads from the profile whether it is taken, the other gives the goods and then sets
 * the taken mark. Neither keeps progress in the description, so the answer is current at each
 * call. The paying function does not test readiness or the mark; the map does that before offering
 * it.
 */
#include "ui/maps/MapDescription.h"

#include "content/AchievementManager.h"
#include "content/LevelNumbers.h"
#include "content/PetManager.h"
#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"

#include <numeric>

namespace {

constexpr int kRewardItems = 3;

GameManager& profile()
{
    return *GameManager::sharedGameManager();
}

// Both ends are included: numbers(6, 8) gives 6, 7, 8. last must be at least first - 1, since the
// size would otherwise be negative.
std::vector<int> numbers(int first, int last)
{
    std::vector<int> out(last - first + 1);
    std::iota(out.begin(), out.end(), first);
    return out;
}

// The number sets the button, the offer text, the saved mark and the amount: reward 3 pays 30000
// coins. It is captured by value because the functions outlive this call.
MapReward coinReward(int n, int readyLevel)
{
    return { "Button_coin_" + std::to_string(n), readyLevel, "notGetCoinRewardContent1",
        "notGetCoinRewardContent2", "getCoinReward" + std::to_string(n) + "Content",
        [n] { return profile().isGotCoinReward(n); },
        [n] {
            profile().setCoinCount(profile().getCoinCount() + n * 10000);
            profile().setGotCoinReward(n, true);
        } };
}

// The number picks the button and the saved mark; the texts and the three items are the same for
// each of these rewards.
MapReward invincibleReward(int n, int readyLevel)
{
    return { "Button_invincible_" + std::to_string(n), readyLevel, "notGetInvinciblesRewardContent1",
        "notGetInvinciblesRewardContent2", "getInvinciblesRewardContent",
        [n] { return profile().isGotInvincibleReward(n); },
        [n] {
            profile().setItemInvincibleCount(profile().getItemInvincibleCount() + kRewardItems);
            profile().setGotInvincibleReward(n, true);
        } };
}

MapReward petReward()
{
    // Owning the pet already counts as taken, even if this reward was never paid.
    return { "Button_pet", 2, "notGetPetRewardContent1", "notGetPetRewardContent2", "getPetRewardContent",
        [] { return profile().isGotPetReward() || PetManager::sharedPetManager()->isPetTypeGot(PET_LIGHT); },
        [] {
            PetManager& pets = *PetManager::sharedPetManager();
            // The pet must be added before its count is read below, so that the achievement step
            // includes it.
            pets.setPetTypeGot(PET_LIGHT);
            profile().setGotPetReward(true);
            profile().setSelectLevelGuideDone(true);
            PlatformInfo::unlockElfAchievements(3);
            AchievementManager::sharedAchievementManager()->unlockAchievementStep(
                "ADOPT_ELF", pets.getPetTypeGotCount());
        } };
}

MapReward boomReward()
{
    return { "Button_kuangbao", 3, "notGetKuangbaoRewardContent1", "notGetKuangbaoRewardContent2",
        "getKuangbaoRewardContent", [] { return profile().isGotKuangbaoReward(); },
        [] {
            profile().setItemBoomCount(profile().getItemBoomCount() + kRewardItems);
            profile().setGotKuangbaoReward(true);
        } };
}

} // namespace

MapDescription firstMapDescription()
{
    MapDescription map;
    map.layoutFile = "SelectLevelUi.json";
    map.animations = { "wait" };
    map.firstLevel = levels::kFirstLevel;
    map.lastLevel = levels::kLastFirstMapLevel;
    map.switchButton = "Button_next";
    map.arrows = { true, 3650, 60 };
    map.invincibleButtons = numbers(1, 5);
    map.coinButtons = numbers(1, 6);
    map.bonusButtons = numbers(1, 3);
    map.rewards = { petReward(), boomReward(), invincibleReward(1, 7), invincibleReward(5, 23) };
    // Indexed by n - 1: coin reward 5 is ready at level 25 and pays 50000.
    const int coinReady[] = { 10, 13, 16, 19, 25, 28 };
    for (int n = 1; n <= 6; ++n)
        map.rewards.push_back(coinReward(n, coinReady[n - 1]));
    // The first entry reads: 21 stars, bonus button 1, invincible button 2, level 43. Invincible
    // buttons 2 to 4 belong to gates while 1 and 5 are rewards above, so no button gets two
    // handlers.
    map.gates = { { 21, 1, 2, 43 }, { 33, 2, 3, 44 }, { 45, 3, 4, 45 } };
    return map;
}

MapDescription secondMapDescription()
{
    MapDescription map;
    map.layoutFile = "SelectLevelUi2.json";
    map.animations = { "wait", "wait1" };
    map.firstLevel = levels::kFirstSecondMapLevel;
    map.lastLevel = levels::kLastRegularLevel;
    map.switchButton = "Button_previous";
    // The negative step makes these arrows run downwards from 300, unflipped, where the first
    // map's run upwards.
    map.arrows = { false, 300, -50 };
    map.invincibleButtons = numbers(6, 8);
    map.coinButtons = { 7 };
    map.bonusButtons = { 4, 5 };
    // Button numbers continue from the first map, which keeps the saved marks apart. Invincible
    // button 6 is a reward; 7 and 8 belong to the gates below.
    map.rewards = { invincibleReward(6, 37), coinReward(7, 40) };
    map.gates = { { 99, 4, 7, 46 }, { 111, 5, 8, 47 } };
    return map;
}
