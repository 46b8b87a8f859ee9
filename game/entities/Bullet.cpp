/*
 * Picks a shot's picture from its kind and moves the shot in one of three ways. Straight and bomb
 * shots step once per call, the bomb also counting its distance until its range is reached, while
 * flyTo() hands the movement to an action. A kind without a picture makes init() fail, so create()
 * must be checked.
 */
#include "game/entities/Bullet.h"

#include "engine/actions/Actions.h"

#include <algorithm>

namespace {

// Indexed by kind minus BULLET_LADY_1, so the order must follow the kind codes and not the numbers
// in the file names: role3 stands before role2.
const char* const kRoleShotFrames[] = {
    "role1_bullet1.png", "role1_bullet2.png", "role1_bullet3.png", "role1_bullet4.png", // lady
    "role3_bullet1.png", "role3_bullet2.png", "role3_bullet3.png", "role3_bullet4.png", // queen
    "role2_bullet1.png", "role2_bullet2.png", "role2_bullet3.png", "role2_bullet4.png", // princess
    "role4_bullet1.png", "role4_bullet2.png", "role4_bullet3.png", "role4_bullet4.png", // sweet
};

const char* const kBossShotFrames[] = {
    "boss1_bullet.png", "boss2_bullet.png", "boss3_bullet.png", "boss4_bullet.png", "boss5_bullet.png",
    "boss6_bullet.png", "boss7_bullet.png", "boss8_bullet.png",
    "boss8_bullet.png", // boss 9 fires the boss 8 picture
};

const char* frameName(int type)
{
    switch (type) {
    case BULLET_ICE:
        return "bullet_ice.png";
    case BULLET_ICE_MAX:
        return "bullet_ice_max.png";
    case BULLET_BOMB:
        return "bullet_bomb.png";
    case BULLET_BOMB_MAX:
        return "bullet_bomb_max.png";
    case BULLET_LIGHT:
    case BULLET_LIGHT_MAX:
        return "bullet_light.png";
    case BULLET_POWER:
        return "bullet_power.png";
    case BULLET_POWER_MAX:
        return "bullet_power_max.png";
    case BULLET_CANDY:
        return "bullet_candy.png";
    case BULLET_CANDY_MAX:
        return "bullet_candy_max.png";
    case BULLET_RUSH_WAVE:
        return "effect_rush_front.png";
    default:
        break;
    }
    if (type >= BULLET_LADY_1 && type <= BULLET_SWEET_4) return kRoleShotFrames[type - BULLET_LADY_1];
    if (type >= BULLET_BOSS_1 && type <= BULLET_BOSS_9) return kBossShotFrames[type - BULLET_BOSS_1];
    return nullptr;
}

bool isBossShot(int type)
{
    return type >= BULLET_BOSS_1 && type <= BULLET_BOSS_9;
}

} // namespace

sk::RefPtr<Bullet> Bullet::create(const BulletProperty& property)
{
    return sk::createWithInit<Bullet>(property);
}

bool Bullet::init(const BulletProperty& property)
{
    property_ = property;
    const char* frame = frameName(property.bulletType);
    if (!frame || !initWithSpriteFrameName(frame)) return false;
    if (property.bulletType == BULLET_ICE || property.bulletType == BULLET_ICE_MAX)
        runAction(sk::RepeatForever::create(sk::RotateBy::create(0.8f, 360.0f)));
    return true;
}

void Bullet::destroy()
{
    // The flag goes first, because leaving the parent may drop the last reference to this shot.
    property_.isActive = false;
    removeFromParent();
}

sk::Rect Bullet::collideRect() const
{
    if (isBossShot(property_.bulletType)) return UnitSprite::collideRect();
    return boxPart(0, 0, 1, 1);
}

void Bullet::moveStraight(float floorY)
{
    const float y = getPositionY();
    // With floorY 300 and speed 20, a shot at 250 is lifted to 300 and ends at 320; one at 400
    // gets no lift and ends at 420.
    setPositionY(y + std::max(0.0f, floorY - y) + property_.speed);
}

void Bullet::moveBomb(float floorY)
{
    if (hasReachedRange()) return;
    moveStraight(floorY);
    // Only the speed counts as travel, not a lift to floorY. With range 100 and speed 30 the count
    // runs 30, 60, 90, 120, and then the shot stands still.
    addTravel(property_.speed);
}

void Bullet::addTravel(float distance)
{
    movedDistance_ = static_cast<int>(static_cast<float>(movedDistance_) + distance);
}

void Bullet::flyTo(float seconds, sk::Vec2 end)
{
    // The kept move fits only a flight of exactly the same duration, since just its end point is
    // changed. It is stopped before being aimed anew and run again.
    if (flight_ && flight_->getDuration() == seconds) {
        stopAction(flight_);
        flight_->setEndPosition(end);
    } else {
        flight_ = sk::MoveTo::create(seconds, end);
    }
    runAction(flight_);
}
