#include "ui/maps/MapLinks.h"

#include "ui/startup/CustomParticleWidget.h"
#include "ui/startup/HomeLayer.h"

sk::RefPtr<BaseLayer> createHomeScreen()
{
    return HomeLayer::create();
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
    const sk::RefPtr<CustomParticleWidget> widget = CustomParticleWidget::create();
    if (widget) widget->setParticlePlist(plistFile);
    return widget;
}
