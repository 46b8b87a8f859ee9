// The engine view's touch and key entries called from Java in a real JVM: surface pixels reach
// the game's touch handlers as design points, the back key reaches the running layers.
#include "tests/jni/LaunchedAppTest.h"

#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sk::TouchPhase;
using sk::Vec2;

// A copy of the touch's values at the moment of the callback, so later changes to the engine's
// touch object cannot alter what was recorded.
struct TouchSeen {
    TouchPhase phase;
    int id;
    Vec2 at;
};

// Claims every touch ahead of the game's own handlers and keeps what it saw.
class TouchLog : public sk::TouchDelegate {
public:
    bool onTouchBegan(sk::Touch* touch) override
    {
        keep(TouchPhase::Began, touch);
        return true;
    }
    void onTouchMoved(sk::Touch* touch) override { keep(TouchPhase::Moved, touch); }
    void onTouchEnded(sk::Touch* touch) override { keep(TouchPhase::Ended, touch); }
    void onTouchCancelled(sk::Touch* touch) override { keep(TouchPhase::Cancelled, touch); }

    // Hands over the record and leaves it empty, so each take covers just the touches since the
    // one before.
    std::vector<TouchSeen> take() { return std::exchange(seen_, {}); }

private:
    void keep(TouchPhase phase, sk::Touch* touch)
    {
        seen_.push_back({ phase, touch->getID(), touch->getLocation() });
    }

    std::vector<TouchSeen> seen_;
};

class BackKeyLayer : public sk::Layer {
public:
    void keyBackClicked() override { ++backKeys; }
    int backKeys = 0;
};

void expectTouches(const std::vector<TouchSeen>& seen, const std::vector<TouchSeen>& expected)
{
    // Stops this helper on a length mismatch, before the loop could index past the shorter list;
    // the calling test itself goes on.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("touch " + std::to_string(i));
        EXPECT_EQ(seen[i].phase, expected[i].phase);
        EXPECT_EQ(seen[i].id, expected[i].id);
        EXPECT_NEAR(seen[i].at.x, expected[i].at.x, 0.01f);
        EXPECT_NEAR(seen[i].at.y, expected[i].at.y, 0.01f);
    }
}

class ViewInputJni : public LaunchedAppTest {
protected:
    void SetUp() override
    {
        LaunchedAppTest::SetUp();
        // This is the launching surface, so its 720 x 1280 becomes the frame that all expected
        // design points are worked out from.
        surfaceCreated(720, 1280);
        // The smallest int as priority is what puts the log before the game's handlers.
        sk::Director::shared().getTouchDispatcher().addTargetedDelegate(
            &touches_, std::numeric_limits<int>::min(), true);
    }

    void TearDown() override
    {
        // The dispatcher was given a pointer to a member of this fixture, so it is taken back
        // before the app and the fixture go.
        sk::Director::shared().getTouchDispatcher().removeDelegate(&touches_);
        LaunchedAppTest::TearDown();
    }

    // Posted input reaches the handlers at the start of a frame.
    static void runFrame()
    {
        sk::Director& director = sk::Director::shared();
        // Advances by one normal frame interval, enough to deliver the queued input without a
        // display.
        director.update(static_cast<float>(director.getAnimationInterval()));
    }

    void pointerDown(int id, Vec2 pixel) { call(view_, "onPointerDown", "(IFF)V", id, pixel.x, pixel.y); }
    void pointerUp(int id, Vec2 pixel) { call(view_, "onPointerUp", "(IFF)V", id, pixel.x, pixel.y); }
    // Null for an absent array.
    void pointers(const char* method, const std::optional<std::vector<int>>& ids,
        const std::optional<std::vector<float>>& xs, const std::optional<std::vector<float>>& ys)
    {
        JNIEnv* env = testJniEnv();
        // A missing vector becomes a Java null, while an empty one becomes an array of length 0;
        // the move cases test the two separately.
        jintArray idArray = ids ? env->NewIntArray(jsize(ids->size())) : nullptr;
        if (idArray) env->SetIntArrayRegion(idArray, 0, jsize(ids->size()), ids->data());
        jfloatArray xArray = floats(xs);
        jfloatArray yArray = floats(ys);
        call(view_, method, "([I[F[F)V", idArray, xArray, yArray);
        // The test thread stays in native code, so the array references would pile up unless freed
        // here.
        for (jobject array : { jobject(idArray), jobject(xArray), jobject(yArray) })
            if (array) env->DeleteLocalRef(array);
    }

    TouchLog touches_;

private:
    static jfloatArray floats(const std::optional<std::vector<float>>& values)
    {
        if (!values) return nullptr;
        JNIEnv* env = testJniEnv();
        jfloatArray array = env->NewFloatArray(jsize(values->size()));
        env->SetFloatArrayRegion(array, 0, jsize(values->size()), values->data());
        return array;
    }
};

// A 720 x 1280 surface shows the 640-point-wide middle of a 758.5 x 1137.8 design area.
TEST_F(ViewInputJni, TapArrivesAtTheDesignPointOfItsPixels)
{
    // The scale is 1280 / 1137.78 = 1.125 pixels a point. 360 / 1.125 = 320, plus the 59.26 points
    // cut off at the left, gives x 379.26. Design y grows upwards, so it is 1137.78 - 640 / 1.125
    // = 568.89.
    pointerDown(3, { 360, 640 });
    pointerUp(3, { 0, 1280 });
    runFrame();
    expectTouches(touches_.take(),
        { { TouchPhase::Began, 3, { 379.26f, 568.89f } }, { TouchPhase::Ended, 3, { 59.26f, 0 } } });
}

// A later, landscape surface shows the portrait frame between bars: its middle is still the
// frame's middle, and its top of the picture the frame's top.
TEST_F(ViewInputJni, ALaterSurfaceOfAnotherShapeMapsTouchesThroughItsFit)
{
    // The 720 x 1280 frame fits into the new height at 720 / 1280 = 0.5625, so it is 405 pixels
    // wide with bars of 437.5 on either side. Pixel (640, 360) becomes (202.5 / 0.5625, 360 /
    // 0.5625) = (360, 640) in the frame, the same point as in the tap test.
    surfaceCreated(1280, 720);
    pointerDown(4, { 640, 360 });
    pointerUp(4, { 640, 0 });
    runFrame();
    expectTouches(touches_.take(),
        { { TouchPhase::Began, 4, { 379.26f, 568.89f } }, { TouchPhase::Ended, 4, { 379.26f, 1137.78f } } });
}

TEST_F(ViewInputJni, CancelEndsEveryFingerItNames)
{
    pointerDown(1, { 0, 0 });
    pointerDown(2, { 720, 0 });
    // The fingers went down in the top corners and are cancelled in the opposite bottom ones,
    // which shows that the positions come from the arrays and not from the last known place. 720 /
    // 1.125 + 59.26 = 699.26 is the right edge.
    pointers("onPointersCancel", std::vector { 1, 2 }, std::vector { 720.0f, 0.0f },
        std::vector { 1280.0f, 1280.0f });
    runFrame();
    expectTouches(touches_.take(),
        { { TouchPhase::Began, 1, { 59.26f, 1137.78f } }, { TouchPhase::Began, 2, { 699.26f, 1137.78f } },
            { TouchPhase::Cancelled, 1, { 699.26f, 0 } }, { TouchPhase::Cancelled, 2, { 59.26f, 0 } } });
}

// One move event of several fingers: which fingers move where.
struct MoveCase {
    std::string name;
    std::optional<std::vector<int>> ids;
    std::optional<std::vector<float>> xs;
    std::optional<std::vector<float>> ys;
    std::vector<int> moved; // ids that move, each to its own index's pixel
};

// GoogleTest finds this by argument lookup, so it must stay in MoveCase's namespace; failures then
// show the case's name instead of raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ViewMoveJni : public ViewInputJni, public testing::WithParamInterface<MoveCase> { };

TEST_P(ViewMoveJni, MovesEachFingerTheArraysShare)
{
    const MoveCase& c = GetParam();
    constexpr int kFingers = 20;
    // Puts ids 1 to 20 down so that every id named by a case belongs to a finger on the surface,
    // then drops the Began records.
    for (int id = 1; id <= kFingers; ++id)
        pointerDown(id, { 0, 0 });
    runFrame();
    touches_.take();

    pointers("onPointersMove", c.ids, c.xs, c.ys);
    runFrame();
    std::vector<TouchSeen> expected;
    const sk::Director& director = sk::Director::shared();
    for (size_t i = 0; i < c.moved.size(); ++i) {
        // Position i belongs to the i-th id, not to the finger's number: with ids { 2 } and two
        // positions, finger 2 moves to (100, 200). When nothing moves, the loop does not run and
        // the absent arrays are not read.
        const Vec2 pixel { (*c.xs)[i], (*c.ys)[i] };
        // The surface has the size of the frame here, so its pixels can go straight into the
        // director's conversion.
        expected.push_back({ TouchPhase::Moved, c.moved[i], director.convertFrameToDesign(pixel) });
    }
    expectTouches(touches_.take(), expected);
}

std::vector<int> fingersUpTo(int last)
{
    std::vector<int> ids;
    for (int id = 1; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// Steps of 10 give every finger its own pixel, so a swapped or repeated index would show:
// pixelsFrom(5, 20) runs from 5 to 195.
std::vector<float> pixelsFrom(float first, int count)
{
    std::vector<float> pixels;
    for (int i = 0; i < count; ++i)
        pixels.push_back(first + 10.0f * float(i));
    return pixels;
}

// The number of fingers moved is the length of the shortest array: two ids with one x move finger
// 1 alone. A null array counts as empty, and 20 fingers must all arrive from one event.
INSTANTIATE_TEST_SUITE_P(Arrays, ViewMoveJni,
    testing::Values(MoveCase { "TwoFingers", std::vector { 1, 2 }, std::vector { 100.0f, 600.0f },
                        std::vector { 200.0f, 1000.0f }, { 1, 2 } },
        MoveCase { "FewerXsThanIds", std::vector { 1, 2 }, std::vector { 100.0f },
            std::vector { 200.0f, 1000.0f }, { 1 } },
        MoveCase { "FewerIdsThanPositions", std::vector { 2 }, std::vector { 100.0f, 600.0f },
            std::vector { 200.0f, 1000.0f }, { 2 } },
        MoveCase { "MoreFingersThanOneRead", fingersUpTo(20), pixelsFrom(5, 20), pixelsFrom(50, 20),
            fingersUpTo(20) },
        MoveCase { "Empty", std::vector<int> {}, std::vector<float> {}, std::vector<float> {}, {} },
        MoveCase { "NullIds", std::nullopt, std::vector { 100.0f }, std::vector { 200.0f }, {} },
        MoveCase { "NullXs", std::vector { 1 }, std::nullopt, std::vector { 200.0f }, {} },
        MoveCase { "NullYs", std::vector { 1 }, std::vector { 100.0f }, std::nullopt, {} }),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(ViewInputJni, BackKeyReachesTheRunningLayerAndOtherKeysStayWithTheView)
{
    auto layer = sk::createWithInit<BackKeyLayer>();
    // The layer has to ask for keys; being in the running scene is not enough to compare against.
    layer->setKeypadEnabled(true);
    sk::Director::shared().getRunningScene()->addChild(layer.get());

    // True tells Java the key was taken; the layer hears of it only in the next frame, as with
    // touches.
    EXPECT_TRUE(callBoolean(view_, "onKeyDown", "(I)Z", 4)); // KEYCODE_BACK
    runFrame();
    EXPECT_EQ(layer->backKeys, 1);

    for (int keyCode : { 82, 24, 0 }) { // KEYCODE_MENU, KEYCODE_VOLUME_UP, KEYCODE_UNKNOWN
        // False leaves the key to the view's own handling, such as changing the volume.
        EXPECT_FALSE(callBoolean(view_, "onKeyDown", "(I)Z", keyCode)) << keyCode;
    }
    // A key queued by mistake would be delivered in this frame, so the count is checked after it.
    runFrame();
    EXPECT_EQ(layer->backKeys, 1);
}

} // namespace
