/*
 * Adds the map's moving decorations by attaching actions to nodes, mostly endless ones. No state
 * is kept here: an action belongs to the node it runs on. If a picture or particle file cannot be
 * loaded, that decoration is skipped.
 */
#include "ui/maps/MapEffects.h"

#include "engine/actions/Actions.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace MapEffects {

namespace {

constexpr float kArrowX = 320;
constexpr float kArrowStartScale = 0.7f;
constexpr float kArrowBeat = 0.8f;

sk::RefPtr<sk::FiniteTimeAction> arrowBeat(float step, float scale, uint8_t opacity)
{
    return sk::Spawn::create({ sk::MoveBy::create(kArrowBeat, { 0, step }),
        sk::ScaleTo::create(kArrowBeat, scale), sk::FadeTo::create(kArrowBeat, opacity) });
}

// Puts the arrow with `tag` back at the start; it may be gone with its map.
sk::RefPtr<sk::FiniteTimeAction> resetArrow(sk::ScrollView& scrollView, int tag, float startY)
{
    // Looks the arrow up by tag on each round instead of holding a pointer to it, so the tag must
    // be the one given to arrow().
    return sk::CallFunc::create([&scrollView, tag, startY] {
        sk::Node* arrow = scrollView.getInnerContainer()->getChildByTag(tag);
        if (!arrow) return;
        arrow->setPosition(kArrowX, startY);
        arrow->setScale(kArrowStartScale);
        arrow->setOpacity(255);
    });
}

sk::RefPtr<sk::Sprite> arrow(
    const SwitchArrows& arrows, float y, float scale, int tag, sk::ScrollView& scrollView)
{
    sk::RefPtr<sk::Sprite> sprite = sk::Sprite::create("ui/switch.png");
    if (!sprite) return nullptr;
    sprite->setFlipY(arrows.flipped);
    sprite->setPosition(kArrowX, y);
    sprite->setScale(scale);
    scrollView.addChild(sprite, 2);
    sprite->setTag(tag);
    return sprite;
}

// The second move is the exact reverse of the first, so a repeated bob does not drift. With { 0,
// -25 } and 0.4 the node goes 25 down and 25 back up in 0.8 seconds.
sk::RefPtr<sk::ActionInterval> bob(sk::Vec2 first, float time)
{
    return sk::Sequence::create(
        { sk::EaseAction::create(sk::MoveBy::create(time, first), sk::Easing::SineOut),
            sk::EaseAction::create(sk::MoveBy::create(time, { -first.x, -first.y }), sk::Easing::SineIn) });
}

} // namespace

void addSwitchArrows(sk::ScrollView& scrollView, const SwitchArrows& arrows)
{
    const float step = arrows.step;
    // With a start of 3650 and a step of 60, this arrow goes to 3710, then to 3770 while fading
    // out, and jumps back to 3650.
    if (const auto first = arrow(arrows, arrows.startY, kArrowStartScale, kFirstArrowTag, scrollView)) {
        first->runAction(sk::RepeatForever::create(sk::Sequence::create({ arrowBeat(step, 0.9f, 165),
            arrowBeat(step, 1.2f, 0), resetArrow(scrollView, kFirstArrowTag, arrows.startY) })));
    }
    // The second arrow runs one beat ahead, so its sequence is the same cycle begun in the middle:
    // 3710 to 3770, back to 3650, then up to 3710. It must end where it began for the repeat to
    // join up.
    if (const auto second = arrow(arrows, arrows.startY + step, 0.9f, kSecondArrowTag, scrollView)) {
        second->runAction(sk::RepeatForever::create(sk::Sequence::create({ arrowBeat(step, 1.2f, 0),
            resetArrow(scrollView, kSecondArrowTag, arrows.startY), arrowBeat(step, 0.9f, 165) })));
    }
}

void showFinger(sk::Node& button)
{
    const sk::RefPtr<sk::Sprite> finger = sk::Sprite::create(kFingerPicture);
    if (!finger) return;
    // Anchored at its top middle, the picture hangs below the button's origin and bobs downwards
    // from there. As a child of the button it moves with it.
    finger->setAnchorPoint({ 0.5f, 1 });
    finger->setPosition(0, 0);
    button.addChild(finger, 2, kFingerTag);
    finger->runAction(sk::RepeatForever::create(bob({ 0, -25 }, 0.4f)));
}

void startBubble(sk::Node& bubble)
{
    if (auto* widget = dynamic_cast<sk::Widget*>(&bubble)) widget->setEnabled(true);
    // The scales are absolute, so a restart works from whatever size stopBubble left behind. A
    // round takes 1.3 seconds: a quick uneven swell, then a bouncing return to 0.6.
    bubble.runAction(sk::RepeatForever::create(sk::Sequence::create({ sk::ScaleTo::create(0.3f, 0.7f, 0.8f),
        sk::EaseAction::create(sk::ScaleTo::create(1.0f, 0.6f, 0.6f), sk::Easing::BounceOut) })));
}

void stopBubble(sk::Node& bubble)
{
    bubble.stopAllActions();
    if (auto* widget = dynamic_cast<sk::Widget*>(&bubble)) widget->setEnabled(false);
}

// Three endless motions for the newest level: the button pulses between 1.0 and 1.1, the pointer
// bobs by 10 points and the glow makes a full turn in two seconds.
void animateCurrentLevel(sk::Node& button, sk::Node& pointer, sk::Node& glow)
{
    button.runAction(sk::RepeatForever::create(
        sk::Sequence::create({ sk::ScaleTo::create(0.5f, 1.1f), sk::ScaleTo::create(0.5f, 1.0f) })));
    pointer.runAction(sk::RepeatForever::create(bob({ 0, 10 }, 0.5f)));
    glow.runAction(sk::RepeatForever::create(sk::RotateBy::create(1.0f, 180)));
}

void playCoinBurst(sk::Node& parent, sk::Vec2 position)
{
    const sk::RefPtr<sk::ParticleSystem> burst = sk::ParticleSystem::create("particle/coin.plist");
    if (!burst) return;
    // No one keeps a pointer to the burst, so it has to remove itself from the parent when its
    // particles are done.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(position);
    parent.addChild(burst);
}

} // namespace MapEffects
