/*
 * Bends the progress of an interval action along a curve. EaseAction keeps the time itself and
 * passes the eased value to the inner action's update(), so the inner action is never stepped.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace sk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float bounceOut(float t)
{
    // The four parabolas meet at height 1, since 7.5625 is 2.75 squared. Between those points the
    // curve dips to 0.75, 0.9375 and 0.984375, each dip shallower than the last.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float curveAt(Easing curve, float t)
{
    switch (curve) {
    case Easing::ExponentialIn:
        return std::exp2(10 * (t - 1));
    case Easing::ExponentialOut:
        return 1 - std::exp2(-10 * t);
    case Easing::ExponentialInOut:
        return t < 0.5f ? 0.5f * std::exp2(10 * (2 * t - 1)) : 1 - 0.5f * std::exp2(-10 * (2 * t - 1));
    case Easing::SineIn:
        return 1 - std::cos(t * kPi / 2);
    case Easing::SineOut:
        return std::sin(t * kPi / 2);
    case Easing::SineInOut:
        return 0.5f * (1 - std::cos(t * kPi));
    case Easing::BounceOut:
        return bounceOut(t);
    case Easing::BackIn:
        // Goes below 0 first: at 0.5 it gives about -0.088, so the inner action must accept
        // progress outside 0 to 1.
        return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Easing::BackOut:
        t -= 1;
        return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
    case Easing::ElasticOut:
        // Overshoots and settles: at 0.15 it gives about 1.35.
        return std::exp2(-10 * t) * std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod) + 1;
    }
    return t;
}

} // namespace

float ease(Easing curve, float t)
{
    // The ends are fixed here because some curves miss them; ExponentialIn would start at 2^-10,
    // about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curveAt(curve, t);
}

RefPtr<EaseAction> EaseAction::create(RefPtr<ActionInterval> action, Easing curve)
{
    return action ? makeRef<EaseAction>(std::move(action), curve) : nullptr;
}

EaseAction::EaseAction(RefPtr<ActionInterval> action, Easing curve)
    : ActionInterval(action->getDuration())
    , inner_(std::move(action))
    , curve_(curve)
{
}

void EaseAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::update(float t)
{
    inner_->update(ease(curve_, t));
}

void EaseAction::stop()
{
    inner_->stop();
}

void EaseAction::cancel()
{
    ActionInterval::cancel();
    inner_->cancel();
}

} // namespace sk
