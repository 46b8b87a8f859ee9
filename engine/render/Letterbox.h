#pragma once
// Where a frame shows in a window of another shape: the largest rectangle of the frame's
// aspect, centred, with black bars beside or above it.

#include "engine/base/Geometry.h"

#include <algorithm>

namespace sk {

// In `area`'s units, origin at the top left.
inline Rect letterbox(Size frame, Size area)
{
    const float scale = std::min(area.width / frame.width, area.height / frame.height);
    const Size shown(frame.width * scale, frame.height * scale);
    return { (area.width - shown.width) / 2, (area.height - shown.height) / 2, shown.width, shown.height };
}

// A point of `area` (say, a mouse position) in frame pixels; points in the bars land outside the frame.
inline Vec2 areaToFrame(Vec2 point, Size frame, Size area)
{
    const Rect shown = letterbox(frame, area);
    if (!(shown.size.width > 0) || !(shown.size.height > 0)) return {};
    return { (point.x - shown.origin.x) * frame.width / shown.size.width,
        (point.y - shown.origin.y) * frame.height / shown.size.height };
}

} // namespace sk
