// A sprite batch draws the same picture as loose sprites, in one geometry batch.

#include "tests/render/PictureTest.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

namespace {

// A 16 x 16 sheet of four 8 x 8 colour squares.
class Batch : public PictureTest {
protected:
    Batch()
    {
        writePng("sheet.png", 16, 16, [](int x, int y) {
            static constexpr sk::Color4B quarters[] = { kRed, kGreen, kBlue, kWhite };
            // The quarter is row times two plus column: pixel (9, 3) gives 0 * 2 + 1, green, and
            // pixel (3, 9) gives 1 * 2 + 0, blue.
            return quarters[(y / 8) * 2 + x / 8];
        });
    }

    // Twelve overlapping, turned and tinted sprites from the sheet's quarters.
    void populate(sk::Node& parent)
    {
        sk::Texture2D* texture = sk::TextureCache::shared().addImage("sheet.png");
        for (int i = 0; i < 12; ++i) {
            // The column alternates with each sprite and the row with each pair, so the four
            // quarters repeat every four sprites: i = 6 gives column 0 and row 1, the rectangle at
            // (0, 8).
            const auto frame = sk::SpriteFrame::createWithTexture(
                texture, sk::Rect(static_cast<float>(i % 2) * 8, static_cast<float>(i / 2 % 2) * 8, 8, 8));
            const auto sprite = sk::Sprite::createWithSpriteFrame(frame);
            sprite->setPosition(100 + 15.0f * i, 200 + 7.0f * (i % 3));
            // The squares become 24 wide but stand only 15 apart, so neighbours overlap and a
            // wrong drawing order changes the picture.
            sprite->setScale(3);
            sprite->setRotation(10.0f * i);
            if (i % 4 == 3) sprite->setColor({ 200, 100, 50 });
            // The orders run from 0 to 4 and repeat, so sprites 0, 5 and 10 share one. The drawing
            // order therefore differs from the order of adding, and the batch has to sort its
            // children as a plain layer does.
            parent.addChild(sprite, i % 5);
        }
    }

    std::vector<uint8_t> framePixels() const
    {
        SDL_Surface* s = renderer.getSurface();
        const auto* bytes = static_cast<const uint8_t*>(s->pixels);
        // The pixels are copied because the next draw changes the surface. A row takes pitch
        // bytes, which can be more than its visible pixels need.
        return { bytes, bytes + static_cast<size_t>(s->pitch) * s->h };
    }
};

TEST_F(Batch, DrawsTheSamePictureAsLooseSpritesInOneBatch)
{
    const auto loose = sk::Layer::create();
    populate(*loose);
    drawAlone(loose);
    const std::vector<uint8_t> expected = framePixels();

    const auto layer = sk::Layer::create();
    const auto batch = sk::SpriteBatchNode::create("sheet.png", 12);
    ASSERT_TRUE(batch);
    batch->getTexture()->setAliasTexParameters();
    populate(*batch);
    layer->addChild(batch);
    drawAlone(layer);
    EXPECT_EQ(batch->getChildrenCount(), 12u);
    // The loose sprites were drawn by the same renderer before, so the count must cover the last
    // frame only.
    EXPECT_EQ(renderer.getStats().batches, 1u);
    EXPECT_TRUE(framePixels() == expected);
}

TEST_F(Batch, RefusesChildrenOfAnotherTexture)
{
    writePng("other.png", 4, 4, [](int, int) { return kWhite; });
    const auto batch = sk::SpriteBatchNode::create("sheet.png");
    ASSERT_TRUE(batch);
    batch->addChild(sk::Sprite::create("other.png"));
    batch->addChild(sk::Node::create(), 0, 7);
    batch->addChild(sk::Sprite::create("sheet.png"));
    // Two of the three children are refused: the sprite with another texture and the plain node,
    // which has no texture at all.
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_TRUE(harness.logContains("SpriteBatchNode: child is not a sprite of"));
    // An image that cannot be loaded gives a null batch, not an empty one.
    EXPECT_FALSE(sk::SpriteBatchNode::create("none.png"));
}

TEST_F(Batch, AnotherTextureBetweenSpritesSplitsTheBatch)
{
    writePng("other.png", 4, 4, [](int, int) { return kWhite; });
    const auto layer = sk::Layer::create();
    // The files form three runs: two of the sheet, two of the other image, one of the sheet. The
    // last sprite cannot join the first run without being drawn ahead of the two between them.
    for (const char* file : { "sheet.png", "sheet.png", "other.png", "other.png", "sheet.png" })
        layer->addChild(sk::Sprite::create(file));
    drawAlone(layer);
    EXPECT_EQ(renderer.getStats().batches, 3u);
}

} // namespace
