// Scrolling, the travelled distance and the rows of the level table.

#include "content/LevelManager.h"
#include "engine/base/Random.h"
#include "game/run/GameLayer.h"
#include "game/run/RunActions.h"
#include "persistence/GameManager.h"

#include <string>

namespace {

// Moves the field by one step per call of updateBackground and turns the distance covered into new
// rows. addBarriersEnemys looks up the table row for currentDistance, and spawnRow places its
// barriers and enemies lane by lane. A boss in a row leads to a warning and a timed sequence up to
// the dialog instead of a spawn. The distance also decides when the level is passed.
constexpr float kRushLift = 500; // a rush enemy waits this far above the spawn line

// Moves a background tile and loops it above the other once it is off the bottom.
void scrollTile(sk::Node* tile, const sk::Node* other, float step)
{
    tile->setPositionY(tile->getPositionY() + step);
    // Position plus height is the tile's top edge, as tiles are anchored at their lower left
    // corner. With a step of -8, a tile 960 high at -955 moves to -963, its top is at -3, and it
    // is looped.
    if (tile->getPositionY() + tile->getContentSize().height <= 0)
        tile->setPositionY(other->getPositionY() + other->getContentSize().height);
}

} // namespace

void GameLayer::updateBackground(float)
{
    sk::Node* lower = getChildByTag(kBackgroundTag);
    sk::Node* upper = getChildByTag(kBackgroundTag + 1);
    if (!lower || !upper || !role) return;
    const RoleProperty& property = role->getRoleProperty();
    const int step = run::scrollStep(property.speed, property.isRushing);
    const auto fstep = static_cast<float>(step);
    scrollTile(lower, upper, fstep);
    scrollTile(upper, lower, fstep);

    for (size_t i = 0; i < enemyList.size(); ++i) {
        Enemy* enemy = enemyList[i];
        if (enemy && enemy->getPositionY() > run::kOffScreenY)
            enemy->setPositionY(enemy->getPositionY() + fstep - enemy->getEnemyProperty().speed);
    }
    for (size_t i = 0; i < enemyList.size(); ++i) {
        Enemy* enemy = enemyList[i];
        if (enemy && enemy->getPositionY() <= run::kOffScreenY) {
            // An enemy that leaves at the bottom does not go through killEnemy. It is destroyed
            // before the list drops its reference, since the raw pointer may not outlive that.
            enemy->destroy();
            enemyList.remove(i);
        }
    }
    enemyList.sweep();

    for (size_t i = 0; i < items.size(); ++i) {
        BarrierItem* item = items[i];
        if (item->getPositionY() > run::kOffScreenY) item->setPositionY(item->getPositionY() + fstep);
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->getPositionY() <= run::kOffScreenY) items.remove(i);
    items.sweep();

    currentDistance = run::advanceDistance(currentDistance, step);
    // Not capped here: the level ends at levelDistance plus kPassMargin, so the value passed on
    // can exceed 1.
    setCurrentProgress(currentDistance / static_cast<float>(levelDistance));
}

void GameLayer::addBarriersEnemys(float)
{
    if (currentDistance >= static_cast<float>(levelDistance + run::kPassMargin)) {
        passLevel();
        return;
    }
    const LevelConfig row
        = LevelManager::sharedLevelManager()->getLevelConfigByDistance(static_cast<int>(currentDistance));
    if (row.distance <= 9) return;
    spawnRow(row);
}

// Enemy lanes take entries of row.enemies in turn: with an enemy, a barrier and an enemy, lanes 0
// and 2 get entries 0 and 1. Enemy lanes beyond the last entry stay empty. laneObjects must not be
// longer than kLaneX.
void GameLayer::spawnRow(const LevelConfig& row)
{
    if (role) role->setSpeed(row.roleSpeed);
    size_t enemyIndex = 0;
    for (size_t lane = 0; lane < row.laneObjects.size(); ++lane) {
        const int code = row.laneObjects[lane];
        const sk::Vec2 point { run::kLaneX[lane], run::kSpawnY };
        if (isBarrierItemCode(code)) {
            setItemBarrier(code, point);
        } else if (isEnemyCode(code)) {
            if (enemyIndex >= row.enemies.size()) continue;
            const EnemyProperty& enemy = row.enemies[enemyIndex];
            if (isBossEnemyCode(enemy.enemyType)) {
                startBossWarning(enemy);
                // A boss ends the row: lanes before it are already placed, later ones are dropped.
                return;
            }
            setEnemy(enemy, point);
            ++enemyIndex;
        }
    }
}

void GameLayer::setEnemy(const EnemyProperty& property, sk::Vec2 point)
{
    auto enemy = Enemy::create(property);
    if (!enemy) return;
    enemy->setPosition(point);
    enemyLayer->addChild(enemy);
    enemyList.add(enemy);
    if (property.enemyType == ENEMY_RUSH) {
        enemy->setPositionY(point.y + kRushLift);
        showRushWarning(point.x);
        playEffect("music/rush_enemy.mp3");
    }
}

void GameLayer::setRandomItem(sk::Vec2 point)
{
    // For a draw of zero or more the remainder runs from 0 to 100, both included: 205 gives 3.
    setItemBarrier(run::dropForDraw(sk::GameRandom::draw() % 101), point);
}

std::string GameLayer::bossWarningText() const
{
    return "Warning!\n" + GameManager::sharedGameManager()->getString("bossTipContent1");
}

void GameLayer::startBossWarning(const EnemyProperty& boss)
{
    playEffect("music/alarm.mp3");
    // Copied because the reference points into a row that is local to addBarriersEnemys and gone
    // before the delayed steps run.
    bossProperty = boss;
    pauseGame();
    showTipContent(bossWarningText().c_str());
    // Clouds start at 2.0 s and the dialog opens at 3.5 s, half a second after the tip's panel has
    // gone.
    runAction(run::sequence({ run::delay(2.0f), run::call([this] { showCloudInAnimation(); }),
        run::delay(1.5f), run::call([this] { showBossDialogLayer(); }) }));
}
