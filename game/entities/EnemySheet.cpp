#include "game/entities/EnemySheet.h"

#include "content/LevelManager.h"
#include "online/DownloadManager.h"

namespace {

constexpr int kSecondMapFirstLevel = 31;

} // namespace

std::string enemySheetStem()
{
    const bool newArt = LevelManager::sharedLevelManager()->getAvailableLevel() >= kSecondMapFirstLevel
        && DownloadManager::sharedDownloadManager()->isDownloaded();
    return newArt ? "enemy_bullet_new/enemy_bullet_new" : "enemy_bullet/enemy_bullet";
}
