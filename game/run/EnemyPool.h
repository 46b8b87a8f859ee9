#pragma once
// Enemies that have left the field, kept for reuse, so a battle that calls rush
// after rush does not build a new enemy (sheet lookup, animations, actions) for
// every one.

#include "game/entities/Enemy.h"

#include <vector>

class EnemyPool {
public:
    EnemyPool() { free_.reserve(kCapacity); }

    // An enemy of `property`: a spent one of the same kind made new, or a new
    // one; null when a new one cannot be created. Not on any layer.
    sk::RefPtr<Enemy> take(const EnemyProperty& property);
    // Keeps an enemy that is off its layer; beyond the capacity it is let go.
    void give(sk::RefPtr<Enemy> enemy);

private:
    static constexpr size_t kCapacity = 16;
    std::vector<sk::RefPtr<Enemy>> free_;
};
