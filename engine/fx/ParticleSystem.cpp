/*
 * Runs a particle system as a scene node, from emission to drawing. Creation goes through init,
 * which schedules update; given a file or settings, it then copies the settings in and restarts.
 * Each update ages the living particles, drops the dead ones, emits new ones and moves the clock
 * on, which ends emission once the duration is reached. Drawing builds triangles from the
 * particles and leaves the simulation as it is.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/fx/ParticleSettingsCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace sk {

namespace {

// Absorbs float rounding of dt × rate so that, e.g., 60 per second at 60 frames
// per second emits exactly one particle a frame.
constexpr double kEmitEpsilon = 1e-6;

} // namespace

RefPtr<ParticleSystem> ParticleSystem::create()
{
    return createWithInit<ParticleSystem>();
}

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plistFile)
{
    return createWithInit<ParticleSystem>(plistFile);
}

RefPtr<ParticleSystem> ParticleSystem::create(const ParticleSettings& settings)
{
    return createWithInit<ParticleSystem>(settings);
}

bool ParticleSystem::init()
{
    scheduleUpdate();
    return true;
}

bool ParticleSystem::init(const std::string& plistFile)
{
    return init() && initWithFile(plistFile);
}

bool ParticleSystem::init(const ParticleSettings& settings)
{
    if (!init()) return false;
    initWithSettings(settings);
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    const ParticleSettings* settings = ParticleSettingsCache::shared().settingsFor(plistFile);
    if (!settings) return false; // the reader has logged why
    initWithSettings(*settings);
    return true;
}

void ParticleSystem::initWithSettings(const ParticleSettings& settings)
{
    // A copy, so the setters for single settings change this system only and not the cached entry
    // that others share.
    settings_ = settings;
    texture_ = nullptr;
    // Makes the next draw load the texture of the new settings.
    textureLoaded_ = false;
    particles_.clear();
    // emit never goes beyond maxParticles, so adding particles needs no further allocation.
    particles_.reserve(static_cast<size_t>(settings_.maxParticles));
    resetSystem();
}

void ParticleSystem::stopSystem()
{
    active_ = false;
}

void ParticleSystem::resetSystem()
{
    particles_.clear();
    elapsed_ = 0;
    emitDebt_ = 0;
    // A system without settings has maxParticles 0 and stays inactive even after a reset.
    active_ = settings_.maxParticles > 0;
}

void ParticleSystem::update(float dt)
{
    // Stepping comes before emitting, so new particles are not aged by the frame that creates
    // them.
    std::erase_if(particles_, [&](Particle& p) { return !stepParticle(p, settings_, dt); });
    if (active_) {
        emit(dt);
        // Advanced after emit, which measures the time left from the start of the frame.
        elapsed_ += dt;
        if (settings_.duration >= 0 && elapsed_ >= settings_.duration) stopSystem();
    }
    // Last: removing ourselves may release this object.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) removeFromParent();
}

void ParticleSystem::emit(float dt)
{
    double emitTime = dt;
    // Only the part of the frame within the duration counts: with duration 1, 0.75 elapsed and dt
    // 0.5, particles are due for 0.25 seconds.
    if (settings_.duration >= 0) emitTime = std::min(emitTime, settings_.duration - elapsed_);
    // The time left turns negative when setDuration shortens a running system below its elapsed
    // time, hence the lower bound of 0. Fractions carry over: rate 10 with dt 0.25 makes 2.5 due,
    // so 2 are emitted now and 3 in the next frame.
    emitDebt_ += std::max(0.0, emitTime) * settings_.emissionRate;
    const double due = std::floor(emitDebt_ + kEmitEpsilon);
    // The whole due count is paid off before room is checked, which is what drops emissions while
    // full. The epsilon can make the difference slightly negative, so it is held at 0. A NaN
    // difference also becomes 0, as std::max returns its first argument when the comparison fails.
    emitDebt_ = std::max(0.0, emitDebt_ - due);
    // Settings given in code may hold any rate: nothing is due for a negative or NaN one.
    if (!(due >= 1)) return;
    const size_t room = static_cast<size_t>(settings_.maxParticles) - particles_.size();
    // Compared as doubles because due may be too large for size_t, even infinite; after the
    // minimum the cast fits.
    const size_t count = static_cast<size_t>(std::min(static_cast<double>(room), due));
    if (count == 0) return;
    const Vec2 origin = emissionOrigin();
    CosmeticRandom& random = CosmeticRandom::shared();
    for (size_t i = 0; i < count; ++i)
        particles_.push_back(spawnParticle(settings_, origin, random));
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToFrame)
{
    if (particles_.empty() || settings_.texture.empty()) return;
    if (!textureLoaded_) {
        texture_.reset(TextureCache::shared().addImage(settings_.texture));
        textureLoaded_ = true; // a missing texture is reported once, by the cache
    }
    if (!texture_) return;

    // Free particles are in world space: map them by world -> frame instead.
    const AffineTransform toFrame = settings_.positionType == ParticlePositionType::Free
        ? nodeToFrame * nodeToWorldTransform().inverted()
        : nodeToFrame;
    const float opacity = getDisplayedOpacity() / 255.0f;
    constexpr Vec2 kCorners[4] = { { -0.5f, -0.5f }, { 0.5f, -0.5f }, { 0.5f, 0.5f }, { -0.5f, 0.5f } };
    // v runs opposite to y: the corners at y = -0.5 take v = 1.
    constexpr Vec2 kUv[4] = { { 0, 1 }, { 1, 1 }, { 1, 0 }, { 0, 0 } };
    // Two triangles sharing the diagonal from corner 0 to corner 2, so each particle adds six
    // vertices.
    constexpr int kTriangles[6] = { 0, 1, 2, 0, 2, 3 };
    const auto byte = [](float unit) { return static_cast<uint8_t>(std::lround(unit * 255.0f)); };

    vertices_.clear();
    for (const Particle& p : particles_) {
        const Color4B color { byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a * opacity) };
        // The rightmost transform applies first: the unit quad is scaled to the particle's size,
        // rotated about its centre, moved into place and mapped to the frame.
        const AffineTransform quad = toFrame * AffineTransform::translation(p.position())
            * AffineTransform::rotationClockwise(p.rotation) * AffineTransform::scaling(p.size, p.size);
        for (int corner : kTriangles)
            vertices_.push_back(frameVertex(quad, kCorners[corner], color, kUv[corner]));
    }
    renderer.drawTriangles(
        texture_, vertices_, settings_.blendAdditive ? BlendMode::Additive : BlendMode::Alpha);
}

Vec2 ParticleSystem::emissionOrigin() const
{
    return settings_.positionType == ParticlePositionType::Free ? convertToWorldSpace(Vec2()) : Vec2();
}

} // namespace sk
