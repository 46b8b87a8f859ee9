#pragma once
// The screens the pre-game screen leads to that live in other parts of the game: the
// level-select maps and the runs (the pet screen comes from the maps' links). Each gives null
// while it cannot be built.

#include "ui/base/BaseLayer.h"

// The first map, or the second one (`SelectLevelLayer2`).
sk::RefPtr<BaseLayer> createLevelMap(bool secondMap);
// The endless run for level 48, the level run of the current level otherwise.
sk::RefPtr<BaseLayer> createLevelRun(int level);