#pragma once
// The scene the launch step runs first.

#include "app/LaunchOptions.h"
#include "engine/scene/Scene.h"

// The splash (Preload) in a plain scene; the launch options change nothing here so
// far. Null only when the scene cannot be built.
sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions& options);
