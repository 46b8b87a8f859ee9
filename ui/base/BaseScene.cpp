#include "ui/base/BaseScene.h"

#include "engine/loop/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr sk::Size kScreenArea { 640, 960 };
// Narrower gaps are rounding left over from the design scale, not space to fill.
constexpr float kMinGap = 0.01f;

struct BarPlace {
    sk::Vec2 anchor;
    sk::Vec2 position;
};

// Bars only ever grow to fill their gap; a larger picture is cut off by the screen edge.
float growOnly(float scale)
{
    return scale > 1 ? scale : 1;
}

// Two bars of one picture; `scaleFor` gives their scale from the picture's size.
template <class ScaleFor>
void addBars(sk::Node& scene, const char* file, const BarPlace (&places)[2], ScaleFor scaleFor)
{
    for (const BarPlace& place : places) {
        const sk::RefPtr<sk::Sprite> bar = sk::Sprite::create(file);
        if (!bar) continue;
        const sk::Vec2 scale = scaleFor(bar->getContentSize());
        bar->setScale(scale.x, scale.y);
        bar->setAnchorPoint(place.anchor);
        bar->setPosition(place.position);
        scene.addChild(bar, BaseScene::kFillerBarZOrder);
    }
}

} // namespace

sk::RefPtr<BaseScene> BaseScene::create(bool lightBars)
{
    return sk::createWithInit<BaseScene>(lightBars);
}

bool BaseScene::init(bool lightBars)
{
    if (!sk::Scene::init()) return false;
    lightBars_ = lightBars;
    const sk::Director& director = sk::Director::shared();
    const sk::Size visible = director.getVisibleSize();
    const sk::Vec2 origin = director.getVisibleOrigin();
    // The gaps between the centred area and the visible edges. Bars go only where
    // a gap shows: the scene's offset also holds the visible origin, which is no gap.
    const float gapX = (visible.width - kScreenArea.width) * 0.5f;
    const float gapY = (visible.height - kScreenArea.height) * 0.5f;
    setPosition(gapX + origin.x, gapY + origin.y);

    if (gapY > kMinGap) {
        const BarPlace aboveBelow[] = { { { 0, 0 }, { 0, kScreenArea.height } }, { { 0, 1 }, { 0, 0 } } };
        addBars(*this, lightBars ? "ui/bg_heng.jpg" : "ui/bg_heng_black.jpg", aboveBelow,
            [gapY](sk::Size picture) {
                const float s = growOnly(gapY / picture.height);
                return sk::Vec2(s, s);
            });
    }
    if (gapX > kMinGap) {
        const BarPlace leftRight[] = { { { 1, 0 }, { 0, 0 } }, { { 0, 0 }, { kScreenArea.width, 0 } } };
        addBars(*this, lightBars ? "ui/bg_shu.jpg" : "ui/bg_shu_black.jpg", leftRight,
            [gapX, visible](sk::Size picture) {
                return sk::Vec2(growOnly(gapX / picture.width), growOnly(visible.height / picture.height));
            });
    }
    return true;
}
