#include "game/entities/EnemySheet.h"

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "engine/io/FileUtils.h"
#include "online/DownloadManager.h"

namespace {

} // namespace

std::string enemySheetStem()
{
    const std::string newStem = "enemy_bullet_new/enemy_bullet_new";
    // A pack without the redrawn sheet keeps the installed one rather than leaving the level without enemies.
    const bool newArt
        = LevelManager::sharedLevelManager()->getAvailableLevel() >= levels::kFirstSecondMapLevel
        && DownloadManager::sharedDownloadManager()->isDownloaded()
        && sk::FileUtils::shared().isFileExist(newStem + ".plist");
    return newArt ? newStem : "enemy_bullet/enemy_bullet";
}
