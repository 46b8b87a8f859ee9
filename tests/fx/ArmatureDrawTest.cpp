// An armature drawn offscreen: its bones' pictures land where their poses put them.

#include "engine/fx/Armature.h"
#include "engine/render/OffscreenRenderer.h"
#include "tests/fx/ArmatureFixture.h"

#include <cmath>

namespace {

class ArmatureDraw : public ArmatureFixture {
protected:
    ArmatureDraw() { harness.setRenderer(&renderer); }
    ~ArmatureDraw() override { harness.setRenderer(nullptr); }

    bool litAt(sk::Vec2 point)
    {
        const sk::Vec2 pixel = harness.director().getDesignToFrameTransform().apply(point);
        return renderer.pixelAt(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)))
                   .r
            > 200;
    }

    sk::OffscreenRenderer renderer { { 640, 960 } };
};

TEST_F(ArmatureDraw, BonesDrawTheirDisplaysAtTheirPoses)
{
    ASSERT_TRUE(loadXml());
    auto hero = sk::Armature::create("hero");
    hero->setPosition(320, 480);
    root->addChild(hero);
    harness.runFrames(1);
    // At rest: the body 20 x 10 on the centre, the arm 10 x 30 at (20, 0).
    EXPECT_TRUE(litAt({ 320, 480 }));
    EXPECT_TRUE(litAt({ 340, 492 }));
    EXPECT_FALSE(litAt({ 320, 492 }));
    EXPECT_FALSE(litAt({ 352, 480 }));

    // From frame 30 of "wave" the arm shows the 8 x 8 hat, turned 90 degrees.
    hero->getAnimation()->play("wave");
    harness.runFrames(31);
    EXPECT_TRUE(litAt({ 340, 480 }));
    EXPECT_FALSE(litAt({ 340, 492 }));
}

} // namespace
