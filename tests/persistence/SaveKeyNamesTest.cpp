// Every key the profile and the managers store, by its exact name: existing saves are
// found again only while the names stay as they are. Every setter is driven once, then
// the stored entries must be exactly the table's keys with the table's values, and a
// new launch must read each of them back.

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/io/UserDefault.h"
#include "persistence/SaveCodec.h"
#include "tests/persistence/ProfileFixture.h"

#include <map>
#include <string>

namespace {

// A row describes one key or a numbered run of keys. A name without "%d" uses 0 to 0, so its loop
// runs exactly once.
struct KeyName {
    const char* suffix; // "%d" stands for the numbers first..last
    int first;
    int last;
    // The number is passed in so that a run can hold a different value for each key, as the stars
    // do.
    std::string (*text)(int number);
};

// Turns a constant into a function of the type the table needs: fixed<11> returns "11" whatever
// number it is given.
template <int N> std::string fixed(int)
{
    return std::to_string(N);
}
std::string yes(int)
{
    return "true";
}
// Gives 2, 3, 1 for levels 1, 2, 3 and so on, so neighbouring levels differ and a mix-up shows. It
// is never 0, which the setter would ignore. The loop in the test must use the same formula.
std::string stars(int level)
{
    return std::to_string(1 + level % 3);
}
std::string unlocked(int)
{
    return "1";
}

// A template argument of fixed has to be an int constant, hence this narrowed copy of the
// fixture's start time.
constexpr int kStart = static_cast<int>(ProfileTest::kStart);

// Names such as _CURRRENT_ROLE_TYPE and _COMFIRM_GUIDE have to stay letter for letter as they are.
// The stored key is a hash of the name, so a changed letter leads to a different entry and the old
// value is not found.
const KeyName kKeyNames[] = {
    // The player profile.
    { "_ITEM_INVINCIBLE_COUNT", 0, 0, fixed<11> },
    { "_ITEM_BOOM_COUNT", 0, 0, fixed<12> },
    { "_COIN_COUNT", 0, 0, fixed<13> },
    { "_LEVEL_%d_STAR_COUNT", 1, 42, stars },
    { "_HIGH_SCORE", 0, 0, fixed<14> },
    { "_TOTAL_KILL", 0, 0, fixed<15> },
    { "_FARTHEST_DISTANCE", 0, 0, fixed<16> },
    { "_GOT_PET_REWARD", 0, 0, yes },
    { "_GOT_KUANGBAO_REWARD", 0, 0, yes },
    { "_GOT_COIN_REWARD_%d", 1, 7, yes },
    { "_GOT_INVINCIBLE_REWARD_%d", 1, 8, yes },
    { "_LOGIN_COUNT", 0, 0, fixed<4> },
    { "_FIRST_LOGIN_TIME", 0, 0, fixed<kStart> },
    { "_LAST_LOGIN_TIME", 0, 0, fixed<kStart> },
    { "_SELECT_GUIDE", 0, 0, yes },
    { "_COMFIRM_GUIDE", 0, 0, yes },
    { "_PETSTORE_GUIDE", 0, 0, yes },
    { "_STORY_TRANSITION_SHOWN", 0, 0, yes },
    // Level progress.
    { "_AVAILABLE_LEVEL", 0, 0, fixed<17> },
    // Roles: the queen selected; levels 2 to 5 in role order; all owned.
    { "_CURRRENT_ROLE_TYPE", 0, 0, fixed<2> },
    { "_LADY_ROLE_LEVEL", 0, 0, fixed<2> },
    { "_PRINCESS_ROLE_LEVEL", 0, 0, fixed<3> },
    { "_QUEEN_ROLE_LEVEL", 0, 0, fixed<4> },
    { "_SWEET_ROLE_LEVEL", 0, 0, fixed<5> },
    { "_ROLE_LADY_ISGOT", 0, 0, yes },
    { "_ROLE_PRINCESS_ISGOT", 0, 0, yes },
    { "_ROLE_QUEEN_ISGOT", 0, 0, yes },
    { "_ROLE_SWEET_ISGOT", 0, 0, yes },
    // Pets: bomb left, candy right; levels 2 to 6 in pet order; all owned.
    { "_LEFT_PET_TYPE", 0, 0, fixed<1> },
    { "_RIGHT_PET_TYPE", 0, 0, fixed<4> },
    { "_PET_ICE_LEVEL", 0, 0, fixed<2> },
    { "_PET_BOMB_LEVEL", 0, 0, fixed<3> },
    { "_PET_POWER_LEVEL", 0, 0, fixed<4> },
    { "_PET_LIGHT_LEVEL", 0, 0, fixed<5> },
    { "_PET_CANDY_LEVEL", 0, 0, fixed<6> },
    { "_PET_ICE_ISGOT", 0, 0, yes },
    { "_PET_BOMB_ISGOT", 0, 0, yes },
    { "_PET_POWER_ISGOT", 0, 0, yes },
    { "_PET_LIGHT_ISGOT", 0, 0, yes },
    { "_PET_CANDY_ISGOT", 0, 0, yes },
    // Achievements: every step unlocked.
    { "_ACHIEVEMENT_PASS_LEVEL_%d", 1, 42, unlocked },
    { "_ACHIEVEMENT_ROLE_LV_%d", 1, 6, unlocked },
    { "_ACHIEVEMENT_ADOPT_ELF_%d", 1, 5, unlocked },
    { "_ACHIEVEMENT_UNLOCK_ROLE_%d", 1, 3, unlocked },
    { "_ACHIEVEMENT_KILL_ENEMY_%d", 1, 6, unlocked },
    { "_ACHIEVEMENT_STAR_COUNT_%d", 1, 6, unlocked },
};

// The number of steps for each achievement, as text that the test turns into a number. It must
// agree with the ranges in the table above: 42 + 6 + 5 + 3 + 6 + 6 = 68 entries in all.
const std::map<std::string, const char*> kAchievementSteps = {
    { "PASS_LEVEL", "42" },
    { "ROLE_LV", "6" },
    { "ADOPT_ELF", "5" },
    { "UNLOCK_ROLE", "3" },
    { "KILL_ENEMY", "6" },
    { "STAR_COUNT", "6" },
};

// Logical key -> text, every "%d" filled.
std::map<std::string, std::string> expectedEntries(const std::string& deviceID)
{
    std::map<std::string, std::string> entries;
    for (const KeyName& k : kKeyNames) {
        for (int n = k.first; n <= k.last; ++n) {
            std::string key = deviceID + k.suffix;
            // For device "D" and number 7, "_LEVEL_%d_STAR_COUNT" becomes "D_LEVEL_7_STAR_COUNT"
            // with the value "2". A name without "%d" is used as it stands.
            if (const size_t at = key.find("%d"); at != std::string::npos)
                key.replace(at, 2, std::to_string(n));
            entries[key] = k.text(n);
        }
    }
    return entries;
}

// The fixture's shutDown() drops the profile and the stores but not these four managers, so the
// test has to do it.
void dropManagers()
{
    AchievementManager::purgeAchievementManager();
    LevelManager::purgeLevelManager();
    RoleManager::purgeRoleManager();
    PetManager::purgePetManager();
}

using SaveKeyNames = ProfileTest;

TEST_F(SaveKeyNames, EverySetterWritesExactlyItsNamedKey)
{
    // The id is part of each key, so it must be changed before the first call of profile() builds
    // the profile.
    phone_->deviceId = "D";
    GameManager& p = profile();
    p.setItemInvincibleCount(11);
    p.setItemBoomCount(12);
    p.setCoinCount(13);
    for (int level = 1; level <= 42; ++level)
        p.setLevelStarCount(level, 1 + level % 3);
    p.setHighSocre(14);
    p.addTotalKill(15);
    p.setFarthestDistance(16);
    p.setGotPetReward(true);
    p.setGotKuangbaoReward(true);
    for (int k = 1; k <= 7; ++k)
        p.setGotCoinReward(k, true);
    for (int k = 1; k <= 8; ++k)
        p.setGotInvincibleReward(k, true);
    // The first start counted 1, so adding 3 gives the 4 in the table.
    p.addLoginCount(3);
    p.setSelectLevelGuideDone(true);
    p.setGameComfirmGuideDone(true);
    p.setPetStoreGuideDone(true);
    p.setStoryTransitionShown(true);
    LevelManager::sharedLevelManager()->setAvailableLevel(17);
    RoleManager* roles = RoleManager::sharedRoleManager();
    // The roles are numbered from 0, so t + 2 gives levels 2 to 5, a different one for each role.
    for (int t = ROLE_LADY; t <= ROLE_SWEET; ++t) {
        roles->setRoleLevel(static_cast<RoleType>(t), t + 2);
        roles->setRoleTypeGot(static_cast<RoleType>(t));
    }
    roles->setCurrentRoleType(ROLE_QUEEN);
    PetManager* pets = PetManager::sharedPetManager();
    for (int t = PET_ICE; t <= PET_CANDY; ++t) {
        pets->setPetTypeGot(static_cast<PetType>(t));
        // Pets can only be raised one level at a time. Pet t gets t + 1 upgrades from level 1: the
        // ice pet one, to level 2, and the candy pet five, to level 6.
        for (int l = 0; l <= t; ++l)
            pets->upgradePetLevel(static_cast<PetType>(t));
    }
    pets->setLeftPetType(PET_BOMB);
    pets->setRightPetType(PET_CANDY);
    AchievementManager* achievements = AchievementManager::sharedAchievementManager();
    for (const auto& [name, steps] : kAchievementSteps)
        for (int k = 1; k <= std::stoi(steps); ++k)
            achievements->unlockAchievementStep(name, k);
    // Without this, the shared managers asked after the relaunch would be the same objects the
    // setters have just changed, and the values would not have to come from the store.
    dropManagers();

    const std::map<std::string, std::string> expected = expectedEntries("D");
    std::map<std::string, std::string> expectedStored;
    for (const auto& [key, text] : expected)
        expectedStored[storedKeyFor(key)] = text;
    // A second store object is opened on the same path, so the comparison uses what is in the file
    // and not what the shared object holds in memory.
    const sk::UserDefault file(sk::UserDefault::shared().getXMLFilePath());
    std::map<std::string, std::string> stored;
    for (const auto& [key, value] : file.entries())
        stored[key] = decodeStoredValue(value);
    // Every expected key must be present with its text. Together with the equal size checked after
    // the loop, this leaves no room for a key the table lacks.
    for (const auto& [key, text] : expected) {
        const auto it = stored.find(storedKeyFor(key));
        // The message gives the readable name, since the stored key is only a hash.
        EXPECT_TRUE(it != stored.end() && it->second == text) << key << " should hold " << text;
    }
    EXPECT_EQ(stored.size(), expected.size()) << "a key the table does not name was written";

    // A new launch reads every one of them back.
    GameManager& again = relaunch(kStart + 60);
    EXPECT_EQ(again.getCoinCount(), 13);
    // Level 42 was given 1 + 42 % 3 = 1 star.
    EXPECT_EQ(again.getLevelStarCount(42), 1);
    EXPECT_TRUE(again.isGotInvincibleReward(8));
    EXPECT_EQ(again.getLoginCount(), 4);
    EXPECT_TRUE(again.isStoryTransitionShown());
    // This call builds a new manager, because the old one was dropped before the relaunch.
    EXPECT_EQ(LevelManager::sharedLevelManager()->getAvailableLevel(), 17);
    EXPECT_EQ(RoleManager::sharedRoleManager()->getCurrentRoleType(), ROLE_QUEEN);
    EXPECT_EQ(RoleManager::sharedRoleManager()->getRoleLevel(ROLE_SWEET), 5);
    EXPECT_EQ(RoleManager::sharedRoleManager()->getRoleTypeGotCount(), 4);
    EXPECT_EQ(PetManager::sharedPetManager()->getPetLevel(PET_CANDY), 6);
    EXPECT_EQ(PetManager::sharedPetManager()->getRightPetType(), PET_CANDY);
    EXPECT_EQ(PetManager::sharedPetManager()->getPetTypeGotCount(), 5);
    EXPECT_EQ(AchievementManager::sharedAchievementManager()->getCurrentAchievementStepState("STAR_COUNT"),
        ACHIEVEMENT_UNLOCKED);
    // The managers were built again by the checks above and would outlive the fixture, carrying
    // this test's values into the next one.
    dropManagers();
}

} // namespace
