#pragma once
// Pictures of widgets: an image file or a frame of a loaded sprite sheet.

#include "engine/scene/SpriteFrame.h"

#include <string>

namespace sk {

enum class TextureResType { Local, Plist };

// The frame showing picture `name`; null, with one log line, when it is missing.
// An empty name is no picture (null, no log line).
RefPtr<SpriteFrame> loadPicture(const std::string& name, TextureResType type);

} // namespace sk
