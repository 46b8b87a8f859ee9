#pragma once
// A quad particle system: emits particles by its settings (usually a particle plist,
// docs/format-particles.md), moves them every frame and draws each as a textured,
// tinted quad when a renderer visits it. The simulation needs no renderer.
//
// Timing: while active, `emissionRate` particles per second are emitted (never more
// than `maxParticles` alive; emissions due while full are dropped), and after
// `duration` seconds (unless forever) the system stops emitting. Particles then
// live out their lives. With auto-remove on, the system removes itself from its
// parent in the frame its last particle dies.
//
// All randomness comes from CosmeticRandom, never from the gameplay generator.

#include "engine/fx/Particle.h"
#include "engine/fx/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace sk {

class ParticleSystem : public Node {
public:
    // An empty system: emits and draws nothing until initialised from a file.
    static RefPtr<ParticleSystem> create();
    // A system from a particle plist, emitting at once; null with one log line when
    // the file is missing or no emitter.
    static RefPtr<ParticleSystem> create(const std::string& plistFile);
    static RefPtr<ParticleSystem> create(const ParticleSettings& settings);

    ParticleSystem() = default;
    bool init() override;
    bool init(const std::string& plistFile);
    bool init(const ParticleSettings& settings);

    // Replaces the settings and restarts; false (settings kept) when the file is
    // missing or no emitter.
    bool initWithFile(const std::string& plistFile);
    void initWithSettings(const ParticleSettings& settings);
    const ParticleSettings& getSettings() const { return settings_; }

    // Stops emitting; living particles play out.
    void stopSystem();
    // Drops every particle and emits again from time 0.
    void resetSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    int getTotalParticles() const { return settings_.maxParticles; }

    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // Overrides of single settings; they apply to particles emitted from now on.
    void setPositionType(ParticlePositionType type) { settings_.positionType = type; }
    ParticlePositionType getPositionType() const { return settings_.positionType; }
    void setStartColor(const Color4F& c) { settings_.startColor = c; }
    const Color4F& getStartColor() const { return settings_.startColor; }
    void setStartColorVar(const Color4F& c) { settings_.startColorVar = c; }
    void setEndColor(const Color4F& c) { settings_.endColor = c; }
    void setEndColorVar(const Color4F& c) { settings_.endColorVar = c; }
    void setDuration(float seconds) { settings_.duration = seconds; }
    float getDuration() const { return settings_.duration; }
    void setEmissionRate(float perSecond) { settings_.emissionRate = perSecond; }
    float getEmissionRate() const { return settings_.emissionRate; }
    void setBlendAdditive(bool additive) { settings_.blendAdditive = additive; }
    bool isBlendAdditive() const { return settings_.blendAdditive; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToFrame) override;

private:
    void emit(float dt);
    // Where a particle emitted now starts: in world space for free systems.
    Vec2 emissionOrigin() const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool active_ = false;
    bool autoRemoveOnFinish_ = false;
    double elapsed_ = 0; // seconds since the system (re)started
    double emitDebt_ = 0; // particles due but not yet emitted (fractional)
    RefPtr<Texture2D> texture_; // loaded on the first draw
    bool textureLoaded_ = false;
    std::vector<Vertex2D> vertices_; // reused every frame
};

} // namespace sk
