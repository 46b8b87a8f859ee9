#pragma once
// Spent straight shots kept for reuse, so a run in full fire does not allocate a
// new shot for every one it fires. A shot of the same kind is taken back with its
// picture and its own actions (the ice shot's spin) still in place.

#include "game/entities/Bullet.h"

#include <vector>

class ShotPool {
public:
    ShotPool() { free_.reserve(kCapacity); }

    // A shot of `property` (fresh, or a spent one of the same kind), not yet placed; null
    // when a new one cannot be created.
    sk::RefPtr<Bullet> take(const BulletProperty& property);
    // Takes the shot off the screen and keeps it; homing shots and the rush wave are only
    // taken off the screen.
    void give(Bullet* shot);

private:
    static constexpr size_t kCapacity = 256;
    std::vector<sk::RefPtr<Bullet>> free_;
};
