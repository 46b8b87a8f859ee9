#include "ui/maps/MapLinks.h"

#include "engine/fx/ParticleSystem.h"

sk::RefPtr<BaseLayer> createHomeScreen()
{
    return nullptr;
}

sk::RefPtr<BaseLayer> createPreGameScreen()
{
    return nullptr;
}

sk::RefPtr<BaseDialogLayer> createRoleScreen(BaseLayer*, DialogCallback)
{
    return nullptr;
}

sk::RefPtr<BaseDialogLayer> createPetScreen(BaseLayer*, DialogCallback)
{
    return nullptr;
}

sk::RefPtr<BaseDialogLayer> createAchievementScreen(BaseLayer*)
{
    return nullptr;
}

sk::RefPtr<sk::Widget> createParticleWidget(const std::string& plistFile)
{
    // A widget holding the effect, until the layout widget type of the start-up screens is built.
    const sk::RefPtr<sk::Widget> widget = sk::Widget::create();
    if (const sk::RefPtr<sk::ParticleSystem> particles = sk::ParticleSystem::create(plistFile))
        widget->addChild(particles);
    return widget;
}
