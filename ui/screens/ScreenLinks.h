#pragma once
// The screens the pre-game screen leads to that live in other parts of the game: the
// level-select maps, the runs and the pet screen. Each gives null while it cannot be built.

#include "ui/base/BaseDialogLayer.h"
#include "ui/base/BaseLayer.h"
#include "ui/dialogs/CallbackDialogLayer.h"

// The first map, or the second one (`SelectLevelLayer2`).
sk::RefPtr<BaseLayer> createLevelMap(bool secondMap);
// The endless run for level 48, the level run of the current level otherwise.
sk::RefPtr<BaseLayer> createLevelRun(int level);
// The pet screen; `closeSelector` runs on the owner when it closes.
sk::RefPtr<BaseDialogLayer> createPetScreen(BaseLayer* owner, DialogCallback closeSelector);
