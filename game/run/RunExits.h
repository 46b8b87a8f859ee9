#pragma once
// Where a level run leads when it ends: the level-select maps, or after the first pass
// into the second map the story of the way there. Those screens sit above the run, so
// they define this (ui/startup/RunExits.cpp) and the run names no menu of its own.

#include "ui/base/BaseLayer.h"

// The screen after the run; `afterPass` when the run was passed.
sk::RefPtr<BaseLayer> createScreenAfterRun(bool afterPass);
