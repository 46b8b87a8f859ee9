#pragma once
// The data model of armatures (skeletal and film animations), shared by the ".xml"
// and ".ExportJson" files (docs/format-armature.md).
//
// An armature is a tree of bones; each bone shows one of its display frames (or
// none) and has a rest pose. A movement is a named animation of the armature: a
// length in frames (60 a second at speed scale 1), a loop flag and per-bone
// keyframes. Between two keyframes a bone's pose moves by the first one's tween.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sk {

// How a keyframe goes on to the next one. In play(), Own keeps each keyframe's own.
enum class TweenEasing : int {
    Hold = -1, // keep this keyframe's pose until the next keyframe
    Linear = 0,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BounceOut,
    ElasticOut,
    Own = 10000,
};

// Progress 0..1 through a tween, reshaped by the easing (Hold gives 0).
float tweenProgress(TweenEasing easing, float t);

struct BonePose {
    Vec2 position;
    Vec2 scale { 1, 1 };
    float rotation = 0; // degrees, clockwise like nodes
    int displayIndex = 0; // −1 shows nothing
    uint8_t opacity = 255;
    Color3B color = Color3B::White;

    bool operator==(const BonePose&) const = default;
};

// Numbers blend linearly by `t`; the display index and nothing else is taken from `from`.
BonePose blendPoses(const BonePose& from, const BonePose& to, float t);

struct BoneData {
    std::string name;
    std::string parent; // "" for a bone hanging from the armature itself
    int z = 0; // draw order among the bone's siblings
    std::vector<std::string> displays; // sprite frame names
    BonePose rest;

    bool operator==(const BoneData&) const = default;
};

struct KeyFrame {
    int frame = 0;
    BonePose pose;
    TweenEasing tween = TweenEasing::Linear;

    bool operator==(const KeyFrame&) const = default;
};

struct BoneTrack {
    std::string bone;
    std::vector<KeyFrame> keys; // at least one, strictly increasing frames

    // The pose at `frame` (fractional); `easing` other than Own replaces the keys' tweens.
    BonePose poseAt(float frame, TweenEasing easing) const;
    bool operator==(const BoneTrack&) const = default;
};

struct MovementData {
    std::string name;
    int duration = 1; // frames; keyframes lie in 0..duration
    int durationTo = 0; // frames of blending into the first pose when played
    bool loop = false;
    std::vector<BoneTrack> tracks;

    const BoneTrack* trackFor(const std::string& bone) const;
    bool operator==(const MovementData&) const = default;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones; // a parent always comes before its children
    std::vector<MovementData> movements;

    const MovementData* movement(const std::string& name) const;
    bool operator==(const ArmatureData&) const = default;
};

} // namespace sk
