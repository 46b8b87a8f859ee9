/*
 * Stages a boss fight in two forms on top of the ordinary battle. The first form stands inactive
 * on the enemy layer while a timed opening flashes over it. It is then replaced by a second boss
 * built from the same record. A script handed in during the opening waits in bossScript and starts
 * once the new boss has landed, so it has to arrive before the swap.
 */
#include "game/boss/GameBossChangeDialogLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/boss/BossChange.h"
#include "game/run/RunActions.h"

#include <vector>

namespace {

const sk::Vec2 kFirstFormPoint { 320, 750 };
const sk::Vec2 kNewBossEntry { 320, 900 };
const sk::Vec2 kNewBossPoint { 320, 750 };
constexpr int kFlashZOrder = 2;
// Flashes at once, each group 0.3 s after the one before.
constexpr int kFlashGroups[] = { 2, 1, 2, 1, 1 };

} // namespace

sk::RefPtr<GameBossChangeDialogLayer> GameBossChangeDialogLayer::create(GameLayer* owner,
    const std::string& backgroundFile, int coins, int score, int kills, float distance, int itemCount,
    int reliveCount, const EnemyProperty& boss, ExitCallback exitCallback)
{
    return sk::createWithInit<GameBossChangeDialogLayer>(owner, backgroundFile, coins, score, kills, distance,
        itemCount, reliveCount, boss, std::move(exitCallback));
}

bool GameBossChangeDialogLayer::initBoss(const EnemyProperty& property)
{
    // Works on a copy, so the caller's record keeps its own type and flags. Type and flags are set
    // again in showNewBoss.
    EnemyProperty firstForm = property;
    firstForm.enemyType = ENEMY_BOSS_8;
    firstForm.isActive = false;
    firstForm.isShooting = false;
    firstForm.isHPVisible = false;
    boss = Enemy::create(firstForm);
    if (!boss) return false;
    boss->setHPvisible(false);
    boss->setPosition(kFirstFormPoint);
    enemyLayer->addChild(boss);
    return true;
}

void GameBossChangeDialogLayer::runOpening()
{
    showCloudOutAnimation();
    // Counting from the start, the flash groups fire at 1.3, 1.6, 1.9, 2.2 and 2.5 s. The new boss
    // enters right after the last group, and the fight opens at 3.5 s.
    std::vector<sk::RefPtr<sk::FiniteTimeAction>> steps { run::delay(1.3f) };
    for (int flashes : kFlashGroups) {
        // With only the opening delay in the list, the first group gets no extra wait.
        if (steps.size() > 1) steps.push_back(run::delay(0.3f));
        steps.push_back(run::call([this, flashes] {
            for (int n = 0; n < flashes; ++n)
                showBossChangeAnimation();
        }));
    }
    steps.push_back(run::call([this] { showNewBoss(); }));
    steps.push_back(run::delay(1.0f));
    steps.push_back(run::call([this] {
        showRolePetsCutscenes();
        resumeGame();
    }));
    runAction(sk::Sequence::create(std::move(steps)));
}

void GameBossChangeDialogLayer::showBossMoveShootAnimation(sk::Action* script)
{
    bossScript.reset(script);
}

void GameBossChangeDialogLayer::showBossChangeAnimation()
{
    if (!boss) return;
    auto flash = BossChange::create();
    if (!flash) return;
    sk::CosmeticRandom& random = sk::CosmeticRandom::shared();
    // Each offset is 0 to 200, so a flash lands at x 220 to 420 and y 650 to 850, centred on the
    // boss at (320, 750).
    const auto r1 = static_cast<float>(random.nextU32() % 201);
    const auto r2 = static_cast<float>(random.nextU32() % 201);
    flash->setPosition(420 - r1, 850 - r2);
    addChild(flash, kFlashZOrder);
}

void GameBossChangeDialogLayer::showNewBoss()
{
    if (!boss) return;
    // Taken as a copy before the first form goes, so the remaining fields carry over to the new
    // boss.
    EnemyProperty record = boss->getEnemyProperty();
    record.enemyType = ENEMY_BOSS_9;
    record.isActive = true;
    record.isShooting = true;
    record.isHPVisible = true;
    boss->removeFromParent();
    enemyList.clear();
    boss = Enemy::create(record);
    if (!boss) return;
    boss->setPosition(kNewBossEntry);
    enemyLayer->addChild(boss);
    enemyList.add(boss);
    // The drop takes 0.8 s and resumeGame follows 1.0 s after the swap, so the script starts
    // shortly before the battle steps do.
    std::vector<sk::RefPtr<sk::FiniteTimeAction>> landing { run::eased(
        sk::MoveTo::create(0.8f, kNewBossPoint), sk::Easing::BounceOut) };
    if (bossScript) landing.push_back(run::call([this] { showBossMoveShootAnimationCallback(); }));
    boss->runAction(sk::Sequence::create(std::move(landing)));
}

void GameBossChangeDialogLayer::showBossMoveShootAnimationCallback()
{
    if (bossScript && boss) boss->runAction(bossScript);
}
