#pragma once
// The homing bomb shot of a strong bomb pet. From its 10th frame on it turns
// toward its target enemy each frame; once the target is gone it flies on
// straight in its last direction.

#include "game/entities/Bullet.h"

class Enemy;

class TrackingBullet : public Bullet {
public:
    static constexpr int kFramesBeforeHoming = 10;

    static sk::RefPtr<TrackingBullet> create(const BulletProperty& property);

    // The enemy it homes on (not owned; may be null). The link is kept on both
    // sides: setting it here sets the enemy's tracking shot, and either side
    // going away clears it, so the pointer is never left dangling.
    Enemy* getTargetEnemy() const { return targetEnemy_; }
    void setTargetEnemy(Enemy* enemy);

    // Called once a frame: counts the frame and, from the 10th on, aims at a
    // target that is still in the scene and alive, or drops it. Returns the
    // flying direction (a unit vector, (0, 1) at first).
    sk::Vec2 adjustDirection();
    // One frame of flight: aim, speed up by 0.2, move along the direction.
    void moveHoming();

    // Bursts (bomb particles), goes inactive and leaves its parent 0.5 s later.
    void destroy() override;

private:
    sk::WeakRef<Enemy> targetEnemy_; // see setTargetEnemy
    int frameCount_ = 0;
    sk::Vec2 direction_ { 0, 1 };
};
