#include "engine/ui/Picture.h"

#include "engine/base/Log.h"

namespace sk {

RefPtr<SpriteFrame> loadPicture(const std::string& name, TextureResType /*type*/)
{
    if (name.empty()) return nullptr;
    log("picture %s not found", name.c_str());
    return nullptr;
}

} // namespace sk
