#pragma once
// A layout widget that plays a particle file: an empty quad particle system sits one
// z-order above the widget until setParticlePlist gives it its emitter. Layouts name
// the type "CustomParticleWidget" (see CustomParticleWidgetReader).

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Widget.h"

#include <string>

class CustomParticleWidget : public sk::Widget {
public:
    static sk::RefPtr<CustomParticleWidget> create();
    // The factory the layout reader calls.
    static sk::RefPtr<sk::Widget> createInstance() { return create(); }

    bool init() override;

    // Loads the emitter from `name` and keeps the name, even when the file is missing.
    void setParticlePlist(const std::string& name);
    const std::string& getParticlePlist() const { return plistFile_; }
    void setParticlePosition(const sk::Vec2& point);
    const sk::Vec2& getParticlePosition() const { return particlePosition_; }
    // Null once the widget's children were all removed.
    sk::ParticleSystem* getParticleSystem() const { return particle_.get(); }

    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    sk::RefPtr<sk::ParticleSystem> particle_; // also a child of the widget
    std::string plistFile_;
    sk::Vec2 particlePosition_;
};
