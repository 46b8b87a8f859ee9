/*
 * Derives each pet's record from a fixed table and a saved level, and keeps levels, slots and
 * ownership in step with the save store. The levels array is the source: applyLevel rebuilds a
 * record from it through petAtLevel, so a level change must be followed by applyLevel. Slots and
 * ownership are written as soon as they change, while savePetProperty writes slots and levels
 * together but not ownership. init fetches the device id first because every key is built from it.
 */
#include "content/PetManager.h"

#include "content/Growth.h"
#include "persistence/GameManager.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"

#include <algorithm>

namespace {

sk::RefPtr<PetManager> instance;

// One pet's level-1 values and growth per level.
struct PetConfig {
    const char* levelSuffix;
    const char* gotSuffix;
    int bulletType; // below level 30; the next kind from level 30 on
    float shotSpeed, shotSpeedGrowth;
    int damage, damageGrowth;
    float range, rangeGrowth;
    float shootInterval;
    int attackRange, attackRangeGrowth;
    int adoptPrice;
    int upgradePrice, upgradePriceGrowth;
};

// Indexed by PetType, so the entries must stay in the order of that enum. The suffixes are parts
// of save keys; changing one would cut players off from the values stored under it.
constexpr std::array<PetConfig, PET_COUNT> petConfigs { {
    { "_PET_ICE_LEVEL", "_PET_ICE_ISGOT", BULLET_ICE, 6.0f, 0.15f, 4, 1, 0.0f, 0.0f, 0.5f, 0, 0, 158888, 100,
        50 },
    { "_PET_BOMB_LEVEL", "_PET_BOMB_ISGOT", BULLET_BOMB, 4.0f, 0.05f, 23, 2, 200.0f, 10.0f, 0.8f, 0, 0,
        188888, 100, 50 },
    { "_PET_POWER_LEVEL", "_PET_POWER_ISGOT", BULLET_POWER, 6.0f, 0.25f, 4, 1, 0.0f, 0.0f, 0.5f, 0, 0, 168888,
        100, 50 },
    { "_PET_LIGHT_LEVEL", "_PET_LIGHT_ISGOT", BULLET_LIGHT, 0.0f, 0.0f, 13, 2, 0.0f, 0.0f, 0.7f, 600, 10,
        138888, 100, 50 },
    { "_PET_CANDY_LEVEL", "_PET_CANDY_ISGOT", BULLET_CANDY, 6.5f, 0.25f, 13, 3, 0.0f, 0.0f, 0.5f, 0, 0,
        218888, 200, 80 },
} };

constexpr const char* leftPetTypeSuffix = "_LEFT_PET_TYPE";
constexpr const char* rightPetTypeSuffix = "_RIGHT_PET_TYPE";
constexpr float shootIntervalGrowth = -0.005f;
constexpr int maxBulletLevel = 30; // from this level on a pet fires its stronger shot

PetProperty petAtLevel(PetType type, int level)
{
    // Growth counts from level 1, so level 1 gives the table values unchanged. The ice pet at
    // level 31 has 30 steps: speed 6 + 4.5 = 10.5, damage 4 + 30 = 34, interval 0.5 - 0.15 = 0.35
    // s, the stronger shot, and an upgrade price of 100 + 50 * 465 = 23350. The type is used as an
    // index unchecked, so callers pass only real pets.
    const PetConfig& c = petConfigs[type];
    const int steps = level - 1;
    const float fsteps = static_cast<float>(steps);
    PetProperty p;
    p.petType = type;
    p.bulletProperty
        = { c.bulletType + (level >= maxBulletLevel ? 1 : 0), c.shotSpeed + c.shotSpeedGrowth * fsteps,
              c.damage + c.damageGrowth * steps, c.range + c.rangeGrowth * fsteps, true };
    p.zOrder = 2;
    p.shootInterval = c.shootInterval + shootIntervalGrowth * fsteps;
    p.attackRange = c.attackRange + c.attackRangeGrowth * steps;
    p.adoptPrice = c.adoptPrice;
    p.upgradePrice = upgradePriceAtLevel(c.upgradePrice, c.upgradePriceGrowth, level);
    return p;
}

UserDefaultEncrypt* store()
{
    return UserDefaultEncrypt::sharedUserDefault();
}

bool isSlotValue(int type)
{
    return type == PET_NONE || isPetType(type);
}

} // namespace

PetManager* PetManager::sharedPetManager()
{
    if (!instance) instance = sk::createWithInit<PetManager>();
    return instance.get();
}

void PetManager::purgePetManager()
{
    if (!instance) return;
    instance->savePetProperty();
    instance = nullptr;
}

bool PetManager::init()
{
    deviceID = GameManager::sharedGameManager()->getDeviceID();
    reloadPetProperty();
    return true;
}

void PetManager::reloadPetProperty()
{
    // The values in memory serve as defaults, so a missing or unusable entry leaves the slot or
    // level as it was.
    leftPetType = readSlot(leftPetTypeSuffix, leftPetType);
    rightPetType = readSlot(rightPetTypeSuffix, rightPetType);
    for (int t = 0; t < PET_COUNT; ++t) {
        const int saved = store()->getIntegerForKey(saveKey(deviceID, petConfigs[t].levelSuffix), levels[t]);
        if (isPlayableLevel(saved, PET_MAX_LEVEL)) levels[t] = saved;
        applyLevel(static_cast<PetType>(t));
    }
    // An empty slot is ignored by setPetTypeGot. For a slotted pet this also writes and flushes
    // the ownership flag, so the loop below and isPetTypeGot agree with it.
    setPetTypeGot(leftPetType);
    setPetTypeGot(rightPetType);
    for (int t = 0; t < PET_COUNT; ++t) {
        if (store()->getBoolForKey(saveKey(deviceID, petConfigs[t].gotSuffix), false)) pets[t].isGot = true;
    }
}

void PetManager::savePetProperty()
{
    store()->setIntegerForKey(saveKey(deviceID, leftPetTypeSuffix), leftPetType);
    store()->setIntegerForKey(saveKey(deviceID, rightPetTypeSuffix), rightPetType);
    for (int t = 0; t < PET_COUNT; ++t)
        store()->setIntegerForKey(saveKey(deviceID, petConfigs[t].levelSuffix), levels[t]);
    store()->flush();
}

PetType PetManager::readSlot(const char* suffix, PetType fallback) const
{
    // The range check comes before the cast, so only PET_NONE or a real pet ever becomes a PetType
    // here.
    const int saved = store()->getIntegerForKey(saveKey(deviceID, suffix), fallback);
    return isSlotValue(saved) ? static_cast<PetType>(saved) : fallback;
}

void PetManager::writeSlot(const char* suffix, PetType type)
{
    store()->setIntegerForKey(saveKey(deviceID, suffix), type);
    store()->flush();
}

void PetManager::applyLevel(PetType type)
{
    // petAtLevel returns a record with isGot false, so ownership is carried over the rebuild;
    // otherwise each upgrade would drop the pet from the owned count.
    const bool got = pets[type].isGot;
    pets[type] = petAtLevel(type, levels[type]);
    pets[type].isGot = got;
}

PetProperty PetManager::getPetProperty(PetType type) const
{
    return isPetType(type) ? pets[type] : PetProperty {};
}

int PetManager::getPetLevel(PetType type) const
{
    return isPetType(type) ? levels[type] : 0;
}

void PetManager::upgradePetLevel(PetType type)
{
    // No payment happens here. A caller that charges for the upgrade must read upgradePrice
    // beforehand, as applyLevel replaces it with the next price: the candy pet goes from 200 at
    // level 1 to 280 at level 2.
    if (isPetType(type) && levels[type] < PET_MAX_LEVEL) {
        ++levels[type];
        applyLevel(type);
    }
    savePetProperty();
}

void PetManager::setPetTypeGot(PetType type)
{
    if (!isPetType(type)) return;
    pets[type].isGot = true;
    store()->setBoolForKey(saveKey(deviceID, petConfigs[type].gotSuffix), true);
    store()->flush();
}

bool PetManager::isPetTypeGot(PetType type) const
{
    return isPetType(type) && store()->getBoolForKey(saveKey(deviceID, petConfigs[type].gotSuffix), false);
}

int PetManager::getPetTypeGotCount() const
{
    return static_cast<int>(
        std::count_if(pets.begin(), pets.end(), [](const PetProperty& p) { return p.isGot; }));
}

void PetManager::setLeftPetType(PetType type)
{
    // PET_NONE empties the slot. Callers should pass an owned pet, since the next reload marks
    // whatever is in a slot as owned.
    if (!isSlotValue(type)) return;
    leftPetType = type;
    writeSlot(leftPetTypeSuffix, type);
}

void PetManager::setRightPetType(PetType type)
{
    if (!isSlotValue(type)) return;
    rightPetType = type;
    writeSlot(rightPetTypeSuffix, type);
}
