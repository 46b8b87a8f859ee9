/*
 * Resolves a name to its full path and uses that path as the map key, so different names for one
 * file share one texture. The map's RefPtr is the cache's own reference; the raw pointers handed
 * out add none, so a caller that keeps a texture past a removal must hold its own reference.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace sk {

TextureCache& TextureCache::shared()
{
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& name)
{
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    if (path.empty()) {
        log("TextureCache: %s not found", name.c_str());
        return nullptr;
    }
    auto& slot = textures_[path];
    if (!slot) slot = Texture2D::createWithFile(path);
    Texture2D* texture = slot;
    // The slot exists before the load, so a failure has to erase it; removeUnusedTextures
    // dereferences every entry without a null check.
    if (!texture) textures_.erase(path);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const
{
    const auto it = textures_.find(FileUtils::shared().fullPathForFilename(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(const Texture2D* texture)
{
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    textures_.erase(FileUtils::shared().fullPathForFilename(name));
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace sk
