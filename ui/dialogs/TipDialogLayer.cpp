/*
 * Shows a guide step: a dark veil with one clear hole, an optional text, and actions that run when
 * the hole is touched. A caller creates the layer, sets the hole with one of the two area methods,
 * which also set the touch rectangle, and opens it with DoModal. Touches elsewhere are swallowed
 * without effect. DoModal and HideModal take the owner's back key and give it back.
 */
#include "ui/dialogs/TipDialogLayer.h"

#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kVeilWidth = 640;
constexpr int kVeilHeight = 960;
constexpr float kVeilOpacity = 0.7f;
constexpr float kTipFontSize = 50;
constexpr sk::Color4F kTransparent { 0, 0, 0, 0 };

} // namespace

sk::RefPtr<TipDialogLayer> TipDialogLayer::create(sk::Layer* owner, Action action)
{
    // Actions left empty are skipped on touch, so this guide reacts the same on both halves of its
    // hole.
    return sk::createWithInit<TipDialogLayer>(owner, std::move(action), Action {}, Action {});
}

sk::RefPtr<TipDialogLayer> TipDialogLayer::create(sk::Layer* owner, Action leftAction, Action rightAction)
{
    return sk::createWithInit<TipDialogLayer>(
        owner, Action {}, std::move(leftAction), std::move(rightAction));
}

bool TipDialogLayer::init(sk::Layer* owner, Action anyAction, Action leftAction, Action rightAction)
{
    if (!sk::Layer::init()) return false;
    owner_ = owner;
    anyAction_ = std::move(anyAction);
    leftAction_ = std::move(leftAction);
    rightAction_ = std::move(rightAction);

    holeShape_ = sk::DrawNode::create();
    // Replace writes the transparent colour over the veil. With ordinary blending an alpha of 0
    // would leave the veil as dark as before.
    holeShape_->setBlendMode(sk::BlendMode::Replace);
    sk::RefPtr<sk::RenderTexture> veil = sk::RenderTexture::create(kVeilWidth, kVeilHeight);
    if (!veil) return false;
    // The texture is placed by its centre, (320, 480), so it covers 0 to 640 by 0 to 960.
    veil->setPosition(kVeilWidth / 2.0f, kVeilHeight / 2.0f);
    addChild(veil);
    renderTexture_ = veil;

    sk::RefPtr<sk::LabelTTF> tip = sk::LabelTTF::create(
        "", "", kTipFontSize, { 450, 500 }, sk::TextHAlignment::Center, sk::TextVAlignment::Center);
    tip->setVisible(false);
    addChild(tip);
    tipLabel_ = tip;

    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeypadEnabled(false);
    return true;
}

void TipDialogLayer::setBlackBgWithSegmentTransparentArea(sk::Vec2 from, sk::Vec2 to, float halfWidth)
{
    holeShape_->clear();
    holeShape_->drawSegment(from, to, halfWidth, kTransparent);
    renderVeil();
    // The rectangle fits a horizontal segment with `from` on the left, widened by halfWidth on
    // every side. From (100, 300) to (300, 300) with 40, it starts at (60, 260) and measures 280
    // by 80.
    spotlight_
        = sk::Rect(from.x - halfWidth, from.y - halfWidth, (to.x - from.x) + 2 * halfWidth, 2 * halfWidth);
}

void TipDialogLayer::setBlackBgWithCircleTransparentArea(sk::Vec2 centre, float radius)
{
    holeShape_->clear();
    holeShape_->drawDot(centre, radius, kTransparent);
    renderVeil();
    // The touch area is the square around the circle: radius 50 at (200, 400) gives a 100 by 100
    // square from (150, 350).
    spotlight_ = sk::Rect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
}

void TipDialogLayer::renderVeil()
{
    // Clearing to the full veil first removes the hole of an earlier call.
    renderTexture_->clear(0, 0, 0, kVeilOpacity);
    renderTexture_->drawNode(*holeShape_);
}

void TipDialogLayer::setTipLabelContent(const std::string& text, sk::Vec2 position)
{
    tipLabel_->setString(text);
    tipLabel_->setPosition(position);
}

void TipDialogLayer::setTipLabelVisible()
{
    tipLabel_->setVisible(true);
}

void TipDialogLayer::DoModal()
{
    if (owner_) {
        // Remembered before it is switched off, so HideModal restores the owner's former state
        // instead of always enabling the key.
        ownerKeypadWasEnabled_ = owner_->isKeypadEnabled();
        owner_->setKeypadEnabled(false);
        owner_->addChild(this, kZOrder);
    } else if (sk::Scene* scene = sk::Director::shared().getRunningScene()) {
        scene->addChild(this, kZOrder);
    }
}

void TipDialogLayer::HideModal()
{
    if (owner_) owner_->setKeypadEnabled(ownerKeypadWasEnabled_);
    removeFromParent();
}

bool TipDialogLayer::onTouchBegan(sk::Touch* touch)
{
    sk::Vec2 point = touch->getLocation();
    // Subtracting the scene's position brings the touch into the scene's coordinates when the
    // scene is shifted.
    if (const sk::Scene* scene = sk::Director::shared().getRunningScene())
        point = point - scene->getPosition();
    if (!spotlight_.containsPoint(point)) return true;
    // Closed before the actions run, so an action that opens the next guide finds the owner's
    // back key already given back and takes it over in turn.
    HideModal();
    if (anyAction_) anyAction_();
    // The middle itself counts as right: in a rectangle from x 60 to 340 the middle is 200, so 199
    // runs the left action and 200 the right one.
    const Action& side = point.x < spotlight_.getMidX() ? leftAction_ : rightAction_;
    if (side) side();
    return true;
}
