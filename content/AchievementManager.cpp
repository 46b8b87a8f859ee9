/*
 * Keeps one shared list of achievements, built from a fixed table and the step states found in the
 * save store. Loading joins each table row with its texts, computed rewards and stored states into
 * an Achievement, and queries then read only these objects. Unlocking or rewarding a step changes
 * the object first, writes that one state back under the key it was loaded from, and then may call
 * the delegate.
 */
#include "content/AchievementManager.h"

#include "persistence/GameManager.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"

#include <algorithm>
#include <array>

namespace {

sk::RefPtr<AchievementManager> instance;

struct AchievementConfig {
    // Both the lookup name and a part of the save key, so changing it loses the states already
    // stored.
    const char* name;
    int stepCount;
    // Coins for a 1-based step: STAR_COUNT step 3 gives 200 * 2 * 2 + 200 = 1000.
    int (*reward)(int step);
};

// In this order; the texts are "achievement_<position>_step_<step>".
constexpr std::array<AchievementConfig, 6> achievementConfigs { {
    { "PASS_LEVEL", 42, [](int k) { return 50 * k; } },
    { "ROLE_LV", 6, [](int k) { return 1000 * k; } },
    { "ADOPT_ELF", 5, [](int k) { return 100 + 1000 * (k - 1); } },
    { "UNLOCK_ROLE", 3, [](int k) { return 5000 * k; } },
    { "KILL_ENEMY", 6, [](int k) { return 500 + 1000 * (k - 1); } },
    { "STAR_COUNT", 6, [](int k) { return 200 * (k - 1) * (k - 1) + 200; } },
} };

// Used for loading and saving alike, so both must keep getting the same device ID and name to find
// a stored state again.
std::string stepKey(const std::string& deviceID, const std::string& name, int step)
{
    return saveKey(deviceID, "_ACHIEVEMENT_" + name + "_%d", step);
}

AchievementState storedState(int value)
{
    // A value no state has (damaged save) counts as not reached.
    return value == ACHIEVEMENT_UNLOCKED || value == ACHIEVEMENT_GOT_REWARD
        ? static_cast<AchievementState>(value)
        : ACHIEVEMENT_LOCKED;
}

} // namespace

AchievementManager* AchievementManager::sharedAchievementManager()
{
    if (!instance) instance = sk::createWithInit<AchievementManager>();
    return instance.get();
}

void AchievementManager::purgeAchievementManager()
{
    // The next sharedAchievementManager() call builds a new manager from the store. The delegate
    // isn't carried over and has to be set again.
    instance = nullptr;
}

bool AchievementManager::init()
{
    // Must come before loading, since the save keys contain the device ID.
    deviceID = PlatformInfo::getDeviceID();
    loadAchievementConfig();
    return true;
}

void AchievementManager::loadAchievementConfig()
{
    // Makes a repeated load replace the list. Achievement pointers handed out earlier don't stay
    // valid unless their holder keeps a reference.
    achievements.clear();
    GameManager* profile = GameManager::sharedGameManager();
    UserDefaultEncrypt* store = UserDefaultEncrypt::sharedUserDefault();
    for (size_t position = 0; position < achievementConfigs.size(); ++position) {
        const AchievementConfig& config = achievementConfigs[position];
        std::vector<AchievementStep> steps;
        for (int k = 1; k <= config.stepCount; ++k) {
            // Texts go by table position and states by name: PASS_LEVEL step 3 reads
            // "achievement_1_step_3". Reordering the table would therefore shift the texts but
            // leave the saved states in place.
            const std::string textKey
                = "achievement_" + std::to_string(position + 1) + "_step_" + std::to_string(k);
            steps.push_back({ profile->getString(textKey), config.reward(k),
                storedState(
                    store->getIntegerForKey(stepKey(deviceID, config.name, k), ACHIEVEMENT_LOCKED)) });
        }
        achievements.push_back(Achievement::create(config.name, steps));
    }
}

Achievement* AchievementManager::getAchievementByName(const std::string& name) const
{
    const auto it = std::find_if(achievements.begin(), achievements.end(),
        [&name](const sk::RefPtr<Achievement>& a) { return a->getAchievementName() == name; });
    return it == achievements.end() ? nullptr : it->get();
}

Achievement* AchievementManager::getAchievementByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(achievements.size())) return nullptr;
    return achievements[index].get();
}

AchievementStep AchievementManager::getCurrentAchievementStep(const std::string& name) const
{
    const Achievement* a = getAchievementByName(name);
    return a ? a->getCurrentAchievementStep() : AchievementStep {};
}

int AchievementManager::getAchievementCurrentStep(const std::string& name) const
{
    const Achievement* a = getAchievementByName(name);
    return a ? a->getCurrentStep() : 0;
}

int AchievementManager::getAchievementTotalStep(const std::string& name) const
{
    const Achievement* a = getAchievementByName(name);
    return a ? a->getTotalStep() : 0;
}

bool AchievementManager::isAchievementFinished(const std::string& name) const
{
    const Achievement* a = getAchievementByName(name);
    if (!a) return true;
    // The step number alone isn't enough, as the last step is current before its reward is taken:
    // PASS_LEVEL at step 42 but only unlocked isn't finished.
    return a->getCurrentStep() >= a->getTotalStep()
        && a->getCurrentAchievementStepState() == ACHIEVEMENT_GOT_REWARD;
}

AchievementState AchievementManager::getCurrentAchievementStepState(int index) const
{
    const Achievement* a = getAchievementByIndex(index);
    return a ? a->getCurrentAchievementStepState() : ACHIEVEMENT_LOCKED;
}

AchievementState AchievementManager::getCurrentAchievementStepState(const std::string& name) const
{
    const Achievement* a = getAchievementByName(name);
    return a ? a->getCurrentAchievementStepState() : ACHIEVEMENT_LOCKED;
}

void AchievementManager::unlockAchievementStep(const std::string& name, int step)
{
    Achievement* a = getAchievementByName(name);
    if (!a || step < 1 || step > a->getTotalStep()) return;
    // Keeps a rewarded step from falling back to unlocked, and the delegate from being told twice
    // about the same step.
    if (a->getAchievementStepState(step) != ACHIEVEMENT_LOCKED) return;
    // Set before saving, because saveStepState reads the state back from the achievement.
    a->setAchievementStepState(step, ACHIEVEMENT_UNLOCKED);
    saveStepState(*a, step);
    if (delegate) delegate->onAchievementStepsUnlocked();
}

void AchievementManager::getRewardCurrentAchievementStep(const std::string& name)
{
    if (const Achievement* a = getAchievementByName(name))
        getRewardAchievementStep(name, a->getCurrentStep());
}

void AchievementManager::getRewardAchievementStep(const std::string& name, int step)
{
    Achievement* a = getAchievementByName(name);
    if (!a || step < 1 || step > a->getTotalStep()) return;
    a->setAchievementStepState(step, ACHIEVEMENT_GOT_REWARD);
    saveStepState(*a, step);
    a->enterNextAchievementStep();
    // Checked after the move, so the step just entered counts: if steps 1 and 2 are both unlocked,
    // taking the reward of step 1 makes step 2 current, and the delegate isn't called yet.
    const bool rewardWaiting
        = std::any_of(achievements.begin(), achievements.end(), [](const sk::RefPtr<Achievement>& each) {
              return each->getCurrentAchievementStepState() == ACHIEVEMENT_UNLOCKED;
          });
    if (!rewardWaiting && delegate) delegate->onAchievementStepsGotReward();
}

void AchievementManager::saveStepState(const Achievement& achievement, int step)
{
    UserDefaultEncrypt* store = UserDefaultEncrypt::sharedUserDefault();
    store->setIntegerForKey(
        stepKey(deviceID, achievement.getAchievementName(), step), achievement.getAchievementStepState(step));
    store->flush();
}
