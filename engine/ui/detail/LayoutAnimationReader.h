#pragma once
// Reads the "animations" object of a layout. Malformed animations, tracks or
// keys are left out; what remains still plays.

#include "engine/ui/LayoutAnimations.h"

#include <json/json.h>

namespace sk {

RefPtr<LayoutAnimations> readLayoutAnimations(const Json::Value& animations);

} // namespace sk
