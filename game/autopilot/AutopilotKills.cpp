// The kill estimate of the level-run pilot. The role's shots land on the
// enemy she is under, once whatever lies lower in that column (another enemy,
// a barrier the enemy has not yet passed) stops taking them; straight pet
// shots land when their pet is under it too; homing bombs and light strikes
// land anywhere, shared among the enemies on the screen.

#include "game/autopilot/AutopilotKills.h"

#include "content/PetManager.h"
#include "game/entities/TrackingBullet.h"
#include "game/run/GameLayer.h"
#include "game/run/RunRules.h"

#include <algorithm>
#include <cmath>

namespace autopilot {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kSafetyFrames = 4; // the enemy must be down this long before it would touch the role
constexpr float kEdge = 2; // a shot this far inside an enemy's edge is taken to hit it
constexpr float kMuzzle = 50; // role shots start this far above her centre
constexpr float kPoweredSpread = 50;
constexpr float kBombDelay = 30; // frames before a homing bomb fired now lands
constexpr float kBombSpeedUp = 0.2f; // a homing bomb's speed gain a frame
constexpr int kMostShots = 60;
constexpr int kMostFrames = 200;

float perFrame(float damage, float seconds)
{
    return seconds > 0 ? damage / (seconds * 60) : 0;
}

bool covers(const sk::Rect& box, float x)
{
    return x > box.getMinX() + kEdge && x < box.getMaxX() - kEdge;
}

bool isBarrier(int type)
{
    return type <= BARRIER_6 || type == BARRIER_7 || type == BARRIER_8;
}

// Frames until the homing bomb flying at `target` bursts on it; never when none does.
float bombArrival(const Enemy& target, float fall)
{
    const TrackingBullet* bomb = target.getTrackingBullet();
    if (!bomb || !bomb->isActive()) return kNever;
    float gap = bomb->getPosition().distance(target.getPosition()) - target.collideRect().size.height / 2;
    float speed = bomb->getBulletProperty().speed;
    int frames = 0;
    for (; gap > 0 && frames < kMostFrames; ++frames) {
        speed += kBombSpeedUp;
        gap -= speed + fall;
    }
    return static_cast<float>(frames);
}

int lightStrikesPerTick()
{
    const int level = PetManager::sharedPetManager()->getPetLevel(PET_LIGHT);
    return 1 + (level >= run::kStrongPetLevel ? 1 : 0) + (level >= 50 ? 1 : 0);
}

// The band of role centres from which her shots hit an enemy whose box spans
// mid ± half, and the damage of one volley there.
void aimAt(const Firepower& fire, float mid, float half, float roleX, KillChance& k, float& volley)
{
    volley = fire.shotDamage;
    float centre = mid;
    float reach = half;
    if (fire.sideShot > 0) {
        if (half > fire.sideShot) {
            reach = half - fire.sideShot; // both side shots land
            volley *= 2;
        } else {
            centre = roleX < mid ? mid - fire.sideShot : mid + fire.sideShot; // the nearer side shot
        }
    }
    k.bandLo = centre - reach;
    k.bandHi = centre + reach;
}

// The first frame her shots can reach an enemy with box `box`, `overtake`
// points a frame faster than the barriers: a barrier between them takes the
// shots until the enemy has passed it, or it has passed her.
float firstClearShot(const GameLayer& run, const sk::Rect& box, float overtake, const RoleFlight& role)
{
    float first = 0;
    const float muzzle = role.box.getMidY() + kMuzzle;
    const auto& items = run.getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const BarrierItem* item = items[i];
        if (!item || !isBarrier(item->getBarrierItemProperty().barrierItemType)) continue;
        const sk::Rect b = item->collideRect();
        if (!covers(b, box.getMidX()) || b.getMinY() >= box.getMinY() || b.getMaxY() <= muzzle) continue;
        const float passed = overtake > 0 ? (box.getMinY() - b.getMinY()) / overtake : kNever;
        first = std::max(first, std::min(passed, role.framesToMeet(b.getMaxY() - muzzle, role.scroll)));
    }
    return first;
}

} // namespace

Firepower firepowerOf(const GameLayer& run)
{
    Firepower f;
    const Role* role = run.getRole();
    const RoleProperty& property = role->getRoleProperty();
    if (property.isShooting && property.shootInterval > 0) {
        f.shotDamage = static_cast<float>(property.bulletProperty.damage);
        f.shotFrames = property.shootInterval * 60;
        f.shotSpeed = property.bulletProperty.speed;
        if (property.isPowering) f.sideShot = kPoweredSpread;
    }
    int straight = 0;
    for (const Pet* pet : { run.getLeftPet(), run.getRightPet() }) {
        if (!pet || !pet->isActive() || !pet->isShooting()) continue;
        const PetProperty& p = pet->getPetProperty();
        const float damage = perFrame(static_cast<float>(p.bulletProperty.damage), p.shootInterval);
        if (p.petType == PET_BOMB && p.bulletProperty.bulletType == BULLET_BOMB_MAX) {
            f.homingBombs += damage;
            f.bombBlast = static_cast<float>(p.bulletProperty.damage);
        } else if (p.petType == PET_LIGHT) {
            f.lightStrikes += damage * static_cast<float>(lightStrikesPerTick());
            f.lightReach = static_cast<float>(p.attackRange);
        } else {
            f.straight[straight++] = { pet->getPositionX() - role->getPositionX(), damage };
        }
    }
    return f;
}

float RoleFlight::liftAt(float t) const
{
    const float moved = step * std::max(0.0f, t - hold);
    return std::clamp(climb, -moved, moved);
}

float RoleFlight::framesToMeet(float gap, float fall) const
{
    if (gap <= 0) return 0;
    if (fall > 0 && fall * hold >= gap) return gap / fall;
    gap -= fall * hold;
    const float moving = step > 0 ? std::fabs(climb) / step : 0;
    const float closing = fall + std::copysign(step, climb);
    if (closing > 0 && closing * moving >= gap) return hold + gap / closing;
    gap -= closing * moving;
    return fall > 0 ? hold + moving + gap / fall : kNever;
}

KillChance killChance(const GameLayer& run, const Firepower& fire, const Enemy& enemy, const RoleFlight& role)
{
    const sk::Rect& roleBox = role.box;
    const float scroll = role.scroll;
    KillChance k;
    const EnemyProperty& property = enemy.getEnemyProperty();
    const float fall = scroll + static_cast<float>(property.speed);
    if (property.enemyType == ENEMY_RUSH || fire.shotFrames == kNever || fall <= 0) return k;
    const sk::Rect box = enemy.collideRect();
    const float mid = box.getMidX();
    float volley = 0;
    aimAt(fire, mid, box.size.width / 2 - kEdge, roleBox.getMidX(), k, volley);

    // What lies lower in the column takes the shots first.
    float hp = static_cast<float>(enemy.getCurrentHP());
    int targets = 0;
    const float contact = role.framesToMeet(box.getMinY() - roleBox.getMaxY(), fall) - kSafetyFrames;
    bool blasted = bombArrival(enemy, fall) < contact;
    const auto& enemies = run.getEnemyList();
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Enemy* other = enemies[i];
        if (!other || !other->isActive() || other->getEnemyProperty().enemyType == ENEMY_RUSH) continue;
        ++targets;
        if (other == &enemy) continue;
        const sk::Rect o = other->collideRect();
        if (covers(o, mid) && o.getMinY() < box.getMinY() && o.getMaxY() > roleBox.getMaxY())
            hp += static_cast<float>(other->getCurrentHP());
        if (other->getPosition().distance(enemy.getPosition()) <= run::kBlastRadius
            && bombArrival(*other, scroll + static_cast<float>(other->getEnemyProperty().speed)) < contact)
            blasted = true;
    }
    const float firstHit = firstClearShot(run, box, static_cast<float>(property.speed), role);
    if (firstHit == kNever) return k;

    // The last frame a shot may land on it, and the pets' damage by then.
    const float share = 1.0f / static_cast<float>(std::max(targets, 1));
    const float lightFrom = std::max(0.0f, (box.getMidY() - roleBox.getMidY() - fire.lightReach) / fall);
    hp -= blasted ? fire.bombBlast : 0;
    hp -= fire.homingBombs * std::min(1.0f, 2 * share) * std::max(0.0f, contact - kBombDelay);
    hp -= fire.lightStrikes * share * std::max(0.0f, contact - lightFrom);

    float alongside = 0; // straight pet shots landing while the role is anywhere in the band
    for (const Firepower::Straight& pet : fire.straight)
        if (pet.damage > 0 && covers(box, k.bandLo + pet.offset) && covers(box, k.bandHi + pet.offset))
            alongside += pet.damage;

    // At least one shot of her own; with the worst timing a volley lands a whole interval after she arrives.
    const float perVolley = volley + alongside * fire.shotFrames;
    int shots = 1;
    while (shots < kMostShots && static_cast<float>(shots) * perVolley < hp)
        ++shots;
    const float gap = box.getMinY() - (roleBox.getMidY() + kMuzzle);
    const float closing = fire.shotSpeed + fall;
    // A shot fired at frame T lands at T + (gap - fall * T) / closing.
    const float lastShot = (contact - gap / closing) * closing / fire.shotSpeed;
    k.latestStart = lastShot - static_cast<float>(shots) * fire.shotFrames;
    k.killable = static_cast<float>(shots) * perVolley >= hp && k.latestStart >= std::max(0.0f, firstHit);
    return k;
}

} // namespace autopilot
