#pragma once
// Where installed content comes from: a folder, an archive laid out like an APK, or the
// phone's asset manager. Each source hands out full paths of the form root() + "/" + name,
// so a full path tells which source holds the file and a folder plus a sibling name (a
// sheet's texture, a font's pages) stays a full path of the same source.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sk {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The prefix of every full path of this source, without a trailing "/".
    virtual const std::string& root() const = 0;
    // `name` is relative, lexically normal and never leaves the source ("a/b.png").
    // Folders are never files.
    virtual bool isFile(const std::string& name) const = 0;
    // The whole file, or nullopt when it is missing or unreadable.
    virtual std::optional<std::vector<uint8_t>> read(const std::string& name) const = 0;
};

// `name` lexically normal and relative ("en/../x.png" -> "x.png"), or "" when it is empty,
// absolute or climbs out of its base.
std::string normalAssetName(const std::string& name);

} // namespace sk
