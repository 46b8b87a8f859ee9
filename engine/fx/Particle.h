#pragma once
// One particle and the two steps of its life: birth from the emitter settings and
// the motion of one frame. Positions are offsets from `origin`, the point where the
// particle was emitted (in world space for free systems, in the system's space for
// relative ones).

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/fx/ParticleSettings.h"

namespace sk {

struct Particle {
    Vec2 origin;
    Vec2 offset;
    Color4F color, colorPerSecond;
    float size = 0, sizePerSecond = 0;
    float rotation = 0, rotationPerSecond = 0; // degrees, clockwise like nodes
    float timeToLive = 0;

    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, radiusPerSecond = 0;

    Vec2 position() const { return origin + offset; }
};

// A new particle at `origin`; every variance draws from `random`.
Particle spawnParticle(const ParticleSettings& settings, Vec2 origin, CosmeticRandom& random);

// Ages and moves the particle by `dt`; false once its life is over.
bool stepParticle(Particle& p, const ParticleSettings& settings, float dt);

} // namespace sk
