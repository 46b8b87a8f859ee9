// The GL renderer (OpenGL ES 2.0 on Mesa's llvmpipe here, an EGL pbuffer) against the software
// renderer, drawing the same frames: the crowded level run (bench/CrowdedRun.h, moving on one
// step between frames) and the 200-sprite scene of render_sprites, at 640x960, 720x1280 and
// 1080x2340, all in one run. Each frame is drawn by both in turn. The time column is the GL
// renderer's (to glFinish); counters give ms per frame p50/p95 of both, the software time over
// the GL time (medians), and what the GPU is asked for per frame: pixels filled (overdraw
// included), batches, triangles and texture uploads.
#include "app/GameApplication.h"
#include "bench/CrowdedRun.h"
#include "bench/SpriteScene.h"
#include "engine/loop/Director.h"
#include "engine/render/EglPbufferContext.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/OffscreenRenderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int kWarmUpFrames = 600;

// The GL renderer, adding up the frame pixels its triangles cover.
class FillCountingGl : public sk::GlesRenderer {
public:
    explicit FillCountingGl(sk::Size frame)
        : GlesRenderer(frame, Target::Surface)
    {
    }
    void beginFrame() override
    {
        GlesRenderer::beginFrame();
        filled = 0;
    }
    void drawTriangles(
        const sk::Texture2D* texture, std::span<const sk::Vertex2D> vertices, sk::BlendMode blend) override
    {
        for (size_t i = 0; i + 2 < vertices.size(); i += 3)
            filled += area(vertices[i].position, vertices[i + 1].position, vertices[i + 2].position);
        GlesRenderer::drawTriangles(texture, vertices, blend);
    }
    void drawQuad(const sk::Texture2D* texture, const std::array<sk::Vertex2D, 4>& corners,
        sk::BlendMode blend) override
    {
        filled += area(corners[0].position, corners[1].position, corners[3].position)
            + area(corners[1].position, corners[2].position, corners[3].position);
        GlesRenderer::drawQuad(texture, corners, blend);
    }
    double filled = 0;

private:
    static double area(sk::Vec2 a, sk::Vec2 b, sk::Vec2 c)
    {
        return std::abs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y)) / 2;
    }
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * double(values.size() - 1))];
}

template <typename Draw> double millisecondsOf(Draw draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Draws the scene `next` gives (once per frame) with both renderers at `frame`.
void compareBackends(benchmark::State& state, sk::Size frame, const std::function<sk::Node&()>& next)
{
    const auto context = sk::EglPbufferContext::create(frame);
    if (!context) {
        state.SkipWithError("no EGL display or OpenGL ES 2.0 context");
        return;
    }
    FillCountingGl gl(frame);
    sk::OffscreenRenderer software(frame);
    const sk::AffineTransform designToFrame = sk::Director::shared().getDesignToFrameTransform();
    std::vector<double> glTimes;
    std::vector<double> softwareTimes;
    double filled = 0;
    double uploads = 0;
    for (auto _ : state) {
        sk::Node& scene = next();
        const double glMs = millisecondsOf([&] {
            gl.drawFrame(scene, designToFrame);
            glFinish();
        });
        softwareTimes.push_back(millisecondsOf([&] { software.drawFrame(scene, designToFrame); }));
        glTimes.push_back(glMs);
        state.SetIterationTime(glMs / 1000);
        filled += gl.filled;
        uploads += gl.getStats().uploads;
    }
    const double frames = static_cast<double>(glTimes.size());
    state.counters["gl_p50_ms"] = percentile(glTimes, 0.5);
    state.counters["gl_p95_ms"] = percentile(glTimes, 0.95);
    state.counters["sw_p50_ms"] = percentile(softwareTimes, 0.5);
    state.counters["sw_p95_ms"] = percentile(softwareTimes, 0.95);
    state.counters["sw/gl"] = percentile(softwareTimes, 0.5) / percentile(glTimes, 0.5);
    state.counters["Mpixels"] = filled / frames / 1e6;
    state.counters["overdraw"] = filled / frames / double(frame.width * frame.height);
    state.counters["batches"] = gl.getStats().batches;
    state.counters["triangles"] = gl.getStats().triangles;
    state.counters["uploads"] = uploads / frames;
}

// The director at `frame`, its design resolution as the application sets it.
void setFrame(sk::Size frame)
{
    sk::Director& director = sk::Director::shared();
    director.setFrameSize(frame);
    const sk::Size design = GameApplication::designSizeFor(frame);
    director.setDesignResolutionSize(design.width, design.height, sk::ResolutionPolicy::NoBorder);
}

sk::Size frameOf(const benchmark::State& state)
{
    return { static_cast<float>(state.range(0)), static_cast<float>(state.range(1)) };
}

void BM_LevelRunFrame(benchmark::State& state)
{
    setFrame(frameOf(state));
    CrowdedRun stage;
    startCrowdedRun(stage, "skylark2-render-backends");
    stage.run->roleStartPowering();
    for (int i = 0; i < kWarmUpFrames; ++i)
        stage.loop->runFrame();
    compareBackends(state, frameOf(state), [&stage]() -> sk::Node& {
        stage.loop->runFrame();
        return *sk::Director::shared().getRunningScene();
    });
    sk::Director::purge();
    std::filesystem::remove_all(stage.dir);
}

void BM_RenderSprites(benchmark::State& state)
{
    setFrame(frameOf(state));
    const auto scene = scatteredSprites({ plainSheet(0) });
    compareBackends(state, frameOf(state), [&scene]() -> sk::Node& { return *scene; });
    sk::Director::purge();
}

void frameSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({ "w", "h" })->Args({ 640, 960 })->Args({ 720, 1280 })->Args({ 1080, 2340 });
    b->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LevelRunFrame)->Apply(frameSizes);
BENCHMARK(BM_RenderSprites)->Apply(frameSizes);

} // namespace
