// The fight itself: the boss's volleys and rush enemies, enemy and shot motion,
// the collision passes of a battle and the boss's death.

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/boss/BossVolleys.h"
#include "game/boss/GameBossDialogLayer.h"
#include "game/run/RunActions.h"
#include "game/run/RunRules.h"
#include "persistence/GameManager.h"

#include <string>

namespace {

// The enemy starts at 960 + 1000 = 1960. At 15 points per updateEnemy call it needs 67 calls to
// fall back to its point, which leaves time for the warning.
constexpr float kRushLift = 1000; // a rush enemy of a battle waits this far above its point
constexpr float kRushEntry = 960;
// Enemy shots beyond these lines are gone.
constexpr float kShotTop = 1000;
constexpr float kShotBottom = -40;
constexpr float kShotLeft = -40;
constexpr float kShotRight = 700;
constexpr float kMagnetBonus = 100;
constexpr int kBoomDamageFactor = 10;

// Type 18, no shot, speed 15, no hit points, no score, no bar.
EnemyProperty rushEnemyRecord()
{
    EnemyProperty record;
    record.enemyType = ENEMY_RUSH;
    record.zOrder = 2;
    record.speed = 15;
    record.hp = 0;
    record.score = 0;
    record.isShooting = false;
    record.isActive = true;
    record.isHPVisible = false;
    return record;
}

// The range test needs the boss types to have consecutive values with no other type among them.
bool isBossKind(const Enemy* enemy)
{
    const int type = enemy->getEnemyProperty().enemyType;
    return type >= ENEMY_BOSS_1 && type <= ENEMY_BOSS_6;
}

// A signed offset of 20..100 points.
float scatter()
{
    const auto distance = static_cast<float>(sk::GameRandom::draw() % 81 + 20);
    // The sign takes a second draw, and 51 of its 101 values give a negative offset.
    return sk::GameRandom::draw() % 101 < 51 ? -distance : distance;
}

// For r in 0..1000 this gives 250 big coins, 250 diamonds and 501 small coins; 250 is already a
// diamond and 500 a small coin.
int dropForDraw(long r)
{
    if (r < 250) return ITEM_COIN_BIG;
    if (r < 500) return ITEM_DIAMOND;
    return ITEM_COIN_SMALL;
}

} // namespace

// --- Volleys ---

void GameBossDialogLayer::set1BulletAndVerticalMove()
{
    // This and the next eight operations each fire the volley whose slot they hold in
    // kVolleyOperations; keep the pairs matched.
    fireVolley(BossVolley::V1);
}

void GameBossDialogLayer::set1BulletAndMove2Role()
{
    fireVolley(BossVolley::M1);
}

void GameBossDialogLayer::set2BulletAndVerticalMove()
{
    fireVolley(BossVolley::V2);
}

void GameBossDialogLayer::set2BulletAndMove2Role()
{
    fireVolley(BossVolley::M2);
}

void GameBossDialogLayer::set2BulletAndVerticalArcMove()
{
    fireVolley(BossVolley::A2);
}

void GameBossDialogLayer::set4BulletAndLeftArcMove()
{
    fireVolley(BossVolley::L4);
}

void GameBossDialogLayer::set4BulletAndRightArcMove()
{
    fireVolley(BossVolley::R4);
}

void GameBossDialogLayer::set4BulletAndVerticalArcMove()
{
    fireVolley(BossVolley::A4);
}

void GameBossDialogLayer::set7BulletAndCircleMove()
{
    fireVolley(BossVolley::C7);
}

void GameBossDialogLayer::fireVolley(BossVolley volley)
{
    // bossDown clears boss, so a volley called after it must stop here, before the position is
    // read.
    if (!role || !role->isActive() || !boss || !boss->isActive()) return;
    const sk::Vec2 from = boss->getPosition();
    // Read once for the whole volley: both shots of M2 aim at the same point, so their paths
    // converge on the role from 50 points either side.
    const sk::Vec2 target = role->getPosition();
    for (const VolleyShot& planned : volleyShots(volley)) {
        auto shot = shotPool.take(boss->getEnemyProperty().bulletProperty, enemyLayer);
        // When the pool gives no shot the rest of the volley is skipped; shots already fired fly
        // on.
        if (!shot) return;
        const sk::Vec2 start = from + planned.offset;
        shot->setPosition(start);
        // A Down shot from y = 750 heads for -100 but is retired once below -40, after about 1.67
        // of its 1.8 s.
        shot->flyTo(kVolleyFlightSeconds, volleyTarget(planned, start, target));
        enemyBullets.add(shot);
    }
}

// --- Rush enemies ---

void GameBossDialogLayer::setRushEnemyAtRolePositionX()
{
    if (role && role->isActive()) setRushEnemy({ role->getPositionX(), kRushEntry });
}

void GameBossDialogLayer::setRushEnemy(sk::Vec2 point)
{
    setEnemy(rushEnemyRecord(), point);
}

void GameBossDialogLayer::setEnemy(const EnemyProperty& property, sk::Vec2 point)
{
    // Dropped enemies are reused here with the new record.
    auto enemy = spentEnemies.take(property);
    if (!enemy) return;
    enemy->setPosition(point);
    if (property.enemyType == ENEMY_RUSH) {
        // Replaces the height set above; the warning still uses the unchanged x, the column the
        // enemy will fall down.
        enemy->setPositionY(point.y + kRushLift);
        showRushWarning(point.x);
        playEffect("music/rush_enemy.mp3");
    }
    enemyLayer->addChild(enemy);
    enemyList.add(enemy);
}

// --- Motion ---

void GameBossDialogLayer::updateEnemy(float)
{
    for (size_t i = 0; i < enemyList.size(); ++i) {
        Enemy* enemy = enemyList[i];
        // Bosses are moved by their script, so the fall applies to the others. Slots emptied
        // during the loop are skipped and closed by the sweep at the end, which keeps the indexes
        // steady.
        if (!enemy || isBossKind(enemy)) continue;
        if (enemy->getPositionY() > run::kOffScreenY) {
            enemy->setPositionY(enemy->getPositionY() - static_cast<float>(enemy->getEnemyProperty().speed));
        } else {
            enemy->destroy();
            // A boss whose type is outside isBossKind's range can get here; it must go through
            // bossDown for its score and items, not just be dropped.
            if (enemy == boss)
                checkFallenBoss();
            else
                dropEnemy(i);
        }
    }
    enemyList.sweep();
}

void GameBossDialogLayer::updateEnemyBullet(float)
{
    for (size_t i = 0; i < enemyBullets.size(); ++i) {
        Bullet* shot = enemyBullets[i];
        if (!shot) continue;
        const sk::Vec2 at = shot->getPosition();
        // A shot exactly on a line is still in play.
        if (at.y > kShotTop || at.y < kShotBottom || at.x < kShotLeft || at.x > kShotRight) {
            retireEnemyShot(i);
        }
    }
    enemyBullets.sweep();
}

void GameBossDialogLayer::itemsMagnetizing(float)
{
    if (role) magnetizeItems(static_cast<float>(role->getRoleProperty().absorptionRadius) + kMagnetBonus);
}

// --- Collisions ---

void GameBossDialogLayer::collisionDetection(float)
{
    if (!role || !role->isActive()) return;
    // The order matters: items are collected before a hit can end the pass, and a hit on the role
    // ends it before any role or pet shot counts.
    if (!collideRoleWithItems() || !collideEnemiesWithRole()) return;
    collideEnemiesWithRoleShots();
    collideEnemiesWithPetShots();
    // Ends the battle for a boss that is down but has not been through bossDown. If a shot pass
    // already did that, bossDead keeps it from paying twice.
    checkFallenBoss();
    if (!bossDead) collideEnemyShotsWithRole();
}

bool GameBossDialogLayer::collideRoleWithItems()
{
    for (size_t i = 0; i < items.size(); ++i) {
        BarrierItem* item = items[i];
        if (!touches(role, item)) continue;
        collectPickup(item);
        item->destroy();
        items.remove(i);
    }
    items.sweep();
    // Collecting never ends the pass, unlike a hit on the role.
    return true;
}

bool GameBossDialogLayer::collideEnemiesWithRole()
{
    for (size_t i = 0; i < enemyList.size(); ++i) {
        Enemy* enemy = enemyList[i];
        // Enemies above the screen top are ignored, so a waiting rush enemy cannot hit before it
        // comes into view.
        if (!enemy || enemy->getPositionY() > run::kScreenTop || !touches(enemy, role)) continue;
        if (!role->isInvincible()) {
            // The early return skips the sweep below, so the list is swept here before roleHit.
            enemyList.sweep();
            roleHit();
            return false;
        }
        // An invincible role knocks rush enemies out without score, while a boss stays in the
        // list.
        if (isRushEnemy(enemy)) dropEnemy(i);
    }
    enemyList.sweep();
    return true;
}

bool GameBossDialogLayer::collideEnemyShotsWithRole()
{
    for (size_t i = 0; i < enemyBullets.size(); ++i) {
        if (!touches(enemyBullets[i], role)) continue;
        // The shot is used up even when the role is invincible and takes no hit.
        retireEnemyShot(i);
        if (!role->isInvincible()) {
            enemyBullets.sweep();
            roleHit();
            return false;
        }
    }
    enemyBullets.sweep();
    return true;
}

void GameBossDialogLayer::killAllEnemies()
{
    // Ten times the damage of one role shot: with a damage of 30 each enemy on screen takes 300.
    const int damage = kBoomDamageFactor * role->getRoleProperty().bulletProperty.damage;
    for (size_t i = 0; i < enemyList.size(); ++i)
        if (Enemy* enemy = enemyList[i]; enemy && enemy->getPositionY() <= run::kScreenTop)
            enemy->hurt(damage);
    // All enemy shots go, wherever they are, while the damage above spares enemies over the screen
    // top.
    for (size_t i = 0; i < enemyBullets.size(); ++i)
        retireEnemyShot(i);
    enemyBullets.sweep();
    // Damage alone does not finish the battle, so a boss it brought down is handled here.
    if (bossFallen()) bossDown(hitParticle());
}

// Rush enemies cannot die; only the boss reaches here.
void GameBossDialogLayer::enemyDown(size_t index, const char* particle, const char* sound)
{
    if (enemyList[index] == boss) {
        bossDown(particle);
        return;
    }
    PlayField::enemyDown(index, particle, sound);
}

void GameBossDialogLayer::killEnemy(size_t index, bool)
{
    // The flag is ignored: an enemy killed this way leaves without score or items.
    dropEnemy(index);
}

void GameBossDialogLayer::dropEnemy(size_t index)
{
    // The local reference keeps the enemy alive while its parent lets go of it.
    sk::RefPtr<Enemy> enemy = enemyList.take(index);
    if (!enemy) return;
    enemy->removeFromParent();
    // The boss stays out of the reuse list, or setEnemy could hand it out again as a rush enemy.
    if (enemy != boss) spentEnemies.give(std::move(enemy));
}

bool GameBossDialogLayer::bossFallen() const
{
    if (!boss || bossDead || boss->isActive()) return false;
    // Only a boss in the enemy list is in play; the changing boss's first form never is.
    for (size_t i = 0; i < enemyList.size(); ++i)
        if (enemyList[i] == boss) return true;
    return false;
}

void GameBossDialogLayer::checkFallenBoss()
{
    if (bossFallen()) bossDown(nullptr);
}

void GameBossDialogLayer::bossDown(const char* particle)
{
    // Set first, so that bossFallen is false from here on and the rewards are given once.
    bossDead = true;
    playEffect("music/boss_die.mp3");
    const sk::Vec2 at = boss->getPosition();
    if (particle) {
        // Four bursts: the boss's position, two corners on the left edge and the middle of the
        // right edge. A box at (270, 700) of 100 by 80 gives (270, 700), (270, 780) and (370,
        // 740).
        const sk::Rect box = boss->collideRect();
        for (const sk::Vec2 point : { at, box.origin, box.origin + sk::Vec2(0, box.size.height),
                 box.origin + sk::Vec2(box.size.width, box.size.height / 2) })
            playParticle(particle, point);
    }
    setRandomItems(at);
    ++killCount;
    currentScore += boss->getEnemyProperty().score;
    // Must come before boss is cleared, because dropEnemy compares with it, and after its score
    // and position are read.
    removeAllEnemiesAndShots();
    boss = nullptr;

    const std::string tip
        = "Congratulation!\n" + GameManager::sharedGameManager()->getString("bossTipContent2");
    showTipContent(tip.c_str());
    // The tip shows for 2 s before the game is paused and the clouds come in; the change of layer
    // follows 1.5 s later, 3.5 s after the boss fell.
    runAction(run::sequence({ run::delay(2.0f), run::call([this] {
                                 pauseGame();
                                 showCloudInAnimation();
                             }),
        run::delay(1.5f), run::call([this] { transition2GameLayer(); }) }));
}

void GameBossDialogLayer::retireEnemyShot(size_t index)
{
    // Stops the flight begun by flyTo, so it cannot go on moving a shot that is out of play.
    if (Bullet* shot = enemyBullets[index]) shot->stopAllActions();
    retireShot(enemyBullets, index);
}

void GameBossDialogLayer::removeAllEnemiesAndShots()
{
    // Unlike the shots, enemyList is not swept here: bossDown can be reached from inside
    // updateEnemy's loop, which sweeps when it ends.
    for (size_t i = 0; i < enemyList.size(); ++i)
        dropEnemy(i);
    for (size_t i = 0; i < enemyBullets.size(); ++i)
        retireEnemyShot(i);
    enemyBullets.sweep();
}

void GameBossDialogLayer::setRandomItems(sk::Vec2 point)
{
    // Counting from 1 gives itemCount - 1 items: 10 drops 9.
    for (int k = 1; k < itemCount; ++k) {
        const int type = dropForDraw(sk::GameRandom::draw() % 1001);
        // Separate variables fix the order of the draws, which C++ leaves open between function
        // arguments. Each item takes five draws: one for the type and two for each offset.
        const float dx = scatter();
        const float dy = scatter();
        setItemBarrier(type, point + sk::Vec2(dx, dy));
    }
}
