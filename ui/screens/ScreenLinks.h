#pragma once
// The run the pre-game screen starts, which lives in another part of the game (the maps
// come from ui/startup/MapScreens.h, the pet screen from the maps' links). Null while it
// cannot be built.

#include "ui/base/BaseLayer.h"

// The endless run for level 48, the level run of the current level otherwise.
sk::RefPtr<BaseLayer> createLevelRun(int level);