#pragma once
// A PNG of the content read into 8-bit RGBA pixels, for checks on the pictures themselves.

#include <SDL2/SDL_image.h>

#include <memory>
#include <string>

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The picture at `path` as RGBA32; null when it cannot be read.
inline Surface loadRgba(const std::string& path)
{
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return { nullptr, SDL_FreeSurface };
    return { SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface };
}
