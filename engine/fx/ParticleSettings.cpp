/*
 * Turns a parsed particle plist into ParticleSettings. A bad maxParticles, emitterMode or
 * positionType refuses the whole dictionary with one log line, while other unusable numbers,
 * vectors and colours quietly take a default. The three deciding keys are therefore checked before
 * any setting is filled in. After that the order of reads matters wherever one setting is the
 * default of another: life comes before emissionRate, and start values come before end values.
 */
#include "engine/fx/ParticleSettings.h"

#include "engine/base/Log.h"

#include <cmath>
#include <limits>

namespace sk {

namespace {

// The key's number, or `fallback` when it is missing, not finite as a float, or below `least`.
float number(
    const Value& dict, const char* key, float fallback, double least = -std::numeric_limits<float>::max())
{
    const double d = dict[key].asDouble(fallback);
    // The range is tested while the value is still a double, because converting one beyond float's
    // range is undefined: 1e39 gives the fallback.
    if (!std::isfinite(d) || d < least || d > std::numeric_limits<float>::max()) return fallback;
    return static_cast<float>(d);
}

// Each component falls back on its own, so a dictionary holding only x = 5 gives (5, 0).
Vec2 vector(const Value& dict, const char* key)
{
    const Value& v = dict[key];
    return { number(v, "x", 0), number(v, "y", 0) };
}

Color4F colour(const Value& dict, const char* key, Color4F fallback)
{
    // Without a dictionary the fallback is taken whole; with one, it fills in channel by channel.
    const Value& c = dict[key];
    if (c.type() != Value::Type::Dictionary) return fallback;
    return { number(c, "r", fallback.r), number(c, "g", fallback.g), number(c, "b", fallback.b),
        number(c, "a", fallback.a) };
}

// The value of an enumerated key: its index in `names`, 0 when missing, -1 when unknown.
int choice(const Value& dict, const char* key, std::initializer_list<const char*> names)
{
    const Value* v = dict.find(key);
    if (!v) return 0;
    int index = 0;
    for (const char* name : names) {
        if (v->asString() == name) return index;
        ++index;
    }
    return -1;
}

} // namespace

std::optional<ParticleSettings> readParticleSettings(
    const Value& plist, const std::string& folder, const std::string& source)
{
    // The one key that must be present: a missing one reads as 0 and fails the check below.
    const int maxParticles = plist["maxParticles"].asInt(0);
    if (maxParticles < 1 || maxParticles > ParticleSettings::kMaxParticlesLimit) {
        log("ParticleSystem: %s has no maxParticles between 1 and %d", source.c_str(),
            ParticleSettings::kMaxParticlesLimit);
        return std::nullopt;
    }
    // The names stand in the order of the enumerators, since the index is cast to the enum further
    // down; "radius" gives 1, EmitterMode::Radius.
    const int mode = choice(plist, "emitterMode", { "gravity", "radius" });
    const int positionType = choice(plist, "positionType", { "free", "relative" });
    if (mode < 0 || positionType < 0) {
        log("ParticleSystem: %s has an unknown emitterMode or positionType", source.c_str());
        return std::nullopt;
    }

    ParticleSettings s;
    const std::string texture = plist["texture"].asString();
    // An empty name stays empty, because draw skips such systems; the folder alone would pass for
    // a texture name.
    s.texture = texture.empty() ? texture : folder + texture;
    s.maxParticles = maxParticles;
    s.duration = number(plist, "duration", ParticleSettings::kForever);
    // Any negative duration means forever, so -5 is stored as -1.
    if (s.duration < 0) s.duration = ParticleSettings::kForever;
    s.life = number(plist, "life", s.life, 0);
    s.lifeVar = number(plist, "lifeVariance", 0, 0);
    // The default rate replaces particles as fast as they die: 100 particles living 2 seconds give
    // 50 per second. A life of 0 would divide by zero, so it gives rate 0.
    s.emissionRate = number(plist, "emissionRate", s.life > 0 ? maxParticles / s.life : 0, 0);
    s.angle = number(plist, "angle", s.angle);
    s.angleVar = number(plist, "angleVariance", 0);
    s.positionVar = vector(plist, "positionVariance");
    s.startSize = number(plist, "startSize", s.startSize, 0);
    s.startSizeVar = number(plist, "startSizeVariance", 0, 0);
    s.endSize = number(plist, "endSize", s.startSize, 0);
    s.endSizeVar = number(plist, "endSizeVariance", 0, 0);
    s.startSpin = number(plist, "startSpin", 0);
    s.startSpinVar = number(plist, "startSpinVariance", 0);
    s.endSpin = number(plist, "endSpin", s.startSpin);
    s.endSpinVar = number(plist, "endSpinVariance", 0);
    s.startColor = colour(plist, "startColor", s.startColor);
    s.startColorVar = colour(plist, "startColorVariance", s.startColorVar);
    // The fallback works per channel, so an endColor holding only a = 0 fades the start colour out
    // without changing its tint.
    s.endColor = colour(plist, "endColor", s.startColor);
    s.endColorVar = colour(plist, "endColorVariance", s.endColorVar);
    s.blendAdditive = plist["blendAdditive"].asBool(false);
    // Both casts are in range: -1 was refused above, which leaves 0 or 1.
    s.positionType = static_cast<ParticlePositionType>(positionType);
    s.mode = static_cast<EmitterMode>(mode);

    // The keys of both modes are read whatever the mode is.
    s.gravity = vector(plist, "gravity");
    s.speed = number(plist, "speed", 0);
    s.speedVar = number(plist, "speedVariance", 0);
    s.radialAccel = number(plist, "radialAcceleration", 0);
    s.radialAccelVar = number(plist, "radialAccelerationVariance", 0);
    s.tangentialAccel = number(plist, "tangentialAcceleration", 0);
    s.tangentialAccelVar = number(plist, "tangentialAccelerationVariance", 0);

    s.startRadius = number(plist, "startRadius", 0);
    s.startRadiusVar = number(plist, "startRadiusVariance", 0);
    s.endRadius = number(plist, "endRadius", s.startRadius);
    s.endRadiusVar = number(plist, "endRadiusVariance", 0);
    s.rotatePerSecond = number(plist, "rotatePerSecond", 0);
    s.rotatePerSecondVar = number(plist, "rotatePerSecondVariance", 0);
    return s;
}

} // namespace sk
