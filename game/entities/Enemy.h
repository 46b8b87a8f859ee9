#pragma once
// An enemy: normal, rush or boss, by its EnemyProperty's kind. It shows a
// hit-point bar (children named "hp_back" and "hp_front"), switches to its hurt
// frames on the first hit, can be slowed once, and may be the target of one
// homing shot. A destroyed enemy stays on screen until the level run removes it.

#include "content/EntityProperties.h"
#include "game/entities/UnitSprite.h"

#include <string>

class TrackingBullet;

// Name of the first flying frame of an enemy kind ("" for a code that is no enemy), in the enemy sheet.
std::string enemyFirstFrame(int type);

class Enemy : public UnitSprite {
public:
    static sk::RefPtr<Enemy> create(const EnemyProperty& property);

    using UnitSprite::init;
    // False for a code that is no enemy or missing pictures. The score always
    // comes from the kind.
    bool init(const EnemyProperty& property);
    // Makes a spent enemy of the same kind new again with `property`: full hit
    // points, flying frames, no hurt frames, frost, slowing or homing shot, its
    // bar as a new one shows it. False (and nothing changed) for another kind.
    bool reuse(const EnemyProperty& property);

    // Kills it: no hit points, bar hidden, actions stopped, inactive; a homing
    // shot aimed at it flies on straight.
    void destroy() override;
    void hurt() override { hurt(1); }
    // Rush enemies and damage below 1 change nothing.
    void hurt(int damage);
    // A narrower box for the rush enemy; the default for the others.
    sk::Rect collideRect() const override;
    bool isActive() const override { return property_.isActive; }

    const EnemyProperty& getEnemyProperty() const { return property_; }
    void setEnemyProperty(const EnemyProperty& property) { property_ = property; }
    // The homing shot aimed at it. The pairing is kept on both sides (setting it here
    // sets the shot's target); both links are weak, so either side dying clears it.
    TrackingBullet* getTrackingBullet() const;
    void setTrackingBullet(TrackingBullet* bullet);
    bool getIsTracked() const { return isTracked_; }
    void setIsTracked(bool tracked) { isTracked_ = tracked; }
    void setActive(bool active) { property_.isActive = active; }
    void setShooting(bool shooting) { property_.isShooting = shooting; }
    bool isShooting() const { return property_.isShooting; }
    // Negative values are ignored.
    void setSpeed(int speed);
    int getCurrentHP() const { return currentHP_; }
    void setHPvisible(bool visible);
    bool isSlowed() const { return slowed_; }
    // Only the first slowing takes `amount` off a positive speed; it does not stack.
    void setSlowed(bool slowed, int amount);

    // One frame of scrolling: down by the scroll step plus its own speed.
    void moveDown(float scrollStep);

private:
    void addHPBar(bool normalEnemy);
    void resetHPBar();
    // The record with the kind's score, and its full hit points.
    void setProperty(const EnemyProperty& property, int score);

    EnemyProperty property_;
    sk::WeakRef<TrackingBullet> trackingBullet_; // see setTrackingBullet
    bool isTracked_ = false;
    sk::RefPtr<sk::Sprite> hpBack_;
    sk::RefPtr<sk::Sprite> hpFront_;
    int currentHP_ = 0;
    sk::RefPtr<sk::Action> normalAnimation_;
    sk::RefPtr<sk::Action> hurtAnimation_;
    bool hurtShowing_ = false;
    bool slowed_ = false;
};
