#include "engine/render/PngFile.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace sk {

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch)
{
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    const bool ok = picture && IMG_SavePNG(picture, path.c_str()) == 0;
    if (!ok) log("PngFile: cannot write %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(picture);
    return ok;
}

} // namespace sk
