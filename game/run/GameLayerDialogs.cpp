// What the run hands to its dialogs, and the boss hand-over.

#include "content/LevelManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "game/boss/BossScript.h"
#include "game/boss/GameBossChangeDialogLayer.h"
#include "game/run/GameLayer.h"
#include "game/run/ReliveOffer.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/ConfigDialogLayer.h"
#include "ui/dialogs/FailureDialogLayer.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/dialogs/PassLevelDialogLayer.h"

#include <string>

namespace {

constexpr int kRewardShowZOrder = 1000; // over the reward dialog (999)

} // namespace

void GameLayer::showPauseDialog()
{
    auto dialog = ConfigDialogLayer::create(
        this, [this] { config2SelectLevelLayer(); }, [this] { restartGame(); },
        [this] { resume_callback(); });
    if (dialog) dialog->DoModal();
}

void GameLayer::showPassLevelDialog()
{
    sk::AudioEngine::shared().stopBackgroundMusic();
    playEffect("music/pass_level.mp3");
    auto dialog = PassLevelDialogLayer::create(
        this, currentScore, static_cast<int>(currentDistance), currentCoinCount,
        GameManager::sharedGameManager()->getLevelStarCount(level), [this] { restartGame(); },
        [this] { passLevel2SelectLevelLayer(); });
    if (dialog) dialog->DoModal();
}

void GameLayer::showGetInvincibleRewardDialog()
{
    GameManager* profile = GameManager::sharedGameManager();
    const std::string content = profile->getString("getInvinciblesRewardContent");
    auto dialog = Normal1BtnDialogLayer::create(this, "Congratulations!", content.c_str(), nullptr);
    if (!dialog) return;
    dialog->DoModal();
    auto shine = sk::Sprite::createWithSpriteFrameName("effect_invincible_shine.png");
    auto icon = sk::Sprite::create("ui/item4.png");
    if (!shine || !icon) return;
    shine->setPosition(320, 630);
    shine->runAction(sk::RepeatForever::create(sk::RotateBy::create(1.0f, 180)));
    icon->setPosition(320, 630);
    icon->setScale(0.01f);
    icon->runAction(sk::EaseAction::create(sk::ScaleTo::create(1.0f, 1.5f), sk::Easing::BounceOut));
    dialog->addChild(shine, kRewardShowZOrder);
    dialog->addChild(icon, kRewardShowZOrder);
}

void GameLayer::showFailureDialog()
{
    openFailureDialog([this] { restartGame(); });
}

void GameLayer::openFailureDialog(std::function<void()> restart)
{
    failRun();
    updateUI(0); // as the dialog shows them
    auto dialog = FailureDialogLayer::create(
        this, currentScore, static_cast<int>(currentDistance), currentCoinCount,
        [this] { transition2SelectLevelLayer(); }, std::move(restart));
    if (dialog) dialog->DoModal();
}

void GameLayer::showReliveDialog()
{
    offerPaidRelive(
        this, getRelivePrice(), [this] { gotoPayforRelive(); }, [this] { showFailureDialog(); });
}

void GameLayer::showQueenReliveDialog()
{
    GameManager* profile = GameManager::sharedGameManager();
    const std::string first = profile->getString("queenReliveDialogContent1");
    const std::string second = profile->getString("queenReliveDialogContent2");
    auto dialog
        = Normal1BtnDialogLayer::create(this, first.c_str(), second.c_str(), [this] { queenRelive(); });
    if (dialog) dialog->DoModal();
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
