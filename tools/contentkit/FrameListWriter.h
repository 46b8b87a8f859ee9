#pragma once

#include "tools/contentkit/SheetBuilder.h"

#include <string>

namespace contentkit {

// The XML property list the engine reads for a sheet: "texture" and "frames"
// (name → x, y, w, h, offsetX, offsetY, sourceW, sourceH, rotated). Frames in name order.
std::string writeFrameList(const std::string& textureName, const std::vector<FrameRecord>& frames);

} // namespace contentkit
