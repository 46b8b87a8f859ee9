#pragma once
// The level-select maps the start-up screens and the level runs lead to: the
// first map (levels 1-30) and the second (31-42). Null while a map cannot be built.

#include "ui/base/BaseLayer.h"

sk::RefPtr<BaseLayer> createFirstMapScreen();
sk::RefPtr<BaseLayer> createSecondMapScreen();

// True when the player's progress opens the second map: a level past 30 is
// available and the second map's pack is downloaded.
bool progressOpensSecondMap();
// The map the player's progress opens.
sk::RefPtr<BaseLayer> createProgressMapScreen();
