#pragma once
// The scene the launch step runs first.

#include "app/LaunchOptions.h"
#include "engine/scene/Scene.h"

// The splash (Preload) in a plain scene, as the phone starts. The host's --level N
// (or --autoplay alone, level 1) starts straight into that level's run instead,
// flown by the pilot with --autoplay; null when that run cannot be built (its level
// table is missing: the second map's levels come with the level pack).
sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions& options);
