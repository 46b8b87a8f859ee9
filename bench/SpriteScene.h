#pragma once
// A play-field-sized scene of 200 sprites, 48 x 48 points each, scattered, turned and tinted,
// taken from one or more plain 256 x 256 sheets.

#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <SDL2/SDL.h>

#include <vector>

inline sk::RefPtr<sk::Texture2D> plainSheet(Uint8 shade)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, shade, 255 - shade, 128, 255));
    auto texture = sk::Texture2D::createWithSurface(surface);
    SDL_FreeSurface(surface); // the texture holds its own reference
    return texture;
}

// Sprite i takes its picture from sheet i modulo the number of sheets.
inline sk::RefPtr<sk::Scene> scatteredSprites(const std::vector<sk::RefPtr<sk::Texture2D>>& sheets)
{
    constexpr int kSprites = 200;
    const auto scene = sk::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        sk::Texture2D* texture = sheets[static_cast<size_t>(i) % sheets.size()];
        const auto frame = sk::SpriteFrame::createWithTexture(
            texture, sk::Rect(static_cast<float>(i % 4) * 64, static_cast<float>(i / 4 % 4) * 64, 48, 48));
        const auto sprite = sk::Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(static_cast<float>(i * 37 % 640), static_cast<float>(i * 53 % 960));
        sprite->setRotation(static_cast<float>(i * 7 % 360));
        sprite->setColor({ 255, static_cast<uint8_t>(128 + i % 128), 255 });
        scene->addChild(sprite);
    }
    return scene;
}
