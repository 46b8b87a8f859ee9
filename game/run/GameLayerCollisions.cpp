// The six collision passes of a frame, in their fixed order, and what a kill,
// a pickup and a hit do.

#include "content/RoleProperty.h"
#include "game/run/GameLayer.h"

namespace {

const sk::Color3B kFrostTint { 176, 224, 230 };

bool isBarrier(const BarrierItem* item)
{
    const int type = item->getBarrierItemProperty().barrierItemType;
    return (type >= BARRIER_1 && type <= BARRIER_6) || type == BARRIER_7 || type == BARRIER_8;
}

bool isRushEnemy(const Enemy* enemy)
{
    return enemy->getEnemyProperty().enemyType == ENEMY_RUSH;
}

bool touches(const UnitSprite* a, const UnitSprite* b)
{
    return a->collideRect().intersectsRect(b->collideRect());
}

void freeze(Enemy* enemy)
{
    enemy->setSlowed(true, 1);
    enemy->setColor(kFrostTint);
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

void GameLayer::showHitParticle(sk::Vec2 point)
{
    switch (role ? role->getRoleProperty().roleType : ROLE_SWEET) {
    case ROLE_LADY:
        playParticle("particle/role1_shoot.plist", point);
        break;
    case ROLE_PRINCESS:
        playParticle("particle/role2_shoot.plist", point);
        break;
    default:
        playParticle("particle/role3_shoot.plist", point);
        break;
    }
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

void GameLayer::removeInactiveEnemy(size_t index)
{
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

void GameLayer::collectPickup(BarrierItem* item)
{
    switch (item->getBarrierItemProperty().barrierItemType) {
    case ITEM_COIN_SMALL:
        playEffect("music/small_coin.mp3");
        currentCoinCount += 1;
        break;
    case ITEM_COIN_BIG:
        playEffect("music/big_coin.mp3");
        currentCoinCount += 10;
        break;
    case ITEM_DIAMOND:
        playEffect("music/diamond.mp3");
        currentCoinCount += 50;
        break;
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
    for (size_t b = 0; b < items.size(); ++b) {
        BarrierItem* barrier = items[b];
        if (!isBarrier(barrier)) continue;
        for (size_t s = 0; s < roleBullets.size(); ++s) {
            Bullet* shot = roleBullets[s];
            if (!shot || !touches(shot, barrier)) continue;
            if (shot->getBulletProperty().bulletType == BULLET_RUSH_WAVE) {
                items.remove(b);
                break;
            }
            roleBullets.remove(s);
        }
    }
    items.sweep();
    roleBullets.sweep();
}

void GameLayer::collideBarriersWithPetShots()
{
    for (size_t b = 0; b < items.size(); ++b) {
        BarrierItem* barrier = items[b];
        if (!barrier || !isBarrier(barrier)) continue;
        for (size_t s = 0; s < petBullets.size(); ++s) {
            Bullet* shot = petBullets[s];
            if (!shot || !touches(shot, barrier)) continue;
            const int type = shot->getBulletProperty().bulletType;
            if (type == BULLET_BOMB || type == BULLET_BOMB_MAX) explodeBomb(shot);
            petBullets.remove(s);
        }
    }
    petBullets.sweep();
    enemyList.sweep();
    items.sweep();
}

void GameLayer::collideEnemiesWithRoleShots()
{
    for (size_t e = 0; e < enemyList.size(); ++e) {
        sk::RefPtr<Enemy> enemy(enemyList[e]); // a kill below drops the list's reference
        if (!enemy || enemy->getPositionY() > run::kScreenTop) continue;
        if (!enemy->isActive()) {
            removeInactiveEnemy(e);
            continue;
        }
        bool swept = false;
        for (size_t s = 0; s < roleBullets.size() && enemy->isActive(); ++s) {
            Bullet* shot = roleBullets[s];
            if (!shot || !touches(shot, enemy)) continue;
            if (shot->getBulletProperty().bulletType == BULLET_RUSH_WAVE) {
                enemy->destroy();
                killEnemy(e, !isRushEnemy(enemy));
                swept = true;
                break;
            }
            enemy->hurt(shot->getBulletProperty().damage);
            roleBullets.remove(s);
        }
        if (!swept && !enemy->isActive()) {
            playEffect("music/enemy_dead.mp3");
            showHitParticle(enemy->getPosition());
            killEnemy(e, true);
        }
    }
    enemyList.sweep();
    roleBullets.sweep();
}

void GameLayer::collideEnemiesWithPetShots()
{
    for (size_t e = 0; e < enemyList.size(); ++e) {
        sk::RefPtr<Enemy> enemy(enemyList[e]); // a kill below drops the list's reference
        if (!enemy || enemy->getPositionY() > run::kScreenTop) continue;
        if (!enemy->isActive()) {
            removeInactiveEnemy(e);
            continue;
        }
        int lastType = -1;
        for (size_t s = 0; s < petBullets.size() && enemy->isActive(); ++s) {
            Bullet* shot = petBullets[s];
            if (!shot || !touches(shot, enemy)) continue;
            const BulletProperty& property = shot->getBulletProperty();
            lastType = property.bulletType;
            enemy->hurt(property.damage);
            if (lastType == BULLET_ICE || lastType == BULLET_ICE_MAX) {
                if (!isRushEnemy(enemy)) {
                    playEffect("music/ice.mp3");
                    freeze(enemy);
                    if (lightPetLevel >= run::kStrongPetLevel) frostAround(enemy, shot->getPosition());
                }
            } else if (lastType == BULLET_BOMB || lastType == BULLET_BOMB_MAX) {
                for (size_t o = 0; o < enemyList.size(); ++o) {
                    Enemy* other = enemyList[o];
                    if (other && other != enemy && other->getPosition().distance(shot->getPosition()) <= run::kBlastRadius)
                        other->hurt(property.damage);
                }
                playEffect("music/bomb.mp3");
                playParticle("particle/bomb.plist", shot->getPosition());
                playParticle("particle/bombRing.plist", shot->getPosition());
            }
            petBullets.remove(s);
        }
        if (enemy->isActive() || lastType < 0) continue;
        if (lastType == BULLET_ICE || lastType == BULLET_ICE_MAX) {
            playParticle("particle/ice.plist", enemy->getPosition());
        } else if (lastType == BULLET_POWER || lastType == BULLET_POWER_MAX) {
            playEffect("music/enemy_dead.mp3");
            playParticle("particle/role3_shoot.plist", enemy->getPosition());
        }
        killEnemy(e, true);
    }
    enemyList.sweep();
    petBullets.sweep();
}

void GameLayer::frostAround(const Enemy* hit, sk::Vec2 centre)
{
    for (size_t o = 0; o < enemyList.size(); ++o) {
        Enemy* other = enemyList[o];
        if (other && other != hit && !isRushEnemy(other) && other->getPosition().distance(centre) <= run::kBlastRadius)
            freeze(other);
    }
}

bool GameLayer::collideEnemiesWithRole()
{
    for (size_t e = 0; e < enemyList.size(); ++e) {
        sk::RefPtr<Enemy> enemy(enemyList[e]); // a kill below drops the list's reference
        if (!enemy || enemy->getPositionY() > run::kScreenTop) continue;
        if (!enemy->isActive()) {
            removeInactiveEnemy(e);
            continue;
        }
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
