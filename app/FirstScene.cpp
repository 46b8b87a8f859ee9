#include "app/FirstScene.h"

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "game/autopilot/Autopilot.h"
#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"
#include "online/DownloadManager.h"
#include "ui/startup/Preload.h"

namespace {

// The asked level's run (level 1 when only the pilot was asked for); null when
// that level has no run. The level pack's folders are searched first, as they
// are once the home screen has been shown, so its levels run too.
sk::RefPtr<sk::Scene> levelRun(const LaunchOptions& options)
{
    DownloadManager::sharedDownloadManager();
    LevelManager::sharedLevelManager()->setCurrentLevel(options.level.value_or(1));
    auto scene
        = options.level == levels::kEndlessLevel ? GameEndlessLayer::createScene() : GameLayer::createScene();
    if (!scene) return nullptr;
    if (options.autoplay) scene->addChild(Autopilot::create(options.pilotSkill));
    return scene;
}

} // namespace

sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions& options)
{
    if (options.level || options.autoplay) return levelRun(options);
    return Preload::scene();
}
