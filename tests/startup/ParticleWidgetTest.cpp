// CustomParticleWidget read from a layout: the particle file relative to the layout's folder,
// the system one z-order above the widget, an empty widget without "PlistFile", and the
// widget letting go of its system with its children.
#include "tests/support/GameHarness.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "ui/startup/CustomParticleWidget.h"
#include "ui/startup/CustomParticleWidgetReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Writes a small layout to disk for each test and reads it through the real layout reader, so the
// widget is built the way a screen's layout builds it.
class ParticleWidgetTest : public testing::Test {
protected:
    ParticleWidgetTest()
    {
        sk::FileUtils& files = sk::FileUtils::shared();
        std::vector<std::string> roots = files.resourceRoots();
        // The data folder goes first, ahead of the normal roots, so the layout written by load()
        // is found there while the particle file it names can still come from the others.
        roots.insert(roots.begin(), harness.dataDir());
        files.setResourceRoots(std::move(roots));
        registerCustomParticleWidget();
    }
    // This body runs before the members are destroyed, so the reader is purged while the harness
    // is still alive.
    ~ParticleWidgetTest() override { sk::LayoutReader::purge(); }

    // A layout in the "particle/" folder holding one particle widget with `options`.
    CustomParticleWidget* load(const std::string& options)
    {
        // `options` is pasted in after the position, so it must be empty or begin with a comma.
        std::filesystem::create_directories(harness.dataDir() + "/particle");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the reader opens it.
        std::ofstream(harness.dataDir() + "/particle/RingUi.json")
            << R"({"root": {"type": "Panel", "name": "root", "size": [640, 960], "children": [)"
            << R"({"type": "CustomParticleWidget", "name": "ring", "position": [320, 480])" << options
            << "}]}}";
        root_ = sk::LayoutReader::shared().widgetFromJsonFile("particle/RingUi.json");
        if (!root_) return nullptr;
        harness.show(root_);
        // The pointer is borrowed: root_ keeps the widget alive until the next load() or the end
        // of the test.
        return dynamic_cast<CustomParticleWidget*>(root_->seekWidgetByName("ring"));
    }

    GameHarness harness;
    // Declared after the harness, so it is released first.
    sk::RefPtr<sk::Widget> root_;
};

TEST_F(ParticleWidgetTest, TheLayoutsPlistFileIsReadFromTheLayoutsFolderAndPlays)
{
    CustomParticleWidget* ring = load(R"(, "PlistFile": "coin.plist")");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getParticlePlist(), "particle/coin.plist");
    sk::ParticleSystem* system = ring->getParticleSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getParent(), ring);
    EXPECT_EQ(system->getZOrder(), ring->getZOrder() + 1);
    harness.runFrames(10);
    EXPECT_GT(system->getParticleCount(), 0u);

    ring->setParticlePosition({ 12, -30 });
    EXPECT_EQ(system->getPosition(), sk::Vec2(12, -30));
    EXPECT_EQ(ring->getParticlePosition(), sk::Vec2(12, -30));
}

TEST_F(ParticleWidgetTest, WithoutAPlistFileTheWidgetStaysEmpty)
{
    CustomParticleWidget* ring = load("");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getParticlePlist(), "");
    harness.runFrames(10);
    // The widget has a system object even without a file; it just holds no particles.
    EXPECT_EQ(ring->getParticleSystem()->getParticleCount(), 0u);
}

TEST_F(ParticleWidgetTest, RemovingTheChildrenDropsTheSystem)
{
    CustomParticleWidget* ring = load(R"(, "PlistFile": "coin.plist")");
    ASSERT_NE(ring, nullptr);
    // This extra reference keeps the system alive after the widget drops it, so its count can be
    // read below.
    const sk::RefPtr<sk::ParticleSystem> system(ring->getParticleSystem());
    ring->removeAllChildren();
    EXPECT_EQ(ring->getParticleSystem(), nullptr);
    EXPECT_EQ(system->referenceCount(), 1) << "held by the test alone";
    // With the system gone, both setters must cope with having none, and the path must still be
    // remembered.
    ring->setParticlePlist("particle/coin.plist");
    ring->setParticlePosition({ 1, 1 });
    EXPECT_EQ(ring->getParticlePlist(), "particle/coin.plist");
}

} // namespace
