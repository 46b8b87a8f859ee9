// The level run's counters at their busiest, logic only (no drawing): the score and
// coin counters take a new value every frame, as in a run full of kills and coins,
// while the distance counter follows the run. Reports the time per frame and the
// heap allocations per frame (counted by the replaced global operator new of
// bench/CountingNew.h).
#include "bench/CountingNew.h"
#include "bench/StressStage.h"
#include "engine/loop/Director.h"
#include "game/run/GameLayer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kWarmUpFrames = 120;

void showCounters(GameLayer& run, int frame)
{
    run.setCurrentScore(100 * frame);
    run.setCurrentCoinCount(frame);
}

// One timed frame: new counter values, then the run's frame. The name starts with
// stressFrame so tools/bench-check.sh counts it; it runs the frame itself, since a
// nested stressFrame would toggle the count off.
[[gnu::noinline]] void stressFrameWithCounters(GameLayer& run, sk::FrameLoop& loop, int frame)
{
    showCounters(run, frame);
    loop.runFrame();
}

void BM_HudCountersFrame(benchmark::State& state)
{
    StressStage stage;
    // One far row: the run never ends and nothing spawns.
    GameLayer* run = startLevelRun(stage, "skylark2-hud-counters", "100000,0,40,40,40,40,40\n");
    int frame = 0;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        showCounters(*run, ++frame);
        stage.loop->runFrame();
    }

    long allocated = 0;
    const int timed = frame;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        stressFrameWithCounters(*run, *stage.loop, ++frame);
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frame - timed);
    sk::Director::purge();
    std::filesystem::remove_all(stage.dir);
}

BENCHMARK(BM_HudCountersFrame)->Unit(benchmark::kMicrosecond)->Iterations(stressFrames(3000));

} // namespace
