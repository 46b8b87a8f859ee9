#include "ui/startup/MapScreens.h"

#include "content/LevelManager.h"
#include "online/DownloadManager.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"

namespace {

constexpr int kLastLevelOfFirstMap = 30;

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
    return levels && levels->getAvailableLevel() > kLastLevelOfFirstMap && download
        && download->isDownloaded();
}

sk::RefPtr<BaseLayer> createProgressMapScreen()
{
    return progressOpensSecondMap() ? createSecondMapScreen() : createFirstMapScreen();
}
