#pragma once
// Typed reads of layout JSON values. Every read tolerates a missing key or a
// value of the wrong type by leaving the target unchanged and answering false,
// so a sloppy layout never throws.

#include "engine/base/Geometry.h"
#include "engine/ui/Picture.h"

#include <json/json.h>

#include <string>

namespace sk::layout_json {

// options[key] when options is an object holding key; null otherwise.
const Json::Value& member(const Json::Value& options, const char* key);

bool readBool(const Json::Value& options, const char* key, bool& out);
bool readFloat(const Json::Value& options, const char* key, float& out);
bool readInt(const Json::Value& options, const char* key, int& out);
bool readString(const Json::Value& options, const char* key, std::string& out);
// [x, y]
bool readVec2(const Json::Value& options, const char* key, Vec2& out);
// [w, h]
bool readSize(const Json::Value& options, const char* key, Size& out);
// [x, y, w, h]
bool readRect(const Json::Value& options, const char* key, Rect& out);
// [r, g, b], each 0..255
bool readColor(const Json::Value& options, const char* key, Color3B& out);
// "file.png" names an image file; {"frame": "name.png"} a frame of a loaded sheet.
bool readPicture(const Json::Value& options, const char* key, std::string& name, TextureResType& type);
// Up to `count` numbers from an array (or one number) into out[0..count).
bool readNumbers(const Json::Value& value, float* out, int count);

} // namespace sk::layout_json
