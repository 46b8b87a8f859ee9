/*
 * Builds the level-select maps and picks the one that fits the player's progress, falling back to
 * the first whenever the second is not open.
 */
#include "ui/startup/MapScreens.h"

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "online/DownloadManager.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"

namespace {

} // namespace

sk::RefPtr<BaseLayer> createFirstMapScreen()
{
    return SelectLevelLayer::create();
}

sk::RefPtr<BaseLayer> createSecondMapScreen()
{
    return SelectLevelLayer2::create();
}

bool progressOpensSecondMap()
{
    const LevelManager* levels = LevelManager::sharedLevelManager();
    const DownloadManager* download = DownloadManager::sharedDownloadManager();
    // Both conditions must hold: level 31 with the pack opens the second map, while level 30, or
    // 31 without the pack, gives the first. A missing manager also means the first map.
    return levels && levels->getAvailableLevel() > levels::kLastFirstMapLevel && download
        && download->isDownloaded();
}

sk::RefPtr<BaseLayer> createProgressMapScreen()
{
    return progressOpensSecondMap() ? createSecondMapScreen() : createFirstMapScreen();
}
