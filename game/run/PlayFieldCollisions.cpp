// The passes the level run and the boss battle share: shots against enemies,
// pickups, the magnet pull, and what a kill shows.

#include "game/run/PlayField.h"
#include "game/run/RunRules.h"

namespace {

const sk::Color3B kFrostTint { 176, 224, 230 };

void freeze(Enemy* enemy)
{
    enemy->setSlowed(true, 1);
    enemy->setColor(kFrostTint);
}

// Fewer shot-target pairs than this are cheaper to test all than to file.
constexpr size_t kFiledPairs = 256;

// A range test: it holds only while the enum keeps the pickups in one unbroken run from
// ITEM_COIN_SMALL to ITEM_SHELL. A new item kind placed inside that run is pulled by the magnet
// too.
bool isPickup(const BarrierItem* item)
{
    const int type = item->getBarrierItemProperty().barrierItemType;
    return type >= ITEM_COIN_SMALL && type <= ITEM_SHELL;
}

} // namespace

void PlayField::removeInactiveEnemy(size_t index)
{
    enemyList.remove(index);
}

// Gives null for an empty slot and for an enemy still above kScreenTop. An inactive enemy at or
// below that height is dropped from the list here, without the sound, particle or kill that
// enemyDown gives. The returned RefPtr keeps the enemy alive while the caller's pass kills it and
// goes on reading it.
sk::RefPtr<Enemy> PlayField::enemyInPlay(size_t index)
{
    sk::RefPtr<Enemy> enemy(enemyList[index]);
    if (!enemy || enemy->getPositionY() > run::kScreenTop) return nullptr;
    if (!enemy->isActive()) {
        removeInactiveEnemy(index);
        return nullptr;
    }
    return enemy;
}

// The effects come first because they need the enemy's position, and the raw pointer is not to be
// used once killEnemy has run. A null particle or sound leaves that effect out.
void PlayField::enemyDown(size_t index, const char* particle, const char* sound)
{
    Enemy* enemy = enemyList[index];
    if (sound) playEffect(sound);
    if (particle) playParticle(particle, enemy->getPosition());
    killEnemy(index, true);
}

// Coins and diamonds add 1, 10 or 50 to the run's count; every other type is left to
// collectPowerUp.
void PlayField::collectPickup(BarrierItem* item)
{
    const int type = item->getBarrierItemProperty().barrierItemType;
    switch (type) {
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
    default:
        collectPowerUp(type);
        break;
    }
}

// Each enemy in play meets the shots touching its box until it dies. Shots offered after its death
// are not retired, so they stay in flight for the next enemy.
void PlayField::collideEnemiesWithRoleShots()
{
    fileShots(roleBullets, enemyList.size());
    for (size_t e = 0; e < enemyList.size(); ++e) {
        const sk::RefPtr<Enemy> enemy = enemyInPlay(e);
        if (!enemy) continue;
        bool swept = false;
        visitTouchingShots(roleBullets, enemy->collideRect(), [&](size_t s, Bullet* shot) {
            if (!enemy->isActive()) return false;
            // A rush wave destroys the enemy whatever its health and is not retired, so the same
            // wave can go on to clear other enemies.
            if (shot->getBulletProperty().bulletType == BULLET_RUSH_WAVE) {
                enemy->destroy();
                killEnemy(e, !isRushEnemy(enemy));
                swept = true;
                return false;
            }
            enemy->hurt(shot->getBulletProperty().damage);
            retireShot(roleBullets, s);
            return true;
        });
        // The wave has already called killEnemy, so `swept` keeps enemyDown from killing the same
        // enemy a second time.
        if (!swept && !enemy->isActive()) enemyDown(e, hitParticle(), "music/enemy_dead.mp3");
    }
    // Swept only after the walk: the enemy index and the slots filed in the grid must keep their
    // meaning until the last enemy is done.
    enemyList.sweep();
    roleBullets.sweep();
}

void PlayField::collideEnemiesWithPetShots()
{
    fileShots(petBullets, enemyList.size());
    for (size_t e = 0; e < enemyList.size(); ++e) {
        const sk::RefPtr<Enemy> enemy = enemyInPlay(e);
        if (!enemy) continue;
        // The type of the last shot that landed, which picks the death effect below. It stays -1
        // when nothing touched the enemy.
        int lastType = -1;
        visitTouchingShots(petBullets, enemy->collideRect(), [&](size_t s, Bullet* shot) {
            if (!enemy->isActive()) return false;
            const BulletProperty& property = shot->getBulletProperty();
            lastType = property.bulletType;
            enemy->hurt(property.damage);
            if (lastType == BULLET_ICE || lastType == BULLET_ICE_MAX) {
                // A rush enemy takes the damage of an ice shot but is neither slowed nor tinted.
                if (!isRushEnemy(enemy)) {
                    playEffect("music/ice.mp3");
                    freeze(enemy);
                    if (lightPetLevel >= run::kStrongPetLevel) frostAround(enemy, shot->getPosition());
                }
            } else if (lastType == BULLET_BOMB || lastType == BULLET_BOMB_MAX) {
                for (size_t o = 0; o < enemyList.size(); ++o) {
                    Enemy* other = enemyList[o];
                    if (other && other != enemy
                        && other->getPosition().distance(shot->getPosition()) <= run::kBlastRadius)
                        other->hurt(property.damage);
                }
                playEffect("music/bomb.mp3");
                playParticle("particle/bomb.plist", shot->getPosition());
                playParticle("particle/bombRing.plist", shot->getPosition());
            }
            retireShot(petBullets, s);
            return true;
        });
        if (enemy->isActive() || lastType < 0) continue;
        // Ice shows its own particle without a death sound, and power shots show a particle with
        // one. A bomb needs nothing more, since its blast was already heard and shown when it
        // landed.
        if (lastType == BULLET_ICE || lastType == BULLET_ICE_MAX)
            enemyDown(e, "particle/ice.plist", nullptr);
        else if (lastType == BULLET_POWER || lastType == BULLET_POWER_MAX)
            enemyDown(e, "particle/role3_shoot.plist", "music/enemy_dead.mp3");
        else
            enemyDown(e, nullptr, nullptr);
    }
    enemyList.sweep();
    petBullets.sweep();
}

// Files the shots' boxes only when there are enough pairs to repay the sorting: 16 shots against
// 16 enemies make 256 and are filed, 15 against 17 make 255 and are not. The boxes are a snapshot,
// so shots must not move between this call and the end of the pass.
void PlayField::fileShots(const EntityList<Bullet>& list, size_t targets)
{
    shotGrid.clear();
    filedShots = 0;
    if (list.size() * targets < kFiledPairs) {
        // Needed even with nothing filed: clear() leaves the previous pass's band starts in place,
        // and finish() resets them to fit the empty grid.
        shotGrid.finish();
        return;
    }
    // Empty slots are skipped but not closed up, so a filed number is still the shot's index in
    // the list.
    for (size_t s = 0; s < list.size(); ++s)
        if (const Bullet* shot = list[s]) shotGrid.add(static_cast<uint32_t>(s), shot->collideRect());
    shotGrid.finish();
    filedShots = list.size();
}

// Spreads the slowdown without damage. `hit` is left out because the caller has just frozen it,
// and the radius is measured to enemy positions, not to their boxes.
void PlayField::frostAround(const Enemy* hit, sk::Vec2 centre)
{
    for (size_t o = 0; o < enemyList.size(); ++o) {
        Enemy* other = enemyList[o];
        if (other && other != hit && !isRushEnemy(other)
            && other->getPosition().distance(centre) <= run::kBlastRadius)
            freeze(other);
    }
}

void PlayField::magnetizeItems(float radius)
{
    if (!role || !role->isActive()) return;
    const sk::Vec2 at = role->getPosition();
    for (size_t i = 0; i < items.size(); ++i) {
        BarrierItem* item = items[i];
        // The radius matters only for an item not yet magnetized. One that is keeps being sent to
        // the role's present position, however far away the role has moved.
        if (item && isPickup(item) && (item->getMagnetized() || item->getPosition().distance(at) <= radius))
            item->startMoving(at);
    }
}
