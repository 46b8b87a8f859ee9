/*
 * Copies the state of the level run in the current scene into the report each time it is asked.
 * The same data decides finished(): the result string ends an autoplay run, and the battle counter
 * ends a run with a battle limit.
 */
#include "desktop/RunWatch.h"

#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "game/boss/GameBossDialogLayer.h"
#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"

namespace desktop {

void RunWatch::observe()
{
    sk::Scene* scene = sk::Director::shared().getRunningScene();
    const auto* run = scene ? dynamic_cast<const GameLayer*>(scene->getChildByTag(GameLayer::kTag)) : nullptr;
    // With no level run in the scene the report keeps the last numbers it saw, so they outlive the
    // run's own layer.
    if (!run) return;
    const auto* battle
        = dynamic_cast<const GameBossDialogLayer*>(scene->getChildByTag(GameBossDialogLayer::kTag));
    const Enemy* boss = battle ? battle->getBoss() : nullptr;
    // Once started, the count goes on even when the battle layer is gone. With a limit of 30, the
    // observation that first sees a battle makes it 1, and the 29th after that reaches the limit.
    if (battle || framesInBattle_ > 0) ++framesInBattle_;
    report_.boss = boss ? boss->getEnemyProperty().enemyType : 0;
    report_.level = run->getLevel();
    report_.endless = dynamic_cast<const GameEndlessLayer*>(run) != nullptr;
    switch (run->getRunResult()) {
    case RunResult::Passed:
        report_.result = "passed";
        break;
    case RunResult::Failed:
        report_.result = "failed";
        break;
    case RunResult::Running:
        report_.result = "running";
        break;
    }
    report_.stars = run->getSavedStars();
    report_.score = run->getCurrentScore();
    report_.coins = run->getCurrentCoinCount();
    report_.distance = static_cast<int>(run->getCurrentDistance());
    report_.kills = run->getKillCount();
}

} // namespace desktop
