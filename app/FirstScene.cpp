#include "app/FirstScene.h"

#include "content/LevelManager.h"
#include "game/run/Autopilot.h"
#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"

// Until the start-up screens and maps exist the game opens on a level run:
// the asked level (48: the endless run), else level 1. A level without a run (no table) gets a plain scene.
sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions& options)
{
    LevelManager::sharedLevelManager()->setCurrentLevel(options.level.value_or(1));
    auto scene = options.level == ENDLESS_LEVEL ? GameEndlessLayer::createScene() : GameLayer::createScene();
    if (!scene) return sk::Scene::create();
    if (options.autoplay) scene->addChild(Autopilot::create());
    return scene;
}
