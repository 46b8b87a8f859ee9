/*
 * Points the shared file lookup at the repository before a test and purges the managers and the
 * save store's shared object after it, so nothing loaded by one test reaches the next.
 */
#include "tests/levels/ShippedContent.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "engine/io/FileUtils.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"

#include <cstdlib>

std::string ShippedContent::sourceDir()
{
    const char* dir = std::getenv("SKYLARK_SOURCE_DIR");
    // Without the variable, paths are relative to the working directory, which must then be the
    // repository root.
    return dir ? std::string(dir) + "/" : "./";
}

void ShippedContent::SetUp()
{
    sk::FileUtils& files = sk::FileUtils::shared();
    files.setResourceRoots({ sourceDir() });
    // As at start-up: the language folder first, then the installed content and the level pack.
    files.setSearchPaths({ "assets/en", "assets", "pack" });
}

void ShippedContent::TearDown()
{
    LevelManager::purgeLevelManager();
    AchievementManager::purgeAchievementManager();
    GameManager::sharedGameManager()->purgeGameManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
}
