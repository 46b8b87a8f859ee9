#include "engine/fx/Particle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sk {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float vary(float value, float variance, CosmeticRandom& random)
{
    return value + variance * random.signedUnit();
}

float unitClamped(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

Color4F varyColour(const Color4F& c, const Color4F& var, CosmeticRandom& random)
{
    return { unitClamped(vary(c.r, var.r, random)), unitClamped(vary(c.g, var.g, random)),
        unitClamped(vary(c.b, var.b, random)), unitClamped(vary(c.a, var.a, random)) };
}

Vec2 unitVector(float degrees)
{
    return { std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree) };
}

} // namespace

Particle spawnParticle(const ParticleSettings& s, Vec2 origin, CosmeticRandom& random)
{
    Particle p;
    p.origin = origin + Vec2(s.positionVar.x * random.signedUnit(), s.positionVar.y * random.signedUnit());
    p.timeToLive = std::max(0.0f, vary(s.life, s.lifeVar, random));
    // A particle that lives no time changes by nothing.
    const float perSecond = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;

    p.color = varyColour(s.startColor, s.startColorVar, random);
    const Color4F end = varyColour(s.endColor, s.endColorVar, random);
    p.colorPerSecond = { (end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
        (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond };

    p.size = std::max(0.0f, vary(s.startSize, s.startSizeVar, random));
    p.sizePerSecond = (std::max(0.0f, vary(s.endSize, s.endSizeVar, random)) - p.size) * perSecond;
    p.rotation = vary(s.startSpin, s.startSpinVar, random);
    p.rotationPerSecond = (vary(s.endSpin, s.endSpinVar, random) - p.rotation) * perSecond;

    const float angle = vary(s.angle, s.angleVar, random);
    if (s.mode == EmitterMode::Gravity) {
        p.velocity = unitVector(angle) * vary(s.speed, s.speedVar, random);
        p.radialAccel = vary(s.radialAccel, s.radialAccelVar, random);
        p.tangentialAccel = vary(s.tangentialAccel, s.tangentialAccelVar, random);
    } else {
        p.angle = angle;
        p.radius = std::max(0.0f, vary(s.startRadius, s.startRadiusVar, random));
        p.radiusPerSecond
            = (std::max(0.0f, vary(s.endRadius, s.endRadiusVar, random)) - p.radius) * perSecond;
        p.degreesPerSecond = vary(s.rotatePerSecond, s.rotatePerSecondVar, random);
        p.offset = unitVector(p.angle) * p.radius;
    }
    return p;
}

bool stepParticle(Particle& p, const ParticleSettings& s, float dt)
{
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return false;

    if (s.mode == EmitterMode::Gravity) {
        const Vec2 radial = p.offset.normalized();
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = s.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        p.velocity += accel * dt;
        p.offset += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius = std::max(0.0f, p.radius + p.radiusPerSecond * dt);
        p.offset = unitVector(p.angle) * p.radius;
    }
    p.color = { unitClamped(p.color.r + p.colorPerSecond.r * dt),
        unitClamped(p.color.g + p.colorPerSecond.g * dt), unitClamped(p.color.b + p.colorPerSecond.b * dt),
        unitClamped(p.color.a + p.colorPerSecond.a * dt) };
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.rotation += p.rotationPerSecond * dt;
    return true;
}

} // namespace sk
