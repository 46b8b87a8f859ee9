// What the run hands to its dialogs, and the boss hand-over.

#include "engine/audio/AudioEngine.h"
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

// The boss battle takes over here once it exists; until then the run waits under the clouds.
void GameLayer::showBossDialogLayer() { }
