#include "game/run/ShotPool.h"

#include <typeinfo>

sk::RefPtr<Bullet> ShotPool::take(const BulletProperty& property)
{
    for (size_t i = free_.size(); i-- > 0;) {
        if (free_[i]->getBulletProperty().bulletType != property.bulletType) continue;
        sk::RefPtr<Bullet> shot = std::move(free_[i]);
        free_[i] = std::move(free_.back());
        free_.pop_back();
        shot->setBulletProperty(property);
        shot->setMovedDistance(0);
        shot->setOpacity(255);
        return shot;
    }
    return Bullet::create(property);
}

void ShotPool::give(Bullet* shot)
{
    if (!shot) return;
    sk::RefPtr<Bullet> keep(shot);
    const bool reusable = typeid(*shot) == typeid(Bullet)
        && shot->getBulletProperty().bulletType != BULLET_RUSH_WAVE && free_.size() < kCapacity;
    // Kept shots leave without cleanup: their own actions pause and go on when they are reused.
    shot->removeFromParentAndCleanup(!reusable);
    if (reusable) free_.push_back(std::move(keep));
}
