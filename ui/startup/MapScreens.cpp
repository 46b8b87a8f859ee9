#include "ui/startup/MapScreens.h"

// The maps are SelectLevelLayer and SelectLevelLayer2; until they are part of the
// game there is no map to open, and the screens that lead there stay where they are.
sk::RefPtr<BaseLayer> createFirstMapScreen()
{
    return nullptr;
}

sk::RefPtr<BaseLayer> createSecondMapScreen()
{
    return nullptr;
}
