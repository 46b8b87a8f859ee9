// Labels lay out their text at the draw that follows a change: the frame shows the
// new text, placed by its anchor with the new size.

#include "tests/render/PictureTest.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace {

constexpr sk::Vec2 kCentre { 320, 480 };

// The frame columns between which ink (anything but black) lies in the label's band.
struct InkSpan {
    int left = 1 << 30;
    int right = -1;
    int width() const { return right - left + 1; }
    float middle() const { return static_cast<float>(left + right + 1) / 2; }
};

class LabelDraw : public PictureTest {
protected:
    LabelDraw()
    {
        const char* source = std::getenv("SKYLARK_SOURCE_DIR");
        sk::FileUtils::shared().setResourceRoots(
            { harness.dataDir(), std::string(source ? source : ".") + "/assets/" });
    }

    InkSpan ink()
    {
        InkSpan span;
        for (int y = 400; y < 560; ++y) {
            for (int x = 0; x < 640; ++x) {
                const sk::Color4B c = renderer.pixelAt(x, y);
                if (c.r + c.g + c.b < 60) continue;
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
        }
        return span;
    }
};

TEST_F(LabelDraw, DrawAfterAChangeShowsTheNewTextAtItsAnchor)
{
    const auto bitmap = sk::LabelBMFont::create("1", "font/white_48.fnt");
    const auto vector = sk::LabelTTF::create("1", "arial", 40);
    ASSERT_TRUE(bitmap);
    const std::pair<sk::Node*, std::function<void()>> cases[] = {
        { bitmap.get(), [&] { bitmap->setString("1111111"); } },
        { vector.get(), [&] { vector->setString("1111111"); } },
    };
    for (const auto& [label, change] : cases) {
        SCOPED_TRACE(label == bitmap.get() ? "bitmap font" : "vector font");
        const auto layer = sk::Layer::create();
        label->setPosition(kCentre);
        layer->addChild(label);
        drawAlone(layer);
        const InkSpan one = ink();
        ASSERT_GT(one.width(), 0);

        // Nothing reads the label between the change and the frame.
        change();
        harness.runFrames(1);
        const InkSpan seven = ink();
        EXPECT_GT(seven.width(), 4 * one.width());
        EXPECT_NEAR(seven.middle(), kCentre.x, 8);
    }
}

} // namespace
