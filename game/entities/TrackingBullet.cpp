/*
 * Steers a shot toward one enemy and ends it in a burst. moveHoming() is the frame step: it takes
 * a direction from adjustDirection(), raises the speed and moves. The target link is held on both
 * sides, so changes to it go through setTargetEnemy(), which is also how a lost target is dropped.
 */
#include "game/entities/TrackingBullet.h"

#include "engine/actions/Actions.h"
#include "engine/fx/ParticleSystem.h"
#include "game/entities/Enemy.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kSpeedUpPerFrame = 0.2f;

} // namespace

sk::RefPtr<TrackingBullet> TrackingBullet::create(const BulletProperty& property)
{
    return sk::createWithInit<TrackingBullet>(property);
}

void TrackingBullet::setTargetEnemy(Enemy* enemy)
{
    if (targetEnemy_ == enemy) return;
    Enemy* previous = targetEnemy_.get();
    // Stored before either enemy is told, so a call back into this method with the new target ends
    // at the check above.
    targetEnemy_ = enemy;
    // Only if the old enemy still points here; otherwise this would cut its link to another shot.
    if (previous && previous->getTrackingBullet() == this) previous->setTrackingBullet(nullptr);
    if (enemy) enemy->setTrackingBullet(this);
}

sk::Vec2 TrackingBullet::adjustDirection()
{
    ++frameCount_;
    // The count is raised first, so nine calls return the starting direction and the tenth aims.
    if (frameCount_ < kFramesBeforeHoming) return direction_;
    if (!targetEnemy_ || !targetEnemy_->isRunning() || !targetEnemy_->isActive()) {
        setTargetEnemy(nullptr);
        return direction_;
    }
    const sk::Vec2 toTarget = targetEnemy_->getPosition() - getPosition();
    // Right on the target there is no direction to take; keep the last one.
    if (toTarget.length() > 0) direction_ = toTarget.normalized();
    // atan2 counts counter-clockwise from the x axis, the rotation clockwise from straight up: (0,
    // 1) gives 90 - 90 = 0, and (1, 0) gives 90 - 0 = 90.
    setRotation(90.0f - std::atan2(direction_.y, direction_.x) * 180.0f / std::numbers::pi_v<float>);
    return direction_;
}

void TrackingBullet::moveHoming()
{
    const sk::Vec2 direction = adjustDirection();
    // Raised before the move, so the distance flown and the travel recorded below are the same.
    property_.speed += kSpeedUpPerFrame;
    setPosition(getPosition() + direction * property_.speed);
    addTravel(property_.speed);
}

void TrackingBullet::destroy()
{
    const sk::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    for (const char* file : { "particle/bomb.plist", "particle/bombRing.plist" }) {
        if (const sk::RefPtr<sk::ParticleSystem> burst = sk::ParticleSystem::create(file)) {
            burst->setPosition(centre);
            burst->setAutoRemoveOnFinish(true);
            addChild(burst);
        }
    }
    // Inactive at once, but kept in the scene for half a second so that the bursts, which are its
    // children, can be seen.
    property_.isActive = false;
    runAction(sk::Sequence::create({ sk::DelayTime::create(0.5f), sk::RemoveSelf::create() }));
}
