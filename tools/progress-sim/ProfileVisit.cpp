/*
 * Points the engine's process-wide services at one data directory and one start time, loads the
 * managers, and takes it all down again in the destructor. The state lives in those singletons,
 * and the object itself keeps just whether loading succeeded. Visits must therefore not overlap,
 * while a snapshot is a plain copy that stays valid after its visit ends.
 */
#include "tools/progress-sim/ProfileVisit.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/desktop/DesktopJavaCall.h"

#include <memory>

ProfileVisit::ProfileVisit(const std::string& dataDir, const std::string& deviceId, int64_t now)
{
    // Paths, clock and platform calls are installed before the first manager is asked for, so that
    // loading already sees this directory and this time.
    sk::FileUtils::shared().setResourceRoots({ SKYLARK_ASSET_DIR });
    sk::FileUtils::shared().setWritablePath(dataDir);
    sk::Clock::install(std::make_unique<sk::FakeClock>(sk::TimeValue { now, 0 }));
    JavaCall::install(std::make_unique<DesktopJavaCall>(DesktopJavaSettings { deviceId, dataDir }));
    // The chain stops at the first manager that is null, and the ones after it are then not asked
    // for.
    open_ = GameManager::sharedGameManager() && RoleManager::sharedRoleManager()
        && PetManager::sharedPetManager() && LevelManager::sharedLevelManager()
        && AchievementManager::sharedAchievementManager();
}

ProfileVisit::~ProfileVisit()
{
    // The managers go before the stores, so that whatever a purge still writes is in UserDefault
    // when flush() runs.
    AchievementManager::purgeAchievementManager();
    PetManager::purgePetManager();
    RoleManager::purgeRoleManager();
    LevelManager::purgeLevelManager();
    if (GameManager* profile = GameManager::sharedGameManager()) profile->purgeGameManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::UserDefault::shared().flush();
    sk::UserDefault::purge();
}

ProfileSnapshot ProfileVisit::snapshot() const
{
    ProfileSnapshot s;
    // A visit that failed to load gives the defaults: level 1, no coins, no stars.
    if (!open_) return s;
    GameManager& profile = *GameManager::sharedGameManager();
    PetManager& pets = *PetManager::sharedPetManager();
    s.coins = profile.getCoinCount();
    s.totalStars = profile.getTotalStarCount();
    s.availableLevel = LevelManager::sharedLevelManager()->getAvailableLevel();
    RoleManager& roles = *RoleManager::sharedRoleManager();
    s.roleLevel = roles.getRoleLevel(roles.getCurrentRoleType());
    s.petLevels = { pets.getPetLevel(pets.getLeftPetType()), pets.getPetLevel(pets.getRightPetType()) };
    s.petsOwned = pets.getPetTypeGotCount();
    // The available level stays at the last regular level once that is reached, so its stars are
    // what tells that it was passed.
    s.lastLevelPassed = profile.getLevelStarCount(levels::kLastRegularLevel) > 0;
    return s;
}
