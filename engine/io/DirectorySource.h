#pragma once
// Installed content in a folder of the real file system (the repository's assets/).

#include "engine/io/AssetSource.h"

namespace sk {

class DirectorySource final : public AssetSource {
public:
    // `folder` is made absolute and lexically normal.
    explicit DirectorySource(const std::string& folder);

    const std::string& root() const override { return root_; }
    bool isFile(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> read(const std::string& name) const override;

private:
    std::string root_;
};

// The whole regular file at `path` of the real file system; nullopt when missing or unreadable.
std::optional<std::vector<uint8_t>> readRealFile(const std::string& path);
bool isRealFile(const std::string& path);

} // namespace sk
