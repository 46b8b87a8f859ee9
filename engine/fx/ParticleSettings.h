#pragma once
// The emitter settings of a particle system, as read from a particle plist
// (docs/format-particles.md). Angles are in degrees (0 = right, 90 = up), times in
// seconds, sizes and distances in points, colours 0..1. Every "...Var" is a
// symmetric variance: a particle draws its value from [value − var, value + var].
// A missing end value (size, spin, colour, radius) equals its start value.

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <optional>
#include <string>

namespace sk {

enum class EmitterMode { Gravity, Radius };

// Free: particles stay where they were emitted when the system moves.
// Relative: particles live in the system's own space and move with it.
enum class ParticlePositionType { Free, Relative };

struct ParticleSettings {
    static constexpr float kForever = -1; // duration: emit until stopped
    static constexpr int kMaxParticlesLimit = 10000;

    std::string texture; // resource name, resolved against the plist's folder; "" draws nothing
    int maxParticles = 0;
    float duration = kForever;
    float emissionRate = 0; // particles per second
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;
    Vec2 positionVar;
    float startSize = 16, startSizeVar = 0;
    float endSize = 16, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar { 0, 0, 0, 0 };
    Color4F endColor, endColorVar { 0, 0, 0, 0 };
    bool blendAdditive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;
    EmitterMode mode = EmitterMode::Gravity;

    // Gravity mode: launched along the angle at the speed, then accelerated.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0; // away from the emission point
    float tangentialAccel = 0, tangentialAccelVar = 0; // counter-clockwise around it

    // Radius mode: circling the emission point while the radius goes start → end.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0; // degrees, counter-clockwise
};

// Reads the settings of a plist already parsed into `plist`; `folder` (ending
// with "/" or empty) prefixes the texture name. Null with one log line naming
// `source` when the dictionary is no emitter.
std::optional<ParticleSettings> readParticleSettings(
    const Value& plist, const std::string& folder, const std::string& source);

} // namespace sk
