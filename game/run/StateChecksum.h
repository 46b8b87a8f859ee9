#pragma once
// What decides the game at one moment, for replays: the running screen and its
// dialogs, the gameplay generator's draw count, the profile's coins and, in a
// level run or boss battle, the role, the counters, the power-up clocks and
// every enemy, shot and pickup with its position and hit points. Each field is
// text; long lists are given as "count:hash" so a checkpoint line stays short.

#include "engine/scene/Scene.h"

#include <string>
#include <utility>
#include <vector>

using StateFields = std::vector<std::pair<std::string, std::string>>;

// Empty when no scene runs.
StateFields gameStateFields(const sk::Scene* running);

// The class of the running screen (e.g. "SelectLevelLayer"), empty when there is none.
std::string runningScreenName(const sk::Scene* running);
