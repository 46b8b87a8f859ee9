#pragma once
// A shot of the role, a pet or a boss, or the rush shock wave; its image comes
// from its BulletProperty's kind. The level run moves it once a frame.

#include "content/EntityProperties.h"
#include "engine/actions/IntervalActions.h"
#include "game/entities/UnitSprite.h"

class Bullet : public UnitSprite {
public:
    static sk::RefPtr<Bullet> create(const BulletProperty& property);

    using UnitSprite::init;
    // False for an unlisted kind or a picture missing from the frame cache.
    bool init(const BulletProperty& property);

    // Spent: inactive and off its parent.
    void destroy() override;
    void hurt() override { }
    // Boss shots use the default box; every other shot its whole picture.
    sk::Rect collideRect() const override;
    bool isActive() const override { return property_.isActive; }

    int getMovedDistance() const { return movedDistance_; }
    void setMovedDistance(int distance) { movedDistance_ = distance; }
    const BulletProperty& getBulletProperty() const { return property_; }
    void setBulletProperty(const BulletProperty& property) { property_ = property; }

    // One frame of a straight shot: up by its speed, and first up to `floorY`
    // (the shooter's height) if it is below, so it never stays behind the shooter.
    void moveStraight(float floorY);
    // One frame of a bomb shot: as moveStraight while it has not yet travelled its range.
    void moveBomb(float floorY);
    // A bomb shot explodes once it has travelled its range.
    bool hasReachedRange() const { return static_cast<float>(movedDistance_) >= property_.range; }

    // Starts one straight move-to of `seconds` to `end`. The shot keeps and reuses its
    // move, so pooled shots fire without allocating.
    void flyTo(float seconds, sk::Vec2 end);

protected:
    // Adds `distance` to the travelled distance, dropping the fraction as the shot's counter does.
    void addTravel(float distance);

    BulletProperty property_;

private:
    int movedDistance_ = 0;
    sk::RefPtr<sk::MoveTo> flight_;
};
