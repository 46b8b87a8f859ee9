#include "ui/startup/MapScreens.h"

#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"

sk::RefPtr<BaseLayer> createFirstMapScreen()
{
    return SelectLevelLayer::create();
}

sk::RefPtr<BaseLayer> createSecondMapScreen()
{
    return SelectLevelLayer2::create();
}
