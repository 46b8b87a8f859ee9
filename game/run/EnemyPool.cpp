/*
 * Hands out spent enemies that accept the new property through reuse(), and creates one only when
 * none does.
 */
#include "game/run/EnemyPool.h"

sk::RefPtr<Enemy> EnemyPool::take(const EnemyProperty& property)
{
    for (size_t i = free_.size(); i-- > 0;) {
        if (!free_[i]->reuse(property)) continue;
        sk::RefPtr<Enemy> enemy = std::move(free_[i]);
        // The last entry fills the gap; order in the pool does not matter.
        free_[i] = std::move(free_.back());
        free_.pop_back();
        return enemy;
    }
    return Enemy::create(property);
}

void EnemyPool::give(sk::RefPtr<Enemy> enemy)
{
    // An enemy still on a layer is refused, since take() promises one without a parent.
    if (enemy && !enemy->getParent() && free_.size() < kCapacity) free_.push_back(std::move(enemy));
}
