// Time to draw a play-field-sized scene offscreen: 200 sprites, 48 x 48 points each,
// scattered, turned and tinted, from one sheet (one batch) or alternating between
// two sheets (one batch per sprite, the worst case).

#include "engine/loop/Director.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kSprites = 200;

sk::RefPtr<sk::Texture2D> sheet(Uint8 shade)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, shade, 255 - shade, 128, 255));
    auto texture = sk::Texture2D::createWithSurface(surface);
    SDL_FreeSurface(surface); // the texture holds its own reference
    return texture;
}

void drawSprites(benchmark::State& state)
{
    const auto sheets = static_cast<size_t>(state.range(0));
    sk::Director& director = sk::Director::shared();
    sk::OffscreenRenderer renderer({ 640, 960 });
    std::vector<sk::RefPtr<sk::Texture2D>> textures;
    for (size_t i = 0; i < sheets; ++i)
        textures.push_back(sheet(static_cast<Uint8>(60 * i)));

    const auto scene = sk::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        sk::Texture2D* texture = textures[static_cast<size_t>(i) % sheets];
        const auto frame = sk::SpriteFrame::createWithTexture(
            texture, sk::Rect(static_cast<float>(i % 4) * 64, static_cast<float>(i / 4 % 4) * 64, 48, 48));
        const auto sprite = sk::Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(static_cast<float>(i * 37 % 640), static_cast<float>(i * 53 % 960));
        sprite->setRotation(static_cast<float>(i * 7 % 360));
        sprite->setColor({ 255, static_cast<uint8_t>(128 + i % 128), 255 });
        scene->addChild(sprite);
    }

    const sk::AffineTransform designToFrame = director.getDesignToFrameTransform();
    for (auto _ : state)
        renderer.drawFrame(*scene, designToFrame);
    state.counters["batches"] = renderer.getStats().batches;
    state.counters["frames_per_s"]
        = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    sk::Director::purge();
}

} // namespace

BENCHMARK(drawSprites)->ArgName("sheets")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
