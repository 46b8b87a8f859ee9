#include "engine/fx/ArmatureData.h"

#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>

namespace sk {

float tweenProgress(TweenEasing easing, float t)
{
    switch (easing) {
    case TweenEasing::Hold:
        return 0;
    case TweenEasing::Linear:
    case TweenEasing::Own:
        return t;
    case TweenEasing::SineIn:
        return ease(Easing::SineIn, t);
    case TweenEasing::SineOut:
        return ease(Easing::SineOut, t);
    case TweenEasing::SineInOut:
        return ease(Easing::SineInOut, t);
    case TweenEasing::ExponentialIn:
        return ease(Easing::ExponentialIn, t);
    case TweenEasing::ExponentialOut:
        return ease(Easing::ExponentialOut, t);
    case TweenEasing::ExponentialInOut:
        return ease(Easing::ExponentialInOut, t);
    case TweenEasing::BackIn:
        return ease(Easing::BackIn, t);
    case TweenEasing::BackOut:
        return ease(Easing::BackOut, t);
    case TweenEasing::BounceOut:
        return ease(Easing::BounceOut, t);
    case TweenEasing::ElasticOut:
        return ease(Easing::ElasticOut, t);
    }
    return t;
}

namespace {

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

uint8_t mixByte(uint8_t a, uint8_t b, float t)
{
    return static_cast<uint8_t>(std::clamp(std::lround(mix(a, b, t)), 0L, 255L));
}

} // namespace

BonePose blendPoses(const BonePose& from, const BonePose& to, float t)
{
    BonePose out = from;
    out.position = { mix(from.position.x, to.position.x, t), mix(from.position.y, to.position.y, t) };
    out.scale = { mix(from.scale.x, to.scale.x, t), mix(from.scale.y, to.scale.y, t) };
    out.rotation = mix(from.rotation, to.rotation, t);
    out.opacity = mixByte(from.opacity, to.opacity, t);
    out.color = { mixByte(from.color.r, to.color.r, t), mixByte(from.color.g, to.color.g, t),
        mixByte(from.color.b, to.color.b, t) };
    return out;
}

BonePose BoneTrack::poseAt(float frame, TweenEasing easing) const
{
    // The last key at or before the frame; before the first key its pose holds.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
        [](float f, const KeyFrame& k) { return f < static_cast<float>(k.frame); });
    if (next == keys.begin()) return keys.front().pose;
    const KeyFrame& key = *(next - 1);
    if (next == keys.end()) return key.pose;
    const float t = (frame - static_cast<float>(key.frame)) / static_cast<float>(next->frame - key.frame);
    return blendPoses(
        key.pose, next->pose, tweenProgress(easing == TweenEasing::Own ? key.tween : easing, t));
}

const BoneTrack* MovementData::trackFor(const std::string& bone) const
{
    const auto it
        = std::find_if(tracks.begin(), tracks.end(), [&](const BoneTrack& t) { return t.bone == bone; });
    return it == tracks.end() ? nullptr : &*it;
}

const MovementData* ArmatureData::movement(const std::string& movementName) const
{
    const auto it = std::find_if(
        movements.begin(), movements.end(), [&](const MovementData& m) { return m.name == movementName; });
    return it == movements.end() ? nullptr : &*it;
}

} // namespace sk
