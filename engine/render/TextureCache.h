#pragma once
// Textures by resolved path: a picture is decoded once however often it is named.

#include "engine/render/Texture2D.h"

#include <string>
#include <unordered_map>

namespace sk {

class TextureCache {
public:
    static TextureCache& shared();
    // Drops every cached texture (those still in use live on with their users).
    static void purge() { shared().removeAllTextures(); }

    // The texture of `name` (through the search path), loading it on first use;
    // null when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& name);
    // The cached texture of `name`, or null; never loads.
    Texture2D* textureForKey(const std::string& name) const;

    void removeTexture(const Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures() { textures_.clear(); }
    size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace sk
