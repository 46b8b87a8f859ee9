#pragma once
// A play-field-sized scene of 200 sprites, 48 x 48 points each, scattered, turned and tinted,
// taken from one or more plain 256 x 256 sheets.

#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cstdint>
#include <vector>

inline sk::RefPtr<sk::Texture2D> plainSheet(uint8_t shade)
{
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 256 * 256; ++i)
        pixels.insert(pixels.end(), { shade, uint8_t(255 - shade), 128, 255 });
    return sk::Texture2D::createWithPixels(256, 256, std::move(pixels));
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
