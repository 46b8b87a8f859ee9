/*
 * Gives an asset name one canonical spelling, working on the text alone.
 */
#include "engine/io/AssetSource.h"

#include <filesystem>

namespace sk {

std::string normalAssetName(const std::string& name)
{
    const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
    if (path.empty() || path.has_root_path()) return "";
    const std::string normal = path.generic_string();
    // Normalising leaves ".." only at the front: "a/../../b" becomes "../b" and is caught here.
    if (normal == "." || normal == ".." || normal.starts_with("../")) return "";
    // "a/b/" names a folder: never a file.
    if (normal.back() == '/') return "";
    return normal;
}

} // namespace sk
