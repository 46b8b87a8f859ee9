// A particle system drawn offscreen with the shipped dot texture.

#include "engine/fx/ParticleSystem.h"
#include "engine/io/FileUtils.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Connects the harness to an offscreen renderer, so a test can run frames and read back single
// pixels.
class ParticleDraw : public testing::Test {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("SKYLARK_SOURCE_DIR");
        // The texture comes from the source tree, so these tests need the variable set and fail
        // here otherwise.
        ASSERT_NE(source, nullptr);
        sk::FileUtils::shared().setResourceRoots({ std::string(source) + "/assets" });
        harness.setRenderer(&renderer);
    }
    void TearDown() override
    {
        // The renderer is declared after the harness and therefore destroyed first; detaching it
        // here keeps the harness from pointing at a dead object. The purges drop shared textures
        // and resource roots before the next test.
        harness.setRenderer(nullptr);
        sk::TextureCache::purge();
        sk::FileUtils::purge();
    }

    // Takes a point in design coordinates and returns the colour of the frame pixel containing it.
    sk::Color4B at(sk::Vec2 point)
    {
        const sk::Vec2 pixel = harness.director().getDesignToFrameTransform().apply(point);
        return renderer.pixelAt(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
    }

    GameHarness harness;
    sk::OffscreenRenderer renderer { { 640, 960 } };
};

TEST_F(ParticleDraw, ShowsTintedQuadsAtTheParticlesBlendedAsAsked)
{
    struct Case {
        const char* name;
        bool additive;
        sk::Color4B centre;
    };
    // Opaque red over blue leaves red; red added to blue gives magenta.
    const Case cases[] = {
        { "alpha blending covers the blue", false, { 255, 0, 0, 255 } },
        { "additive blending adds to the blue", true, { 255, 0, 255, 255 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto background = sk::LayerColor::create({ 0, 0, 255, 255 });
        sk::ParticleSettings s;
        s.texture = "particle/dot.png";
        // One red quad of 64 points, unchanged over its life, reaches 32 points from its centre.
        // The probes 40 above and 100 to the right must therefore show plain background.
        s.maxParticles = 1;
        s.emissionRate = 60;
        s.life = 10;
        s.startSize = s.endSize = 64;
        s.startColor = s.endColor = { 1, 0, 0, 1 };
        s.blendAdditive = c.additive;
        auto system = sk::ParticleSystem::create(s);
        system->setPosition(200, 300);
        background->addChild(system);
        harness.show(background);
        harness.runFrames(2);
        ASSERT_EQ(system->getParticleCount(), 1u);
        const sk::Color4B centre = at({ 200, 300 });
        EXPECT_NEAR(centre.r, c.centre.r, 12);
        EXPECT_NEAR(centre.g, c.centre.g, 12);
        EXPECT_NEAR(centre.b, c.centre.b, 12);
        EXPECT_EQ(at({ 200, 340 }), (sk::Color4B { 0, 0, 255, 255 })) << "outside the 64-point quad";
        EXPECT_EQ(at({ 300, 300 }), (sk::Color4B { 0, 0, 255, 255 }));
    }
}

} // namespace
