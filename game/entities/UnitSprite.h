#pragma once
// The base of every game entity (role, pet, enemy, shot, barrier item): a sprite
// that can be hurt and destroyed, and collides through a rectangle in its
// parent's space.

#include "engine/scene/Sprite.h"

class UnitSprite : public sk::Sprite {
public:
    virtual void destroy() = 0;
    virtual void hurt() = 0;
    // The middle two thirds of the sprite's box (content size, anchor, position).
    virtual sk::Rect collideRect() const;
    virtual bool isActive() const = 0;

protected:
    // The sprite's box moved by (dx, dy) and cut to (width, height); fractions of
    // the content size, measured from the box's lower-left corner.
    sk::Rect boxPart(float dx, float dy, float width, float height) const;
};
