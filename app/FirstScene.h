#pragma once
// The scene the launch step runs first.

#include "app/LaunchOptions.h"
#include "engine/scene/Scene.h"

// The run of the asked level (level 1 without one), flown by the pilot when
// asked; a plain scene when that level has no run.
sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions& options);
