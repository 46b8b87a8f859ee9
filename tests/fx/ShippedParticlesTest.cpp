#include "engine/fx/ParticleSystem.h"
#include "engine/io/FileUtils.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The effects the level run, its dialogs and the boss battles play. Each is a burst
// that must end by itself, so a self-removing effect never lingers.
TEST(ShippedParticles, EveryEffectLoadsHasItsTextureAndEndsWithinThreeSeconds)
{
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    GameHarness harness;
    sk::FileUtils::shared().setResourceRoots({ std::string(source) + "/assets" });
    auto root = sk::Node::create();
    harness.show(root);
    for (const char* name : { "role1_shoot", "role2_shoot", "role3_shoot", "bomb", "bombRing", "ice", "coin",
             "end_line", "end_star", "fireworks" }) {
        SCOPED_TRACE(name);
        auto system = sk::ParticleSystem::create(std::string("particle/") + name + ".plist");
        ASSERT_TRUE(system);
        EXPECT_TRUE(sk::FileUtils::shared().isFileExist(system->getSettings().texture));
        EXPECT_GE(system->getDuration(), 0);
        system->setAutoRemoveOnFinish(true);
        system->setPosition(320, 480);
        root->addChild(system);
        harness.runFrames(2);
        EXPECT_GT(system->getParticleCount(), 0u);
        EXPECT_TRUE(harness.runUntil([&] { return system->getParent() == nullptr; }, 180));
    }
    EXPECT_TRUE(harness.logLines().empty());
    sk::FileUtils::purge();
}

} // namespace
