#pragma once
// Installed content read through the NDK's asset manager, straight from the APK's assets/.
// Full paths are "/android_asset/<name>", the form Android itself gives these files.

#include "engine/io/AssetSource.h"

struct AAssetManager;

namespace sk {

class AndroidAssetSource final : public AssetSource {
public:
    // `manager` belongs to the Java side's AssetManager, which the app keeps alive.
    explicit AndroidAssetSource(AAssetManager* manager);

    const std::string& root() const override { return root_; }
    bool isFile(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> read(const std::string& name) const override;

private:
    AAssetManager* manager_;
    std::string root_ = "/android_asset";
};

} // namespace sk
