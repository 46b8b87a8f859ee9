/*
 * Builds screens and a particle widget through the create functions of their own classes and hands
 * them back as base-class references, so callers need neither the concrete headers nor the
 * concrete types. Callbacks are moved through, not kept here.
 */
#include "ui/maps/MapLinks.h"

#include "ui/screens/AchievementDialogLayer.h"
#include "ui/screens/GameConfirmLayer.h"
#include "ui/screens/PetStoreDialogLayer.h"
#include "ui/screens/RoleDialogLayer.h"
#include "ui/startup/CustomParticleWidget.h"
#include "ui/startup/HomeLayer.h"

sk::RefPtr<BaseLayer> createHomeScreen()
{
    return HomeLayer::create();
}

sk::RefPtr<BaseLayer> createPreGameScreen()
{
    return GameConfirmLayer::create();
}

sk::RefPtr<BaseDialogLayer> createRoleScreen(BaseLayer* owner, DialogCallback coinsChanged)
{
    return RoleDialogLayer::create(owner, std::move(coinsChanged), {});
}

sk::RefPtr<BaseDialogLayer> createPetScreen(BaseLayer* owner, DialogCallback coinsChanged)
{
    return PetStoreDialogLayer::create(owner, std::move(coinsChanged));
}

sk::RefPtr<BaseDialogLayer> createAchievementScreen(BaseLayer* owner)
{
    return AchievementDialogLayer::create(owner, {});
}

sk::RefPtr<sk::Widget> createParticleWidget(const std::string& plistFile)
{
    const sk::RefPtr<CustomParticleWidget> widget = CustomParticleWidget::create();
    // The check covers a failed creation: the caller then gets null and no plist is set.
    if (widget) widget->setParticlePlist(plistFile);
    return widget;
}
