#include "ui/screens/ScreenLinks.h"

#include "game/run/GameEndlessLayer.h"
#include "game/run/GameLayer.h"
#include "ui/screens/PetStoreDialogLayer.h"

// The maps are still being written; until they are linked here, the steps leading to them do
// nothing.

sk::RefPtr<BaseLayer> createLevelMap(bool)
{
    return nullptr;
}

sk::RefPtr<BaseLayer> createLevelRun(int level)
{
    if (level == 48) return GameEndlessLayer::create();
    return GameLayer::create();
}

sk::RefPtr<BaseDialogLayer> createPetScreen(BaseLayer* owner, DialogCallback closeSelector)
{
    return PetStoreDialogLayer::create(owner, std::move(closeSelector));
}
