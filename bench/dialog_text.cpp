// Opening message dialogs over a level run: each timed frame builds one dialog from
// its layout, alternating the two-line variant (bitmap-font lines fitted into the
// text box) and the one-text variant (a vector-font text whose font shrinks until
// it fits), then runs the frame. Reports the time per frame.
#include "bench/StressStage.h"
#include "engine/loop/Director.h"
#include "ui/dialogs/MessageDialogs.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr const char* kFirstLine = "No network connection.";
constexpr const char* kSecondLine = "Connect to the internet and try again.";
constexpr const char* kLongText = "The new map is downloading. Please wait a moment. The levels of the "
                                  "second map open once the download is complete and unpacked. "
                                  "Keep the game open until then.";

// One timed frame: a dialog built (and let go), then the frame. The name starts with
// stressFrame so tools/bench-check.sh counts it.
[[gnu::noinline]] void stressFrameOpeningDialog(BaseLayer* owner, sk::FrameLoop& loop, bool twoLines)
{
    if (twoLines) {
        benchmark::DoNotOptimize(Normal2BtnsDialogLayer::create(owner, kFirstLine, kSecondLine, {}, {}));
    } else {
        benchmark::DoNotOptimize(Normal2BtnTTFDialogLayer::create(owner, kLongText, {}, {}));
    }
    loop.runFrame();
}

void BM_DialogTextFrame(benchmark::State& state)
{
    StressStage stage;
    // One far row: the run never ends and nothing spawns.
    GameLayer* run = startLevelRun(stage, "skylark2-dialog-text", "100000,0,40,40,40,40,40\n");
    long frames = 0;
    for (auto _ : state)
        stressFrameOpeningDialog(run, *stage.loop, frames++ % 2 == 0);
    sk::Director::purge();
    std::filesystem::remove_all(stage.dir);
}

BENCHMARK(BM_DialogTextFrame)->Unit(benchmark::kMicrosecond)->Iterations(stressFrames(600));

} // namespace
