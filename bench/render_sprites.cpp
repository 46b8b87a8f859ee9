// Time to draw a play-field-sized scene offscreen: 200 sprites, 48 x 48 points each,
// scattered, turned and tinted, from one sheet (one batch) or alternating between
// two sheets (one batch per sprite, the worst case).

#include "bench/SpriteScene.h"
#include "engine/loop/Director.h"
#include "engine/render/OffscreenRenderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void drawSprites(benchmark::State& state)
{
    const auto sheets = static_cast<size_t>(state.range(0));
    sk::Director& director = sk::Director::shared();
    sk::OffscreenRenderer renderer({ 640, 960 });
    std::vector<sk::RefPtr<sk::Texture2D>> textures;
    for (size_t i = 0; i < sheets; ++i)
        textures.push_back(plainSheet(static_cast<uint8_t>(60 * i)));
    const auto scene = scatteredSprites(textures);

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
