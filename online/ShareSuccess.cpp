// The one call back from the platform side: a share completed. It pays the share
// reward and records the share event, which sit above the bridge, so they are
// defined here rather than beside the bridge's calls into the platform.

#include "content/LevelManager.h"
#include "content/ShareReward.h"
#include "online/kvAnalysis.h"
#include "platform/PlatformInfo.h"

void PlatformInfo::shareSuccess(const std::string& platform)
{
    ShareReward::grant();
    // Stores the share event and starts an upload.
    kvAnalysis::sharedkvAnalysis()->share_info_push(platform,
        LevelManager::sharedLevelManager()->getCurrentLevel(), "WinLayer", kvAnalysis::getTime_stamp());
}

void PlatformInfo::shareSuccessIOS(const std::string& platform)
{
    shareSuccess(platform);
}
