/*
 * Tests for and reads files through AAssetManager. Each call opens its own asset, and an owning
 * pointer closes it on every return path, so nothing stays open between calls.
 */
#include "engine/io/android/AndroidAssetSource.h"

#include <android/asset_manager.h>

#include <memory>

namespace sk {
namespace {

struct AssetCloser {
    void operator()(AAsset* asset) const { AAsset_close(asset); }
};
using OpenAsset = std::unique_ptr<AAsset, AssetCloser>;

// Folders do not open as assets, so an open asset is a file.
OpenAsset openAsset(AAssetManager* manager, const std::string& name, int mode)
{
    // With no manager nothing opens: isFile() says false and read() gives nullopt.
    return OpenAsset(manager ? AAssetManager_open(manager, name.c_str(), mode) : nullptr);
}

} // namespace

AndroidAssetSource::AndroidAssetSource(AAssetManager* manager)
    : manager_(manager)
{
}

bool AndroidAssetSource::isFile(const std::string& name) const
{
    return openAsset(manager_, name, AASSET_MODE_UNKNOWN) != nullptr;
}

std::optional<std::vector<uint8_t>> AndroidAssetSource::read(const std::string& name) const
{
    const OpenAsset asset = openAsset(manager_, name, AASSET_MODE_BUFFER);
    if (!asset) return std::nullopt;
    const off64_t length = AAsset_getLength64(asset.get());
    if (length < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    size_t done = 0;
    // One read may return less than asked, so it goes on until all bytes are in; an early end is a
    // failure, not a shorter file. An empty asset skips the loop and gives an empty vector.
    while (done < bytes.size()) {
        const int got = AAsset_read(asset.get(), bytes.data() + done, bytes.size() - done);
        if (got <= 0) return std::nullopt;
        done += static_cast<size_t>(got);
    }
    return bytes;
}

} // namespace sk
