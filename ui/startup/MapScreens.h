#pragma once
// The level-select maps the start-up screens lead to: the first map (levels 1-30)
// and the second (31-42). Null while a map cannot be built.

#include "ui/base/BaseLayer.h"

sk::RefPtr<BaseLayer> createFirstMapScreen();
sk::RefPtr<BaseLayer> createSecondMapScreen();
