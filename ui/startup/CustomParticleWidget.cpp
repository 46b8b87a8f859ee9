/*
 * Wraps a particle system in a widget; the setters pass values on to it and also store them for
 * the getters.
 */
#include "ui/startup/CustomParticleWidget.h"

sk::RefPtr<CustomParticleWidget> CustomParticleWidget::create()
{
    return sk::createWithInit<CustomParticleWidget>();
}

bool CustomParticleWidget::init()
{
    particle_ = sk::ParticleSystem::create();
    if (!particle_) return false;
    addChild(particle_, getZOrder() + 1);
    return true;
}

void CustomParticleWidget::setParticlePlist(const std::string& name)
{
    if (particle_) particle_->initWithFile(name);
    plistFile_ = name;
}

void CustomParticleWidget::setParticlePosition(const sk::Vec2& point)
{
    if (particle_) particle_->setPosition(point);
    particlePosition_ = point;
}

void CustomParticleWidget::removeAllChildrenWithCleanup(bool cleanup)
{
    // Released first, so getParticleSystem returns null and later setters only store their values.
    particle_ = nullptr;
    sk::Widget::removeAllChildrenWithCleanup(cleanup);
}
