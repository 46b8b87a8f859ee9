#pragma once
// What a journey looks for on the running screen: nodes by name, visible (they
// and every parent), in drawing order.

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <string>

namespace desktop {

// True when a visible node called `name` is in `scene`.
bool isNameVisible(const sk::Scene* scene, const std::string& name);

// The centre, in design points, of the top-most visible node called `name` that
// accepts touches (a widget must be touch-enabled and enabled; other nodes take
// their own touches); failing that, of the top-most visible one. None when no
// visible node has the name.
std::optional<sk::Vec2> tapPoint(const sk::Scene* scene, const std::string& name);

} // namespace desktop
