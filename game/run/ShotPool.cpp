/*
 * Spent shots wait hidden on their layer until one of the same bullet type is wanted there; a new
 * shot is created only when none fits.
 */
#include "game/run/ShotPool.h"

#include <typeinfo>

sk::RefPtr<Bullet> ShotPool::take(const BulletProperty& property, sk::Node* layer)
{
    for (size_t i = free_.size(); i-- > 0;) {
        Bullet* spent = free_[i];
        if (spent->getBulletProperty().bulletType != property.bulletType || spent->getParent() != layer)
            continue;
        sk::RefPtr<Bullet> shot = std::move(free_[i]);
        // The last entry fills the gap, so no others have to shift.
        free_[i] = std::move(free_.back());
        free_.pop_back();
        shot->setBulletProperty(property);
        shot->setMovedDistance(0);
        shot->setVisible(true);
        return shot;
    }
    auto shot = Bullet::create(property);
    if (shot) layer->addChild(shot);
    return shot;
}

void ShotPool::give(Bullet* shot)
{
    if (!shot) return;
    // The exact type test keeps subclasses out, since take() hands its shots out as plain ones.
    const bool reusable = typeid(*shot) == typeid(Bullet)
        && shot->getBulletProperty().bulletType != BULLET_RUSH_WAVE && free_.size() < kCapacity;
    if (!reusable) {
        shot->removeFromParent();
        return;
    }
    shot->setVisible(false);
    free_.emplace_back(shot);
}
