#include "tools/progress-sim/Spending.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTopLevel = 60; // the screens stop offering upgrades here
constexpr int kCandyMapLevel = 30; // the candy pet is for sale only beyond the first map
// The order the pet screen lists pets in, which the player reads top down.
constexpr std::array kPetOrder = { PET_LIGHT, PET_POWER, PET_BOMB, PET_ICE, PET_CANDY };

GameManager& profile()
{
    return *GameManager::sharedGameManager();
}

PetManager& pets()
{
    return *PetManager::sharedPetManager();
}

bool pay(int price, int reserve)
{
    const int coins = profile().getCoinCount();
    if (price < 0 || coins - price < reserve) return false;
    profile().setCoinCount(coins - price);
    return true;
}

// The pre-game screen's upgrade button.
int upgradeRole(int reserve)
{
    RoleManager& roles = *RoleManager::sharedRoleManager();
    const RoleType role = roles.getCurrentRoleType();
    if (roles.getRoleLevel(role) >= kTopLevel) return 0;
    const int price = roles.getCurrentRoleProperty().upgradePrice;
    if (!pay(price, reserve)) return 0;
    roles.upgradeRoleLevel(role);
    return price;
}

bool forSale(PetType pet)
{
    return pet != PET_CANDY || LevelManager::sharedLevelManager()->getAvailableLevel() > kCandyMapLevel;
}

// An owned pet that does not fly goes into an empty slot, as the slot chooser puts it.
void fillSlots()
{
    for (const PetType pet : kPetOrder) {
        if (!pets().isPetTypeGot(pet) || pet == pets().getLeftPetType() || pet == pets().getRightPetType())
            continue;
        if (pets().getLeftPetType() == PET_NONE)
            pets().setLeftPetType(pet);
        else if (pets().getRightPetType() == PET_NONE)
            pets().setRightPetType(pet);
    }
}

// The pet screen's buy button on the first pet for sale, while a slot is empty.
int adoptPet(int reserve)
{
    fillSlots();
    if (pets().getLeftPetType() != PET_NONE && pets().getRightPetType() != PET_NONE) return 0;
    for (const PetType pet : kPetOrder) {
        if (pets().isPetTypeGot(pet) || !forSale(pet)) continue;
        const int price = pets().getPetProperty(pet).adoptPrice;
        if (!pay(price, reserve)) return 0;
        pets().setPetTypeGot(pet);
        PlatformInfo::unlockElfAchievements(pet);
        AchievementManager::sharedAchievementManager()->unlockAchievementStep(
            "ADOPT_ELF", pets().getPetTypeGotCount());
        fillSlots();
        return price;
    }
    return 0;
}

// The pet screen's upgrade button on the flying pet whose next level is cheaper.
int upgradePet(int reserve)
{
    PetType best = PET_NONE;
    for (const PetType pet : { pets().getLeftPetType(), pets().getRightPetType() }) {
        if (pet == PET_NONE || pets().getPetLevel(pet) >= kTopLevel) continue;
        if (best == PET_NONE
            || pets().getPetProperty(pet).upgradePrice < pets().getPetProperty(best).upgradePrice)
            best = pet;
    }
    if (best == PET_NONE) return 0;
    const int price = pets().getPetProperty(best).upgradePrice;
    if (!pay(price, reserve)) return 0;
    pets().upgradePetLevel(best);
    return price;
}

// The price of the cheapest next level of a flying pet; -1 when none can rise.
int cheapestPetLevel()
{
    int cheapest = -1;
    for (const PetType pet : { pets().getLeftPetType(), pets().getRightPetType() }) {
        if (pet == PET_NONE || pets().getPetLevel(pet) >= kTopLevel) continue;
        const int price = pets().getPetProperty(pet).upgradePrice;
        if (cheapest < 0 || price < cheapest) cheapest = price;
    }
    return cheapest;
}

int petPurchase(int reserve)
{
    const int adopted = adoptPet(reserve);
    return adopted ? adopted : upgradePet(reserve);
}

// One purchase in the strategy's order of preference; 0 when nothing was affordable.
int buyOne(Strategy strategy, int reserve)
{
    switch (strategy) {
    case Strategy::Nothing:
        return 0;
    case Strategy::RoleOnly:
        return upgradeRole(reserve);
    case Strategy::PetsFirst:
        if (const int spent = petPurchase(reserve)) return spent;
        return upgradeRole(reserve);
    case Strategy::Cheapest: {
        if (const int adopted = adoptPet(reserve)) return adopted;
        RoleManager& roles = *RoleManager::sharedRoleManager();
        const bool roleCanRise = roles.getRoleLevel(roles.getCurrentRoleType()) < kTopLevel;
        const int pet = cheapestPetLevel();
        if (pet >= 0 && (!roleCanRise || pet < roles.getCurrentRoleProperty().upgradePrice))
            return upgradePet(reserve);
        return upgradeRole(reserve);
    }
    case Strategy::Balanced:
        break;
    }
    if (const int spent = upgradeRole(reserve)) return spent;
    return petPurchase(reserve);
}

} // namespace

std::optional<Strategy> strategyNamed(std::string_view name)
{
    if (name == "balanced") return Strategy::Balanced;
    if (name == "pets") return Strategy::PetsFirst;
    if (name == "role") return Strategy::RoleOnly;
    if (name == "cheapest") return Strategy::Cheapest;
    if (name == "none") return Strategy::Nothing;
    return std::nullopt;
}

std::string strategyName(Strategy strategy)
{
    switch (strategy) {
    case Strategy::PetsFirst:
        return "pets";
    case Strategy::RoleOnly:
        return "role";
    case Strategy::Cheapest:
        return "cheapest";
    case Strategy::Nothing:
        return "none";
    case Strategy::Balanced:
        break;
    }
    return "balanced";
}

int spendCoins(Strategy strategy, int reserve)
{
    fillSlots();
    int spent = 0;
    while (const int price = buyOne(strategy, reserve))
        spent += price;
    return spent;
}
