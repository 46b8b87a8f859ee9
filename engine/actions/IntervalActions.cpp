/*
 * Moves, scales, turns, fades, tints and blinks a node by turning progress into property values.
 * startWithTarget() first lets the base class start, then reads the node's current value as the
 * start; update() blends from there to the end and writes the result to target_. Since the start
 * is read anew at each start, an action must be started before it is updated and can be run again
 * from wherever the node then is.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace sk {
namespace {

// Exactly `to` at the end; eased progress may overshoot on either side.
float lerp(float from, float to, float t)
{
    // The formula can miss the goal by a rounding error even at t 1, because to - from is itself
    // rounded; returning the goal directly avoids that.
    return t == 1 ? to : from + (to - from) * t;
}

Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return { lerp(from.x, to.x, t), lerp(from.y, to.y, t) };
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t)
{
    // Overshoot can leave the byte range: from 0 to 255 at t 1.2 gives 306, which is held at 255,
    // while a bare cast would wrap it to 50.
    return static_cast<uint8_t>(std::clamp(std::lround(lerp(from, to, t)), 0L, 255L));
}

} // namespace

RefPtr<DelayTime> DelayTime::create(float duration)
{
    return makeRef<DelayTime>(duration);
}

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 position)
{
    return makeRef<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t)
{
    target_->setPosition(lerp(start_, end_, t));
}

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta)
{
    return makeRef<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Starting previous_ at the same position makes the first update find no outside movement
    // unless the node has moved since.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t)
{
    // Carry over what others moved since our last update.
    start_ += target_->getPosition() - previous_;
    // previous_ keeps what this action itself wrote, so the next update can tell its own step from
    // others'. With start 0 and delta 10, t 0.5 writes 5; if other code then moves the node to 8,
    // start becomes 3 and the move ends at 13. Two MoveBy actions on one node add up the same way.
    previous_ = lerp(start_, start_ + delta_, t);
    target_->setPosition(previous_);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t)
{
    target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY)
{
    return makeRef<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // The end can only be worked out once the start scale is known; until then endX_ and endY_
    // hold the bare factors. Each new start multiplies again: factor 2 on scale 1 ends at 2, and a
    // second run ends at 4.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

RefPtr<RotateBy> RotateBy::create(float duration, float degrees)
{
    return makeRef<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The sum is not wrapped to one turn, so an amount of 720 really turns the node twice.
    end_ = start_ + amount_;
}

void RotateBy::update(float t)
{
    target_->setRotation(lerp(start_, end_, t));
}

RefPtr<RotateTo> RotateTo::create(float duration, float degrees)
{
    return makeRef<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target)
{
    // Skips RotateBy's start on purpose: its start angle is replaced by the one below.
    ActionInterval::startWithTarget(target); // NOLINT(bugprone-parent-virtual-call)
    // The start angle, moved by whole turns to within half a turn of the goal.
    end_ = amount_;
    // With the node at 350 and a goal of 10, the remainder of 340 is -20, so the turn runs from
    // -10 up to 10 instead of back through 340 degrees. The new start looks the same as the old
    // angle, so the node does not jump.
    start_ = end_ + std::remainder(target->getRotation() - end_, 360.0f);
}

RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity)
{
    return makeRef<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    target_->setOpacity(lerpByte(start_, end_, t));
}

RefPtr<FadeIn> FadeIn::create(float duration)
{
    return makeRef<FadeIn>(duration);
}

RefPtr<FadeOut> FadeOut::create(float duration)
{
    return makeRef<FadeOut>(duration);
}

RefPtr<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b)
{
    return makeRef<TintTo>(duration, Color3B { r, g, b });
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t)
{
    target_->setColor(
        { lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t) });
}

RefPtr<Blink> Blink::create(float duration, unsigned times)
{
    return makeRef<Blink>(duration, times);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t)
{
    // Testing for 1 or more, not just 1, also restores the visibility while eased progress
    // overshoots.
    if (t >= 1 || times_ == 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float phase = t * static_cast<float>(times_);
    // With times_ 2, t 0.3 gives phase 0.6 and shows the node, while t 0.5 gives phase 1.0, whose
    // fraction 0 hides it for the second blink. Using floor keeps the fraction in 0..1 for
    // negative progress too.
    target_->setVisible(phase - std::floor(phase) >= 0.5f);
}

RefPtr<BezierBy> BezierBy::create(float duration, const BezierConfig& config)
{
    return makeRef<BezierBy>(duration, config);
}

RefPtr<BezierTo> BezierTo::create(float duration, const BezierConfig& config)
{
    return makeRef<BezierTo>(duration, config);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const Vec2 from = target->getPosition();
    const Vec2 base = absolute_ ? Vec2() : from;
    // The path begins at the node's real position in both modes; only the other three points
    // depend on absolute_.
    points_[0] = from;
    points_[1] = base + config_.controlPoint1;
    points_[2] = base + config_.controlPoint2;
    points_[3] = base + config_.endPosition;
}

void BezierBy::update(float t)
{
    if (t == 1) {
        target_->setPosition(points_[3]);
        return;
    }
    const float u = 1 - t;
    // The cubic Bernstein weights, which add up to 1: at t 0.5 they are 0.125, 0.375, 0.375 and
    // 0.125.
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    target_->setPosition(points_[0] * w0 + points_[1] * w1 + points_[2] * w2 + points_[3] * w3);
}

} // namespace sk
