// The six collision passes of a frame, in their fixed order, and what a kill,
// a pickup and a hit do.

#include "content/RoleProperty.h"
#include "game/run/GameLayer.h"

namespace {

bool isBarrier(const BarrierItem* item)
{
    const int type = item->getBarrierItemProperty().barrierItemType;
    return (type >= BARRIER_1 && type <= BARRIER_6) || type == BARRIER_7 || type == BARRIER_8;
}

} // namespace

void GameLayer::collisionDetection(float)
{
    if (!role || !role->isActive()) return;
    if (!collideRoleWithItems()) return;
    collideBarriersWithRoleShots();
    collideBarriersWithPetShots();
    collideEnemiesWithRoleShots();
    collideEnemiesWithPetShots();
    collideEnemiesWithRole();
}

bool GameLayer::isRoleProtected() const
{
    return role->isProtecting() || role->isInvincible() || role->isRushing();
}

void GameLayer::killEnemy(size_t index, bool credited)
{
    Enemy* enemy = enemyList[index];
    if (credited) {
        setRandomItem(enemy->getPosition());
        ++killCount;
    }
    currentScore += enemy->getEnemyProperty().score;
    enemyList.remove(index);
}

bool GameLayer::collideRoleWithItems()
{
    bool alive = true;
    for (size_t i = 0; i < items.size() && alive; ++i) {
        BarrierItem* item = items[i];
        if (!item || !touches(role, item)) continue;
        if (isBarrier(item)) {
            if (!isRoleProtected()) {
                roleHit();
                alive = false;
                break;
            }
            showHitParticle(item->getPosition());
            item->destroy();
            items.remove(i);
            role->setProtecting(false);
            continue;
        }
        collectPickup(item);
        item->destroy();
        items.remove(i);
    }
    items.sweep();
    return alive;
}

void GameLayer::collectPowerUp(int type)
{
    switch (type) {
    case ITEM_MAGNET:
        playEffect("music/get_item.mp3");
        roleStartMagnetizing();
        break;
    case ITEM_POWER:
        playEffect("music/get_item.mp3");
        roleStartPowering();
        break;
    case ITEM_RUSH:
        playEffect("music/get_item.mp3");
        roleStartRushing();
        playEffect("music/role_rush.mp3");
        break;
    case ITEM_SHELL:
        playEffect("music/get_item.mp3");
        role->setProtecting(true);
        break;
    default:
        break;
    }
}

void GameLayer::collideBarriersWithRoleShots()
{
    fileShots(roleBullets, items.size());
    for (size_t b = 0; b < items.size(); ++b) {
        BarrierItem* barrier = items[b];
        if (!isBarrier(barrier)) continue;
        visitTouchingShots(roleBullets, barrier->collideRect(), [&](size_t s, Bullet* shot) {
            if (shot->getBulletProperty().bulletType == BULLET_RUSH_WAVE) {
                items.remove(b);
                return false;
            }
            retireShot(roleBullets, s);
            return true;
        });
    }
    items.sweep();
    roleBullets.sweep();
}

void GameLayer::collideBarriersWithPetShots()
{
    fileShots(petBullets, items.size());
    for (size_t b = 0; b < items.size(); ++b) {
        BarrierItem* barrier = items[b];
        if (!barrier || !isBarrier(barrier)) continue;
        visitTouchingShots(petBullets, barrier->collideRect(), [&](size_t s, Bullet* shot) {
            const int type = shot->getBulletProperty().bulletType;
            if (type == BULLET_BOMB || type == BULLET_BOMB_MAX) explodeBomb(shot);
            retireShot(petBullets, s);
            return true;
        });
    }
    petBullets.sweep();
    enemyList.sweep();
    items.sweep();
}

bool GameLayer::collideEnemiesWithRole()
{
    for (size_t e = 0; e < enemyList.size(); ++e) {
        const sk::RefPtr<Enemy> enemy = enemyInPlay(e);
        if (!enemy) continue;
        if (!touches(enemy, role)) continue;
        if (!isRoleProtected()) {
            enemyList.sweep();
            roleHit();
            return false;
        }
        playEffect("music/enemy_dead.mp3");
        showHitParticle(enemy->getPosition());
        killEnemy(e, !isRushEnemy(enemy));
        role->setProtecting(false);
    }
    enemyList.sweep();
    return true;
}
