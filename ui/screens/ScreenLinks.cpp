#include "ui/screens/ScreenLinks.h"

#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"

// The maps and the pet screen are still being written; until they are linked here, the steps
// leading to them do nothing.

sk::RefPtr<BaseLayer> createLevelMap(bool)
{
    return nullptr;
}

sk::RefPtr<BaseLayer> createLevelRun(int level)
{
    if (level == 48) return GameEndlessLayer::create();
    return GameLayer::create();
}

sk::RefPtr<BaseDialogLayer> createPetScreen(BaseLayer*, DialogCallback)
{
    return nullptr;
}
