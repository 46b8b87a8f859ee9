/*
 * Runs the test harness through one whole life: its data directory, node lookup, captured log and
 * audio, frame counting and clean-up. The frame counts build on one another, so a step added in
 * the middle changes the later totals.
 */
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <thread>

namespace {

TEST(GameHarness, CapturesLogAndAudioFindsNodesRunsUntilAndCleansUp)
{
    // Declared outside the block so the path can still be checked after the harness is destroyed.
    std::string dataDir;
    {
        GameHarness harness({ 720, 1280 });
        dataDir = harness.dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(dataDir));
        EXPECT_EQ(sk::FileUtils::shared().getWritablePath(), dataDir + "/");
        EXPECT_EQ(harness.director().getFrameSize(), (sk::Size { 720, 1280 }));

        auto root = sk::Node::create();
        auto child = sk::Node::create();
        root->addChild(child, 0, 11001);
        harness.show(root);
        EXPECT_EQ(harness.findByTag(11001), child.get());
        EXPECT_EQ(harness.findByTag(12345), nullptr);

        child->runAction(sk::Sequence::create({ sk::DelayTime::create(0.5f), sk::CallFunc::create([] {
                                                   sk::log("response code: %d", 200);
                                                   sk::AudioEngine::shared().playEffect("music/click.mp3");
                                               }) }));
        // Joining before any frame runs puts the worker's line ahead of the one the action logs.
        std::thread([] { sk::logTagged("worker", "from a worker"); }).join();
        EXPECT_TRUE(harness.runUntil([&] { return harness.logContains("response code: 200"); }));
        // The 0.5 s delay takes 30 frames at 60 a second.
        EXPECT_EQ(harness.framesRun(), 30u);
        EXPECT_EQ(harness.logLines(), (std::vector<std::string> { "from a worker", "response code: 200" }));
        EXPECT_EQ(harness.audio().events(),
            (std::vector<sk::AudioEvent> { { sk::AudioEvent::Kind::PlayEffect, "music/click.mp3" } }));
        // The condition is never met, so this gives up after 5 frames; with the next half second
        // the count is 30 + 5 + 30 = 65.
        EXPECT_FALSE(harness.runUntil([] { return false; }, 5));
        harness.runSeconds(0.5f);
        EXPECT_EQ(harness.framesRun(), 65u);
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir));
}

} // namespace
