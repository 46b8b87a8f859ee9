// Which part of the picture a progress timer shows.

#include "tests/render/PictureTest.h"

#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"

#include <functional>
#include <vector>

namespace {

// A design point and whether the white picture, rather than the black background, must show there.
struct CoverProbe {
    sk::Vec2 point;
    bool shown;
};

// One timer setting with its probes; setUp runs on a freshly made timer just before it is drawn.
struct TimerCase {
    const char* name;
    std::function<void(sk::ProgressTimer&)> setUp;
    std::vector<CoverProbe> probes;
};

// A white 100 x 100 picture centred at (320, 480): 270..370 x 430..530.
class ProgressTimerDraw : public PictureTest {
protected:
    ProgressTimerDraw()
    {
        // Ten pixels a side; the test's scale of 10 makes it cover 100 points.
        writePng("white.png", 10, 10, [](int, int) { return kWhite; });
    }
};

TEST_F(ProgressTimerDraw, ShowsTheSweptOrGrownPart)
{
    const auto radial = [](float percentage, bool reverse = false) {
        // Captures by value, because the returned function runs after these parameters are gone.
        // No type is set, so the radial cases rely on the timer's default.
        return [=](sk::ProgressTimer& t) {
            t.setReverseDirection(reverse);
            t.setPercentage(percentage);
        };
    };
    // The midpoint is the fixed spot, as a fraction of the picture from its lower left, and the
    // rate picks the axis that grows. With midpoint x 0, rate (1, 0) and 30 percent, the bar
    // covers x 270..300 at full height: 285 shows and 310 does not. From the middle at 50 percent
    // it covers 295..345, leaving 280 and 360 dark.
    const auto bar = [](sk::Vec2 midpoint, sk::Vec2 rate, float percentage) {
        return [=](sk::ProgressTimer& t) {
            t.setType(sk::ProgressTimerType::Bar);
            t.setMidpoint(midpoint);
            t.setBarChangeRate(rate);
            t.setPercentage(percentage);
        };
    };
    // Radial probes follow the angle around (320, 480). Sixty percent sweeps 216 degrees: (315,
    // 440) lies at about 187 and shows, while (280, 470) lies at about 256 and stays dark.
    const std::vector<TimerCase> cases = {
        { "a quarter clockwise from twelve", radial(25),
            { { { 345, 505 }, true }, { { 295, 505 }, false }, { { 345, 455 }, false } } },
        { "a quarter counter-clockwise", radial(25, true),
            { { { 295, 505 }, true }, { { 345, 505 }, false }, { { 295, 455 }, false } } },
        { "sixty percent stops past six o'clock", radial(60),
            { { { 345, 455 }, true }, { { 315, 440 }, true }, { { 280, 470 }, false },
                { { 295, 505 }, false } } },
        { "nothing at zero", radial(0), { { { 320, 480 }, false }, { { 345, 505 }, false } } },
        { "everything at a hundred", radial(100), { { { 275, 525 }, true }, { { 365, 435 }, true } } },
        { "a bar growing from the left", bar({ 0, 0.5f }, { 1, 0 }, 30),
            { { { 285, 480 }, true }, { { 285, 525 }, true }, { { 310, 480 }, false } } },
        { "a bar growing up", bar({ 0.5f, 0 }, { 0, 1 }, 50),
            { { { 320, 455 }, true }, { { 275, 435 }, true }, { { 320, 505 }, false } } },
        { "a bar growing out of its middle", bar({ 0.5f, 0.5f }, { 1, 0 }, 50),
            { { { 320, 480 }, true }, { { 280, 480 }, false }, { { 360, 480 }, false } } },
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new layer and timer for each case, so no setting carries over to the next.
        const auto layer = sk::Layer::create();
        const auto timer = sk::ProgressTimer::create(sk::Sprite::create("white.png"));
        ASSERT_TRUE(timer);
        timer->setPosition(320, 480);
        timer->setScale(10);
        layer->addChild(timer);
        c.setUp(*timer);
        drawAlone(layer);
        for (const CoverProbe& p : c.probes) {
            EXPECT_TRUE(colorNear(at(p.point), p.shown ? kWhite : kBlack))
                << "at (" << p.point.x << ", " << p.point.y << ")";
        }
    }
}

TEST_F(ProgressTimerDraw, PercentageAndMidpointAreClamped)
{
    const auto timer = sk::ProgressTimer::create(sk::Sprite::create("white.png"));
    ASSERT_TRUE(timer);
    // The size is that of the picture, before any node scale.
    EXPECT_EQ(timer->getContentSize(), sk::Size(10, 10));
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
    // Each component is clamped to 0..1 by itself, so (2, -1) becomes (1, 0).
    timer->setMidpoint({ 2, -1 });
    EXPECT_EQ(timer->getMidpoint(), sk::Vec2(1, 0));
    // Without a sprite, create returns null instead of an empty timer.
    EXPECT_FALSE(sk::ProgressTimer::create(nullptr));
}

} // namespace
