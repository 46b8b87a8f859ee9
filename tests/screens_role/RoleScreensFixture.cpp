/*
 * Sets up and reads the state the role-screen tests work on through the shared managers, so a test
 * and the screens it opens see the same coins and levels. Taps go through the harness, and the
 * level-up sound is looked up in the effects it has noted. The destructor takes the screens down
 * before it purges the managers.
 */
#include "tests/screens_role/RoleScreensFixture.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "persistence/GameManager.h"

#include <algorithm>

RoleScreensTest::~RoleScreensTest()
{
    // An empty scene pushes the tested screens out, and one frame lets the switch happen, before
    // their managers go.
    harness.director().replaceScene(sk::Scene::create());
    harness.runFrames(1);
    AchievementManager::purgeAchievementManager();
    PetManager::purgePetManager();
    LevelManager::purgeLevelManager();
}

void RoleScreensTest::setCoins(int coins)
{
    GameManager::sharedGameManager()->setCoinCount(coins);
}

int RoleScreensTest::coins() const
{
    return GameManager::sharedGameManager()->getCoinCount();
}

void RoleScreensTest::setAvailableLevel(int level)
{
    LevelManager::sharedLevelManager()->setAvailableLevel(level);
}

int RoleScreensTest::roleLevel(RoleType type) const
{
    return RoleManager::sharedRoleManager()->getRoleLevel(type);
}

void RoleScreensTest::tapNode(const sk::Node* node)
{
    ASSERT_NE(node, nullptr);
    const sk::Size size = node->getContentSize();
    harness.tap(node->convertToWorldSpace({ size.width / 2, size.height / 2 }));
}

bool RoleScreensTest::playedLevelupSound() const
{
    const std::vector<std::string> effects = effectsPlayed();
    return std::count(effects.begin(), effects.end(), "music/levelup.mp3") > 0;
}
