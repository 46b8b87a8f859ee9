/*
 * Derives each role's record from a small table and a saved level, and tracks the selected role,
 * ownership and the position of the role browser. As with the pets, levels is the source and
 * applyLevel rebuilds the record after a change. Upgrades run through setRoleLevel, which saves,
 * and are then reported to the platform and the achievements. The selected role indexes the
 * records directly, so it is only ever set after a type check.
 */
#include "content/RoleManager.h"

#include "content/AchievementManager.h"
#include "content/Growth.h"
#include "persistence/GameManager.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"

#include <algorithm>

namespace {

sk::RefPtr<RoleManager> instance;

// What differs between the roles; everything else is shared (see roleAtLevel).
struct RoleConfig {
    const char* levelSuffix;
    const char* gotSuffix;
    int firstBulletType; // the shot of levels 1-10; each later band uses the next kind
    int damage;
    int damageGrowth;
    int unlockPrice;
    int upgradePrice;
};

// Indexed by RoleType, so princess comes before queen here although their shot kinds are numbered
// the other way round. The suffixes are parts of save keys and must stay as they are for existing
// saves to be found.
constexpr std::array<RoleConfig, ROLE_COUNT> roleConfigs { {
    { "_LADY_ROLE_LEVEL", "_ROLE_LADY_ISGOT", BULLET_LADY_1, 5, 1, 0, 200 },
    { "_PRINCESS_ROLE_LEVEL", "_ROLE_PRINCESS_ISGOT", BULLET_PRINCESS_1, 10, 3, 99999, 500 },
    { "_QUEEN_ROLE_LEVEL", "_ROLE_QUEEN_ISGOT", BULLET_QUEEN_1, 8, 2, 199999, 1000 },
    { "_SWEET_ROLE_LEVEL", "_ROLE_SWEET_ISGOT", BULLET_SWEET_1, 9, 2, 299999, 1500 },
} };

// The spelling is part of the stored key; correcting it would lose the saved selection.
constexpr const char* currentRoleTypeSuffix = "_CURRRENT_ROLE_TYPE";
constexpr int upgradePriceGrowth = 100;

// Shot kind bands: levels 1-10, 11-20, 21-40, 41 and above.
int bulletBand(int level)
{
    // The band is added to the role's first shot kind, which needs four consecutive kinds per
    // role: a queen at level 25 is in band 2 and fires 14 + 2 = 16.
    if (level <= 10) return 0;
    if (level <= 20) return 1;
    if (level <= 40) return 2;
    return 3;
}

RoleProperty roleAtLevel(RoleType type, int level)
{
    // Growth counts from level 1. A princess at level 60 has 59 steps: damage 10 + 3 * 59 = 187,
    // shot speed 15 + 2.95 = 17.95 and an interval of 0.18 - 0.059 = 0.121 s. A higher level cap
    // must keep that interval above zero.
    const RoleConfig& c = roleConfigs[type];
    const int steps = level - 1;
    RoleProperty p;
    p.roleType = type;
    p.bulletProperty = { c.firstBulletType + bulletBand(level), 15.0f + 0.05f * static_cast<float>(steps),
        c.damage + c.damageGrowth * steps, 1.0f, false };
    p.zOrder = 2;
    p.speed = ROLE_BASE_SPEED;
    p.absorptionRadius = 200;
    p.unlockPrice = c.unlockPrice;
    p.upgradePrice = upgradePriceAtLevel(c.upgradePrice, upgradePriceGrowth, level);
    p.shootInterval = 0.18f - 0.001f * static_cast<float>(steps);
    p.isShooting = true;
    return p;
}

UserDefaultEncrypt* store()
{
    return UserDefaultEncrypt::sharedUserDefault();
}

} // namespace

RoleManager* RoleManager::sharedRoleManager()
{
    if (!instance) instance = sk::createWithInit<RoleManager>();
    return instance.get();
}

void RoleManager::purgeRoleManager()
{
    if (!instance) return;
    instance->saveRoleProperty();
    instance = nullptr;
}

bool RoleManager::init()
{
    deviceID = GameManager::sharedGameManager()->getDeviceID();
    reloadRoleProperty();
    // Set after the reload, so browsing starts from the saved role. Later selections do not move
    // it.
    browseIndex = currentRoleType;
    return true;
}

void RoleManager::reloadRoleProperty()
{
    for (int t = 0; t < ROLE_COUNT; ++t) {
        const int saved = store()->getIntegerForKey(saveKey(deviceID, roleConfigs[t].levelSuffix), levels[t]);
        if (isPlayableLevel(saved, ROLE_MAX_LEVEL)) levels[t] = saved;
        applyLevel(static_cast<RoleType>(t));
    }
    const int savedType
        = store()->getIntegerForKey(saveKey(deviceID, currentRoleTypeSuffix), currentRoleType);
    // An unusable saved type keeps the present selection, which is the lady on a first start; the
    // next line then makes her owned without a purchase.
    if (isRoleType(savedType)) currentRoleType = static_cast<RoleType>(savedType);
    setRoleTypeGot(currentRoleType);
    for (int t = 0; t < ROLE_COUNT; ++t) {
        if (store()->getBoolForKey(saveKey(deviceID, roleConfigs[t].gotSuffix), false)) roles[t].isGot = true;
    }
}

void RoleManager::saveRoleProperty()
{
    store()->setIntegerForKey(saveKey(deviceID, currentRoleTypeSuffix), currentRoleType);
    for (int t = 0; t < ROLE_COUNT; ++t)
        store()->setIntegerForKey(saveKey(deviceID, roleConfigs[t].levelSuffix), levels[t]);
    store()->flush();
}

void RoleManager::applyLevel(RoleType type)
{
    // The rebuilt record starts with isGot false, so ownership is carried over. The other state
    // flags return to the values roleAtLevel gives.
    const bool got = roles[type].isGot;
    roles[type] = roleAtLevel(type, levels[type]);
    roles[type].isGot = got;
}

void RoleManager::setCurrentRoleType(RoleType type)
{
    if (!isRoleType(type)) return;
    currentRoleType = type;
    saveRoleProperty();
}

RoleProperty RoleManager::getRoleProperty(RoleType type) const
{
    return roles[isRoleType(type) ? type : ROLE_LADY];
}

RoleProperty RoleManager::getNextRoleProperty()
{
    browseIndex = (browseIndex + 1) % ROLE_COUNT;
    return roles[browseIndex];
}

RoleProperty RoleManager::getPreviousRoleProperty()
{
    // ROLE_COUNT is added before the subtraction to keep the remainder from going negative: from 0
    // the index becomes (0 + 4 - 1) % 4 = 3.
    browseIndex = (browseIndex + ROLE_COUNT - 1) % ROLE_COUNT;
    return roles[browseIndex];
}

int RoleManager::getRoleLevel(RoleType type) const
{
    return levels[isRoleType(type) ? type : ROLE_LADY];
}

void RoleManager::setRoleLevel(RoleType type, int level)
{
    // Levels only go up, and this check also means that nothing is saved when the call changes
    // nothing.
    if (!isRoleType(type) || level <= levels[type] || level > ROLE_MAX_LEVEL) return;
    levels[type] = level;
    applyLevel(type);
    saveRoleProperty();
}

void RoleManager::upgradeRoleLevel(RoleType type)
{
    // Stopping at the cap here keeps the reports below from running without a raise. Only this
    // path reports; a direct setRoleLevel call does not.
    if (!isRoleType(type) || levels[type] >= ROLE_MAX_LEVEL) return;
    const int level = levels[type] + 1;
    setRoleLevel(type, level);
    PlatformInfo::incrementRoleLevelAchievements(1);
    // Reaching level 10 unlocks step 1 and level 60 step 6.
    if (level % 10 == 0)
        AchievementManager::sharedAchievementManager()->unlockAchievementStep("ROLE_LV", level / 10);
}

void RoleManager::setRoleTypeGot(RoleType type)
{
    if (!isRoleType(type)) return;
    roles[type].isGot = true;
    store()->setBoolForKey(saveKey(deviceID, roleConfigs[type].gotSuffix), true);
    store()->flush();
}

int RoleManager::getRoleTypeGotCount() const
{
    // Counts the flags in memory, which setRoleTypeGot sets together with the stored ones.
    return static_cast<int>(
        std::count_if(roles.begin(), roles.end(), [](const RoleProperty& r) { return r.isGot; }));
}
