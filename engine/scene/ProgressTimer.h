#pragma once
// Shows part of a sprite's picture by a percentage (0 to 100).
//
// Radial: a sweep about the midpoint starting at twelve o'clock, clockwise unless
// the direction is reversed. Bar: a rectangle that grows from the midpoint; the
// change rate says per axis how much of the growth happens along it (1, 0: only
// across; 0, 1: only up). Midpoint and change rate are fractions of the sprite's
// size. The sprite is not a child: its picture, colour and opacity are used, its
// transform is not. Content size is the sprite's.

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace sk {

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
public:
    static RefPtr<ProgressTimer> create(Sprite* sprite);
    ProgressTimer();
    using Node::init;
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    ProgressTimerType getType() const { return type_; }
    void setType(ProgressTimerType type) { type_ = type; }
    float getPercentage() const { return percentage_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    Vec2 getMidpoint() const { return midpoint_; }
    // Each coordinate clamped to 0..1.
    void setMidpoint(Vec2 midpoint);
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    void draw(Renderer& renderer, const AffineTransform& nodeToFrame) override;

private:
    // Fills `unitPoints_` with the shown part as a triangle list in the unit square.
    void radialTriangles(float fraction);
    void barTriangles(float fraction);

    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_ { 0.5f, 0.5f };
    Vec2 barChangeRate_ { 1, 1 };
    bool reverse_ = false;
    std::vector<Vec2> unitPoints_; // reused every draw
    std::vector<Vertex2D> frameVertices_;
};

} // namespace sk
