#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>

namespace sk {
namespace {

uint64_t nextTextureId()
{
    static std::atomic<uint64_t> counter { 0 };
    return ++counter;
}

} // namespace

RefPtr<Texture2D> Texture2D::createWithFile(const std::string& path)
{
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) {
        log("Texture2D: cannot load %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("Texture2D: cannot convert %s: %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    return makeRef<Texture2D>(rgba, path);
}

RefPtr<Texture2D> Texture2D::createEmpty(int w, int h)
{
    SDL_Surface* pixels
        = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!pixels) return nullptr;
    return makeRef<Texture2D>(pixels, "");
}

RefPtr<Texture2D> Texture2D::createWithSurface(SDL_Surface* surface)
{
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
    ++surface->refcount; // SDL_FreeSurface in the destructor gives it back
    return makeRef<Texture2D>(surface, "");
}

Texture2D::Texture2D(SDL_Surface* surface, std::string path)
    : surface_(surface)
    , path_(std::move(path))
    , id_(nextTextureId())
    , width_(surface->w)
    , height_(surface->h)
{
}

Texture2D::~Texture2D()
{
    SDL_FreeSurface(surface_);
}

const uint8_t* Texture2D::getPixels() const
{
    return static_cast<const uint8_t*>(surface_->pixels);
}

uint8_t* Texture2D::getPixels()
{
    return static_cast<uint8_t*>(surface_->pixels);
}

int Texture2D::getPitch() const
{
    return surface_->pitch;
}

} // namespace sk
