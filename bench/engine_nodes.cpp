// Logic time per frame of a busy scene: 1000 nodes, each running a repeating
// move-and-turn sequence, plus one every-frame step per 100 nodes.
#include "engine/actions/Actions.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DirectorUpdateWithRunningActions(benchmark::State& state)
{
    // Start from a purged director, so nothing left by an earlier benchmark in the same process is
    // timed here.
    sk::Director::purge();
    sk::Director& director = sk::Director::shared();
    const auto scene = sk::Scene::create();
    director.runWithScene(scene);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const auto node = sk::Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 960));
        // The two moves cancel out (+30, -20, then -30, +20), so nodes don't drift however long
        // the run lasts. The first move takes 0.5 to 1.1 s depending on i % 7, which keeps the
        // sequences from all changing step in the same frame.
        node->runAction(sk::RepeatForever::create(sk::Sequence::create({
            sk::MoveBy::create(0.5f + (i % 7) * 0.1f, { 30, -20 }),
            sk::RotateBy::create(0.3f, 90),
            sk::MoveBy::create(0.5f, { -30, 20 }),
        })));
        // Captures a raw pointer: a RefPtr held by the node's own callback would keep the node
        // alive.
        if (i % 100 == 0) node->schedule([node = node.get()](float dt) { node->setScale(1 + dt); }, "pulse");
        scene->addChild(node);
    }
    for (auto _ : state)
        director.update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    sk::Director::purge();
}

BENCHMARK(BM_DirectorUpdateWithRunningActions)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
