#pragma once
// Spent straight shots kept for reuse, so a run in full fire does not allocate a
// new shot for every one it fires. A spent shot stays on its layer, hidden, with
// its picture and its own actions (the ice shot's spin); leaving and re-entering
// the scene would cost more than the shot itself.

#include "game/entities/Bullet.h"

#include <vector>

class ShotPool {
public:
    ShotPool() { free_.reserve(kCapacity); }

    // A shot of `property` on `layer`: a spent one of the same kind there, shown again,
    // or a new one added to it; null when a new one cannot be created.
    sk::RefPtr<Bullet> take(const BulletProperty& property, sk::Node* layer);
    // Hides the shot and keeps it; homing shots and the rush wave leave the screen instead.
    void give(Bullet* shot);

private:
    static constexpr size_t kCapacity = 256;
    std::vector<sk::RefPtr<Bullet>> free_;
};
