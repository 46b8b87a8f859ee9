#pragma once
// The scene the launch step runs first.

#include "app/LaunchOptions.h"
#include "engine/scene/Scene.h"

// A plain scene: the game has no start-up screens and no level run yet, so the
// launch options change nothing here so far. Null only when the scene cannot be built.
sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions& options);
