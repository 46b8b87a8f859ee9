/*
 * Checks the growth, ownership, slots and saved state of the pets kept by PetManager. Growth is
 * tested from a case table, once after single upgrades and once after restart(), and both ways
 * must give the same record. The other tests follow a pet from slot to ownership, compare what the
 * save store and the manager's memory answer, and feed in types and levels outside the known
 * range. Values damaged in the store must be written before the manager is first asked for, since
 * it reads them at its start.
 */
#include "content/PetManager.h"
#include "persistence/UserDefaultEncrypt.h"
#include "tests/content/ContentEnvironment.h"

#include <gtest/gtest.h>

namespace {

using Pets = ContentEnvironment;

// Called afresh for every access, so the pointer is never held over a restart().
PetManager* pets()
{
    return PetManager::sharedPetManager();
}

constexpr PetType allPets[] = { PET_ICE, PET_BOMB, PET_POWER, PET_LIGHT, PET_CANDY };

// One expected record. upgradePrice is what leaving this level costs: PET_ICE at level 4 has base
// 100 and growth 50, so 100 + 50 * 4 * 3 / 2 = 400.
struct PetLevelCase {
    PetType pet;
    int level;
    int bulletType;
    int damage;
    float range;
    int attackRange;
    int upgradePrice;
    float shotSpeed;
    float shootInterval;
};

// Growing fields: level-1 value + growth * (L - 1); price of L -> L+1 = base + growth * L(L-1)/2;
// the stronger shot from level 30.
const PetLevelCase petLevelCases[] = {
    { PET_ICE, 1, 0, 4, 0.0f, 0, 100, 6.0f, 0.5f },
    { PET_ICE, 2, 0, 5, 0.0f, 0, 150, 6.15f, 0.495f },
    { PET_ICE, 3, 0, 6, 0.0f, 0, 250, 6.3f, 0.49f },
    { PET_ICE, 4, 0, 7, 0.0f, 0, 400, 6.45f, 0.485f },
    { PET_CANDY, 2, 8, 16, 0.0f, 0, 280, 6.75f, 0.495f },
    { PET_CANDY, 3, 8, 19, 0.0f, 0, 440, 7.0f, 0.49f },
    { PET_BOMB, 29, 2, 79, 480.0f, 0, 20400, 5.4f, 0.66f },
    { PET_BOMB, 30, 3, 81, 490.0f, 0, 21850, 5.45f, 0.655f },
    { PET_LIGHT, 12, 4, 35, 0.0f, 710, 3400, 0.0f, 0.645f },
    { PET_LIGHT, 60, 5, 131, 0.0f, 1190, 88600, 0.0f, 0.405f },
    { PET_POWER, 30, 7, 33, 0.0f, 0, 21850, 13.25f, 0.355f },
};

void expectPetAt(const PetProperty& p, const PetLevelCase& c, const char* how)
{
    // The same case is checked twice, so a failure must say which of the two ways led to it.
    SCOPED_TRACE(testing::Message() << how << ": pet " << c.pet << " level " << c.level);
    EXPECT_EQ(p.petType, c.pet);
    EXPECT_EQ(p.bulletProperty.bulletType, c.bulletType);
    EXPECT_EQ(p.bulletProperty.damage, c.damage);
    // Floats get a tolerance because values such as 0.495 have no exact float form and may be
    // reached by different arithmetic.
    EXPECT_NEAR(p.bulletProperty.range, c.range, 1e-3);
    EXPECT_NEAR(p.bulletProperty.speed, c.shotSpeed, 1e-4);
    EXPECT_TRUE(p.bulletProperty.isActive);
    EXPECT_EQ(p.attackRange, c.attackRange);
    EXPECT_EQ(p.upgradePrice, c.upgradePrice);
    EXPECT_NEAR(p.shootInterval, c.shootInterval, 1e-5);
    EXPECT_EQ(p.zOrder, 2);
    EXPECT_FALSE(p.isShooting);
    // The pet's own flag is off although its bullet's flag, checked above, is on.
    EXPECT_FALSE(p.isActive);
}

class PetGrowth : public ContentEnvironment, public testing::WithParamInterface<PetLevelCase> { };

// Upgraded step by step, then read back after a restart by the level formula.
TEST_P(PetGrowth, StepByStepAndRestartAgree)
{
    const PetLevelCase& c = GetParam();
    // For a level 1 case the loop does not run, so the record of a first start is checked as it
    // is.
    while (pets()->getPetLevel(c.pet) < c.level)
        pets()->upgradePetLevel(c.pet);
    expectPetAt(pets()->getPetProperty(c.pet), c, "step by step");
    restart();
    EXPECT_EQ(pets()->getPetLevel(c.pet), c.level);
    expectPetAt(pets()->getPetProperty(c.pet), c, "restart");
}

INSTANTIATE_TEST_SUITE_P(Levels, PetGrowth, testing::ValuesIn(petLevelCases),
    [](const testing::TestParamInfo<PetLevelCase>& info) {
        // Pet and level together name the test, so the table may hold a pair only once.
        return "pet" + std::to_string(info.param.pet) + "_level" + std::to_string(info.param.level);
    });

TEST_F(Pets, FirstStartHasNoPetsAndEmptySlots)
{
    // Level and ownership are separate: a pet nobody owns already stands at level 1.
    for (PetType t : allPets) {
        EXPECT_EQ(pets()->getPetLevel(t), 1);
        EXPECT_FALSE(pets()->isPetTypeGot(t));
    }
    EXPECT_EQ(pets()->getPetTypeGotCount(), 0);
    EXPECT_EQ(pets()->getLeftPetType(), PET_NONE);
    EXPECT_EQ(pets()->getRightPetType(), PET_NONE);
    // Indexed by the value of the type, not by its place in allPets, so the five types have to be
    // numbered 0 to 4.
    const int adoptPrices[] = { 158888, 188888, 168888, 138888, 218888 };
    for (PetType t : allPets)
        EXPECT_EQ(pets()->getPetProperty(t).adoptPrice, adoptPrices[t]);

    // PET_NONE and unknown numbers on either side get an empty record instead of another pet's
    // data.
    for (PetType none : { PET_NONE, static_cast<PetType>(5), static_cast<PetType>(-9) }) {
        const PetProperty empty = pets()->getPetProperty(none);
        EXPECT_EQ(empty.petType, PET_NONE);
        EXPECT_EQ(empty.bulletProperty.bulletType, 0);
        EXPECT_EQ(empty.bulletProperty.speed, 0.0f);
        EXPECT_EQ(empty.bulletProperty.damage, 0);
        EXPECT_EQ(empty.bulletProperty.range, 0.0f);
        EXPECT_FALSE(empty.bulletProperty.isActive);
        EXPECT_EQ(empty.zOrder, 0);
        EXPECT_EQ(empty.shootInterval, 0.0f);
        EXPECT_EQ(empty.attackRange, 0);
        EXPECT_EQ(empty.adoptPrice, 0);
        EXPECT_EQ(empty.upgradePrice, 0);
        EXPECT_FALSE(empty.isShooting || empty.isActive || empty.isGot);
    }
}

TEST_F(Pets, PetsInSlotsBecomeOwnedAtTheNextStart)
{
    // Filling a slot does not grant the pet in this run. Ownership is derived from the slots when
    // the manager starts again.
    pets()->setLeftPetType(PET_BOMB);
    pets()->setRightPetType(PET_CANDY);
    EXPECT_FALSE(pets()->isPetTypeGot(PET_BOMB)); // no check that a slotted pet is owned
    restart();
    EXPECT_EQ(pets()->getLeftPetType(), PET_BOMB);
    EXPECT_EQ(pets()->getRightPetType(), PET_CANDY);
    EXPECT_TRUE(pets()->isPetTypeGot(PET_BOMB));
    EXPECT_TRUE(pets()->isPetTypeGot(PET_CANDY));
    EXPECT_EQ(pets()->getPetTypeGotCount(), 2);

    // Emptying the slot takes nothing away: the bomb pet was already recorded as owned.
    pets()->setLeftPetType(PET_NONE);
    restart();
    EXPECT_EQ(pets()->getLeftPetType(), PET_NONE);
    EXPECT_EQ(pets()->getPetTypeGotCount(), 2); // ownership stays
}

TEST_F(Pets, OwnershipQueriesStoreAndMemory)
{
    pets()->setPetTypeGot(PET_LIGHT);
    // Neither this call nor the one with 5 may raise the count, which stays at 1 for PET_LIGHT.
    pets()->setPetTypeGot(PET_NONE);
    pets()->setPetTypeGot(static_cast<PetType>(5));
    EXPECT_TRUE(pets()->isPetTypeGot(PET_LIGHT));
    EXPECT_EQ(pets()->getPetTypeGotCount(), 1);
    EXPECT_FALSE(pets()->isPetTypeGot(PET_NONE));

    // Written behind the manager's back: the store answers at once, memory after a restart.
    UserDefaultEncrypt::sharedUserDefault()->setBoolForKey(
        std::string(contentTestDeviceID) + "_PET_ICE_ISGOT", true);
    // The query reads the store but the count below comes from memory, so the two disagree until
    // the restart.
    EXPECT_TRUE(pets()->isPetTypeGot(PET_ICE));
    EXPECT_EQ(pets()->getPetTypeGotCount(), 1);
    restart();
    // PET_LIGHT and PET_ICE. The save made while restarting has not reset the flag written from
    // outside.
    EXPECT_EQ(pets()->getPetTypeGotCount(), 2);
}

TEST_F(Pets, UnknownTypesAndLevelsAreIgnored)
{
    // Unknown types answer 0, a level no real pet has, as those start at 1.
    EXPECT_EQ(pets()->getPetLevel(static_cast<PetType>(7)), 0);
    EXPECT_EQ(pets()->getPetLevel(PET_NONE), 0);
    pets()->upgradePetLevel(static_cast<PetType>(7));
    pets()->upgradePetLevel(PET_NONE);
    for (PetType t : allPets)
        EXPECT_EQ(pets()->getPetLevel(t), 1);

    pets()->setLeftPetType(PET_ICE);
    // A refused type leaves the slot as it was: the left one keeps PET_ICE, the right one stays
    // empty.
    pets()->setLeftPetType(static_cast<PetType>(5));
    pets()->setRightPetType(static_cast<PetType>(-2));
    EXPECT_EQ(pets()->getLeftPetType(), PET_ICE);
    EXPECT_EQ(pets()->getRightPetType(), PET_NONE);

    // 60 is the top level.
    for (int i = 0; i < 65; ++i)
        pets()->upgradePetLevel(PET_POWER);
    // From level 1, 59 upgrades reach the top; the other six of the 65 do nothing.
    EXPECT_EQ(pets()->getPetLevel(PET_POWER), 60);
}

TEST_F(Pets, DamagedSavedValuesReadAsDefaults)
{
    // Stored before the first pets() call of this test, so the manager meets the bad values when
    // it loads.
    storeInt("_LEFT_PET_TYPE", 5);
    storeInt("_RIGHT_PET_TYPE", -2);
    storeInt("_PET_ICE_LEVEL", 0);
    storeInt("_PET_BOMB_LEVEL", 61);
    storeInt("_PET_CANDY_LEVEL", -1000000);
    EXPECT_EQ(pets()->getLeftPetType(), PET_NONE);
    EXPECT_EQ(pets()->getRightPetType(), PET_NONE);
    // A slot value that was thrown out must not make any pet owned.
    EXPECT_EQ(pets()->getPetTypeGotCount(), 0);
    for (PetType t : allPets)
        EXPECT_EQ(pets()->getPetLevel(t), 1);
    // The price also starts from level 1: base 200 plus 80 * 0. Using the stored level would give
    // a far different sum.
    EXPECT_EQ(pets()->getPetProperty(PET_CANDY).upgradePrice, 200);
}

} // namespace
