// The role's and the pets' shots: firing, flight and bomb blasts.

#include "content/PetManager.h"
#include "game/entities/TrackingBullet.h"
#include "game/run/PlayField.h"
#include "game/run/RunActions.h"
#include "game/run/RunRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kMuzzleRole = 50;
constexpr float kMuzzlePet = 30;
constexpr float kPoweredSpread = 50;
constexpr float kHomingMinHeight = 100; // a homing target flies at least this far above the pet
constexpr float kHomingScale = 1.3f;

bool isBombShot(int type)
{
    return type == BULLET_BOMB || type == BULLET_BOMB_MAX;
}

} // namespace

// A powering role fires two shots and none from the middle: at x 320 they start at 270 and 370.
void PlayField::addRoleBullet(float)
{
    if (!role || !role->isShooting() || role->getPositionY() > run::kShootCeiling) return;
    const sk::Vec2 at = role->getPosition();
    if (!role->isPowering()) {
        fireRoleShot(run::roleShotScale(roleLevel), { at.x, at.y + kMuzzleRole });
        return;
    }
    const float scale = run::poweredShotScale(roleLevel);
    fireRoleShot(scale, { at.x - kPoweredSpread, at.y + kMuzzleRole });
    fireRoleShot(scale, { at.x + kPoweredSpread, at.y + kMuzzleRole });
}

// Scale and position are set on every shot, since one taken from the pool may still carry those of
// its last flight.
void PlayField::fireRoleShot(float scale, sk::Vec2 point)
{
    auto shot = shotPool.take(role->getRoleProperty().bulletProperty, roleBulletLayer);
    if (!shot) return;
    shot->setScale(scale);
    shot->setPosition(point);
    roleBullets.add(shot);
}

// Moves the shot out of the list and into the pool. Callers go on walking by index afterwards and
// sweep the list when their loop is done.
void PlayField::retireShot(EntityList<Bullet>& list, size_t index)
{
    shotPool.give(list.take(index));
}

// Moves the shots first, then retires those that have reached the top. Slots are used without a
// null check, so any pass that retires shots must have swept the list before this runs.
void PlayField::updateRoleBullet(float)
{
    const float floorY = role ? role->getPositionY() : 0;
    for (size_t i = 0; i < roleBullets.size(); ++i) {
        Bullet* shot = roleBullets[i];
        if (shot->getPositionY() < run::kScreenTop) shot->moveStraight(floorY);
    }
    for (size_t i = 0; i < roleBullets.size(); ++i)
        if (roleBullets[i]->getPositionY() >= run::kScreenTop) retireShot(roleBullets, i);
    roleBullets.sweep();
}

void PlayField::addLeftPetBullet(float)
{
    addPetBullet(leftPet);
}

void PlayField::addRightPetBullet(float)
{
    addPetBullet(rightPet);
}

// Picks the attack by pet type. A bomb pet below kStrongPetLevel has no homing bomb yet and fires
// the straight shot like the other types.
void PlayField::addPetBullet(Pet* pet)
{
    if (!pet || !pet->isActive() || !pet->isShooting() || pet->getPositionY() >= run::kShootCeiling) return;
    const int type = pet->getPetProperty().petType;
    if (type == PET_BOMB && bombPetLevel >= run::kStrongPetLevel) {
        fireHomingBomb(pet);
    } else if (type == PET_LIGHT) {
        strikeWithLight(pet);
    } else {
        const int petLevel = PetManager::sharedPetManager()->getPetLevel(static_cast<PetType>(type));
        fireStraightPetShot(pet, petLevel < run::kStrongPetLevel ? 0.7f : 1.3f);
    }
}

void PlayField::fireStraightPetShot(Pet* pet, float scale)
{
    auto shot = shotPool.take(pet->getPetProperty().bulletProperty, petBulletLayer);
    if (!shot) return;
    shot->setScale(scale);
    shot->setPosition(pet->getPositionX(), pet->getPositionY() + kMuzzlePet);
    petBullets.add(shot);
}

// Aims at the first suitable enemy from the end of the list, not the nearest. It must be running,
// active, no rush enemy, not yet tracked and more than kHomingMinHeight above the pet: for a pet
// at y 200, an enemy at exactly 300 is passed over. With no such enemy the bomb is still launched,
// without a target.
void PlayField::fireHomingBomb(Pet* pet)
{
    auto shot = TrackingBullet::create(pet->getPetProperty().bulletProperty);
    if (!shot) return;
    shot->setScale(kHomingScale);
    shot->setPosition(pet->getPositionX(), pet->getPositionY() + kMuzzlePet);
    // The index is tested before it is lowered, so the unsigned counter stops at 0 and an empty
    // list is never entered.
    for (size_t i = enemyList.size(); i-- > 0;) {
        Enemy* enemy = enemyList[i];
        if (!enemy || enemy->getEnemyProperty().enemyType == ENEMY_RUSH || !enemy->isRunning()
            || !enemy->isActive() || enemy->getIsTracked()
            || enemy->getPositionY() <= pet->getPositionY() + kHomingMinHeight)
            continue;
        shot->setTargetEnemy(enemy);
        enemy->setTrackingBullet(shot);
        // Marks the enemy as taken, so the next homing bomb picks another one.
        enemy->setIsTracked(true);
        break;
    }
    petBulletLayer->addChild(shot);
    petBullets.add(shot);
}

// Hits at once instead of launching a shot: the beam is only a picture and is not added to
// petBullets. Each strike takes the first living enemy in list order that is within range and
// above the pet, so a second strike hits the same enemy again if it survived and moves on if it
// died.
void PlayField::strikeWithLight(Pet* pet)
{
    const int strikes = lightStrikesPerTick();
    const PetProperty& property = pet->getPetProperty();
    for (int strike = 0; strike < strikes; ++strike) {
        const sk::Vec2 from = pet->getPosition();
        for (size_t i = 0; i < enemyList.size(); ++i) {
            Enemy* enemy = enemyList[i];
            // A dead enemy waiting for removal is no target: striking it again would count it twice.
            if (!enemy || !enemy->isActive() || enemy->getEnemyProperty().enemyType == ENEMY_RUSH) continue;
            const sk::Vec2 to = enemy->getPosition();
            const float distance = from.distance(to);
            if (distance > static_cast<float>(property.attackRange) || to.y <= from.y) continue;

            if (auto beam = Bullet::create(property.bulletProperty)) {
                // Anchored at the middle of its lower edge, the beam stays on the pet while it is
                // stretched and turned towards the enemy. A beam 200 high with an enemy 300 away
                // gets a Y scale of 1.5; the height check avoids dividing by zero.
                beam->setAnchorPoint({ 0.5f, 0 });
                beam->setPosition(from);
                if (beam->getContentSize().height > 0)
                    beam->setScaleY(distance / beam->getContentSize().height);
                const float angle
                    = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
                // The angle is measured from the x axis while the unturned beam points up. An
                // enemy straight above gives 90 and no rotation; one up and to the right at 45
                // degrees gives 45.
                beam->setRotation(90 - angle);
                beam->runAction(run::sequence({ sk::FadeOut::create(0.15f), sk::RemoveSelf::create() }));
                petBulletLayer->addChild(beam);
            }
            enemy->hurt(property.bulletProperty.damage);
            playEffect("music/light.mp3");
            if (!enemy->isActive()) enemyDown(i, "particle/role1_shoot.plist", nullptr);
            break;
        }
    }
    // Left until all strikes are done, because enemyDown is called from inside the walk over the
    // list.
    enemyList.sweep();
}

// The two bonuses add up, so a level that meets both conditions gives three strikes.
int PlayField::lightStrikesPerTick() const
{
    return 1 + (lightPetLevel >= run::kStrongPetLevel ? 1 : 0) + (lightPetLevel >= 50 ? 1 : 0);
}

// Moves all pet shots, then decides which of them end. The left pet's height is used for both
// pets' shots, the right one's only when there is no left pet. With neither pet the shots stay
// where they are.
void PlayField::updatePetBullet(float)
{
    Pet* leader = leftPet ? leftPet.get() : rightPet.get();
    if (!leader) return;
    const float floorY = leader->getPositionY();
    const bool homing = bombPetLevel >= run::kStrongPetLevel;
    for (size_t i = 0; i < petBullets.size(); ++i) {
        Bullet* shot = petBullets[i];
        if (isBombShot(shot->getBulletProperty().bulletType)) {
            if (!homing)
                shot->moveBomb(floorY);
            else if (auto* tracking = dynamic_cast<TrackingBullet*>(shot))
                tracking->moveHoming();
        } else if (shot->getPositionY() < run::kScreenTop) {
            shot->moveStraight(floorY);
        }
    }
    for (size_t i = 0; i < petBullets.size(); ++i) {
        Bullet* shot = petBullets[i];
        if (!shot) continue;
        const float y = shot->getPositionY();
        if (isBombShot(shot->getBulletProperty().bulletType)) {
            // Range is tested before the screen edges, so a bomb that reaches both in one step
            // still explodes. explodeBomb reads the shot's position and damage, so the shot is
            // retired after it.
            if (shot->hasReachedRange()) {
                explodeBomb(shot);
                retireShot(petBullets, i);
            } else if (y >= run::kScreenTop || y <= 0) {
                retireShot(petBullets, i);
            }
        } else if (y >= run::kScreenTop) {
            retireShot(petBullets, i);
        }
    }
    petBullets.sweep();
    // The blasts above may have killed enemies, so their list is swept here too.
    enemyList.sweep();
}

// For a bomb that ends its flight by range; one that touches an enemy is handled in
// collideEnemiesWithPetShots.
void PlayField::explodeBomb(Bullet* shot)
{
    const sk::Vec2 at = shot->getPosition();
    blastAround(at, shot->getBulletProperty().damage);
    playEffect("music/bomb.mp3");
    playParticle("particle/bomb.plist", at);
    playParticle("particle/bombRing.plist", at);
}

// Kills without sound or particle, as explodeBomb shows one blast for all of them. An enemy
// exactly at kBlastRadius is hit. The enemy list is not swept here, which leaves that to the
// caller.
void PlayField::blastAround(sk::Vec2 centre, int damage)
{
    for (size_t i = 0; i < enemyList.size(); ++i) {
        Enemy* enemy = enemyList[i];
        // Only the living: a dead enemy waiting for removal must not be counted again.
        if (!enemy || !enemy->isActive() || enemy->getPosition().distance(centre) > run::kBlastRadius)
            continue;
        enemy->hurt(damage);
        if (!enemy->isActive()) enemyDown(i, nullptr, nullptr);
    }
}
