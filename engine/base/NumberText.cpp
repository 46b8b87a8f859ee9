/*
 * Parses with strtol, which saturates at the limits of long, then clamps to int.
 */
#include "engine/base/NumberText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace sk {

int leadingInt(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace sk
