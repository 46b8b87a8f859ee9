// Clipping widgets clip what their children draw; clips nest and end where they pop.

#include "tests/render/PictureTest.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

#include <functional>
#include <string>

namespace {

// The container under test: 100 x 100 points at (200, 300), lower-left anchored.
constexpr sk::Rect kBox { 200, 300, 100, 100 };

class ClipTest : public PictureTest {
protected:
    explicit ClipTest(sk::Size frame = { 640, 960 })
        : PictureTest(frame)
    {
        writePng("white.png", 4, 4, [](int, int) { return kWhite; });
    }

    // A solid sprite covering `area` (design points, in its parent's space).
    static sk::RefPtr<sk::Sprite> block(const sk::Rect& area, sk::Color3B colour)
    {
        auto sprite = sk::Sprite::create("white.png");
        sprite->setAnchorPoint({ 0, 0 });
        sprite->setPosition(area.origin);
        sprite->setScale(area.size.width / 4, area.size.height / 4);
        sprite->setColor(colour);
        return sprite;
    }

    static sk::RefPtr<sk::Panel> panel(const sk::Rect& area, bool clipping)
    {
        auto p = sk::Panel::create();
        p->setPosition(area.origin);
        p->setContentSize(area.size);
        p->setClippingEnabled(clipping);
        return p;
    }

    // Whether the picture is drawn just inside each edge of `r` and what lies just outside it.
    void expectEdges(const sk::Rect& r, sk::Color4B inside, sk::Color4B outside)
    {
        const float x = r.getMidX();
        const float y = r.getMidY();
        struct Probe {
            const char* edge;
            sk::Vec2 in, out;
        };
        const Probe probes[] = {
            { "left", { r.getMinX() + 0.5f, y }, { r.getMinX() - 0.5f, y } },
            { "right", { r.getMaxX() - 0.5f, y }, { r.getMaxX() + 0.5f, y } },
            { "bottom", { x, r.getMinY() + 0.5f }, { x, r.getMinY() - 0.5f } },
            { "top", { x, r.getMaxY() - 0.5f }, { x, r.getMaxY() + 0.5f } },
        };
        for (const Probe& p : probes) {
            EXPECT_EQ(at(p.in), inside) << p.edge << " edge, inside";
            EXPECT_EQ(at(p.out), outside) << p.edge << " edge, outside";
        }
    }
};

struct Container {
    const char* name;
    // Makes the container at kBox with `child` inside it, in container space.
    std::function<sk::RefPtr<sk::Widget>(sk::Node* child)> make;
    bool clips;
};

const Container kContainers[] = {
    { "scroll view",
        [](sk::Node* child) {
            auto view = sk::ScrollView::create();
            view->setPosition(kBox.origin);
            view->setContentSize(kBox.size);
            view->setInnerContainerSize(kBox.size);
            view->addChild(child);
            return sk::RefPtr<sk::Widget>(view);
        },
        true },
    { "clipping panel",
        [](sk::Node* child) {
            auto p = sk::Panel::create();
            p->setPosition(kBox.origin);
            p->setContentSize(kBox.size);
            p->setClippingEnabled(true);
            p->addChild(child);
            return sk::RefPtr<sk::Widget>(p);
        },
        true },
    { "plain panel",
        [](sk::Node* child) {
            auto p = sk::Panel::create();
            p->setPosition(kBox.origin);
            p->setContentSize(kBox.size);
            p->addChild(child);
            return sk::RefPtr<sk::Widget>(p);
        },
        false },
};

// Run at the design size and at a frame whose mapping scales and shifts the design
// area, so the clip must go through the same transform as the draws.
class ClipFrames : public ClipTest, public ::testing::WithParamInterface<sk::Size> {
protected:
    ClipFrames()
        : ClipTest(GetParam())
    {
    }
};

TEST_P(ClipFrames, ContainersClipTheirChildrenToTheirRectangleOnlyWhenClipping)
{
    for (const Container& container : kContainers) {
        SCOPED_TRACE(container.name);
        // Reaches 60 points past every side of the container.
        const auto child = block({ -60, -60, 220, 220 }, { 255, 0, 0 });
        drawAlone(container.make(child));
        expectEdges(kBox, kRed, container.clips ? kBlack : kRed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ClipFrames, ::testing::Values(sk::Size { 640, 960 }, sk::Size { 720, 1280 }), [](const auto& info) {
        return std::to_string(static_cast<int>(info.param.width)) + "x"
            + std::to_string(static_cast<int>(info.param.height));
    });

TEST_F(ClipTest, NestedClipsIntersectAndPoppingRestoresTheOuterClip)
{
    // Outer: kBox. Inner: overlaps the outer's upper right quarter and reaches beyond it.
    const auto outer = panel(kBox, true);
    const auto inner = panel({ 50, 50, 100, 100 }, true);
    inner->addChild(block({ -100, -100, 300, 300 }, { 255, 0, 0 }));
    outer->addChild(inner);
    // Nowhere inside the outer: its child draws nothing, and what follows is still clipped.
    const auto apart = panel({ 150, 0, 50, 50 }, true);
    apart->addChild(block({ -300, -300, 600, 600 }, { 0, 255, 0 }));
    outer->addChild(apart);
    // Drawn after both inner clips popped, reaching past the outer's lower left corner:
    // clipped to the outer alone.
    outer->addChild(block({ -50, -50, 100, 100 }, { 0, 0, 255 }));
    drawAlone(outer);

    expectEdges({ 250, 350, 50, 50 }, kRed, kBlack); // the intersection of outer and inner
    expectEdges({ 200, 300, 50, 50 }, kBlue, kBlack);
    // Inside the outer but outside every child's clip, and inside the apart panel.
    for (const sk::Vec2 point : { sk::Vec2 { 275, 325 }, sk::Vec2 { 225, 375 }, sk::Vec2 { 375, 325 } })
        EXPECT_EQ(at(point), kBlack) << point.x << ", " << point.y;
}

TEST_F(ClipTest, DrawsBeforeAndAfterAClipOfTheSameTextureAreNotClipped)
{
    // Three sprites of one texture in a row: only the middle one is inside the clip,
    // so none of them may share a batch with it.
    const auto layer = sk::Layer::create();
    layer->addChild(block({ 100, 320, 200, 60 }, { 0, 255, 0 }));
    const auto box = panel(kBox, true);
    box->addChild(block({ -20, 20, 140, 60 }, { 255, 0, 0 }));
    layer->addChild(box);
    layer->addChild(block({ 250, 340, 250, 20 }, { 0, 0, 255 }));
    drawAlone(layer);

    EXPECT_EQ(at({ 150, 330 }), kGreen);
    EXPECT_EQ(at({ 195, 370 }), kGreen); // under the clip's left edge, drawn before it
    EXPECT_EQ(at({ 205, 370 }), kRed);
    EXPECT_EQ(at({ 260, 370 }), kRed);
    EXPECT_EQ(at({ 305, 370 }), kBlack); // the clipped sprite's overhang
    EXPECT_EQ(at({ 260, 350 }), kBlue); // drawn over the clipped one
    EXPECT_EQ(at({ 450, 350 }), kBlue);
}

TEST_F(ClipTest, EveryFrameStartsUnclipped)
{
    // Pushing without popping, as a failed draw could, leaves nothing behind.
    renderer.beginFrame();
    renderer.pushClip({ 0, 0, 10, 10 }, sk::AffineTransform::identity());
    renderer.endFrame();
    drawAlone(block({ 100, 100, 100, 100 }, { 255, 0, 0 }));
    EXPECT_EQ(renderer.getClip(), nullptr);
    EXPECT_EQ(at({ 150, 150 }), kRed);
}

} // namespace
