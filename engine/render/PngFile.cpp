/*
 * Rejects an empty size or null pixels before stb_image_write sees them, and turns any failure
 * into false plus one log line.
 */
#include "engine/render/PngFile.h"

#include "engine/base/Log.h"

#include <stb_image_write.h>

namespace sk {

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch)
{
    const bool ok
        = width > 0 && height > 0 && rgba && stbi_write_png(path.c_str(), width, height, 4, rgba, pitch) != 0;
    if (!ok) log("PngFile: cannot write %s", path.c_str());
    return ok;
}

} // namespace sk
