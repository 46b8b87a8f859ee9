// What the run hands to its dialogs, and the boss hand-over.

#include "engine/audio/AudioEngine.h"
#include "game/boss/BossScript.h"
#include "game/boss/GameBossChangeDialogLayer.h"
#include "game/run/GameLayer.h"
#include "persistence/GameManager.h"

void GameLayer::showPauseDialog() { }

void GameLayer::showPassLevelDialog()
{
    sk::AudioEngine::shared().stopBackgroundMusic();
    playEffect("music/pass_level.mp3");
}

void GameLayer::showGetInvincibleRewardDialog() { }

void GameLayer::showFailureDialog()
{
    failRun();
}

void GameLayer::showReliveDialog()
{
    if (GameManager::sharedGameManager()->getCoinCount() < getRelivePrice()) {
        showFailureDialog();
        return;
    }
    showFailureDialog();
}

void GameLayer::showQueenReliveDialog()
{
    queenRelive();
}

// The battle of the boss row's boss, over this run; a boss type without a
// script has no battle.
void GameLayer::showBossDialogLayer()
{
    const BossScript* script = findBossScript(bossProperty.enemyType);
    if (!script) return;
    auto exit = [this](int coins, int score, int kills, int relives) {
        exitBossDialogLayer_callback(coins, score, kills, relives);
    };
    const sk::RefPtr<GameBossDialogLayer> battle = script->changesForm
        ? sk::RefPtr<GameBossDialogLayer>(
            GameBossChangeDialogLayer::create(this, backgroundFile, currentCoinCount, currentScore, killCount,
                currentDistance, script->itemCount, deathCount, bossProperty, exit))
        : GameBossDialogLayer::create(this, backgroundFile, currentCoinCount, currentScore, killCount,
            currentDistance, script->itemCount, deathCount, bossProperty, exit);
    if (!battle) return;
    battle->showBossMoveShootAnimation(makeBossScriptAction(script->steps, *battle));
    battle->DoModal();
}
