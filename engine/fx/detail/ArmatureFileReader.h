#pragma once
// Reading armature files into the data model. Both forms first become the same
// Value tree (elements and their attributes for ".xml", the document itself for
// ".ExportJson"), which one builder checks and turns into armatures.

#include "engine/base/Value.h"
#include "engine/fx/ArmatureData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

struct ArmatureFile {
    std::vector<ArmatureData> armatures;
    std::vector<std::string> sheets; // sprite sheet plists the file lists, relative to its folder
};

// An ".xml" document as a tree: each element is a dictionary of its attributes (as
// strings) plus, per child tag, an array of the children under the tag's plural
// ("bone" → "bones"). Null with the reason in `error` when it is not well-formed XML.
Value armatureXmlTree(std::string_view text, std::string& error);
// A JSON document as a tree; null with the reason in `error` when it is not JSON.
Value armatureJsonTree(std::string_view text, std::string& error);

// The armatures of a tree; null with the reason in `error` when the tree breaks a
// rule of the format. Numbers, pairs ("x,y" or [x, y]) and flags may be given as
// text or as JSON values.
std::optional<ArmatureFile> buildArmatureFile(const Value& tree, std::string& error);

} // namespace sk
