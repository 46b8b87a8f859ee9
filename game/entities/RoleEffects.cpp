/*
 * Builds the sprites and looping actions that make up each power-up look, and the one-shot flash
 * of a hit. The public functions all go through add(), which creates a sprite, starts its action
 * and hands it to the role as a child. No pointer is kept here afterwards, so a lasting effect can
 * only be found again by its tag. A missing picture skips that one sprite and leaves the rest of
 * the look in place.
 */
#include "game/entities/RoleEffects.h"

#include "engine/actions/Actions.h"
#include "game/entities/EntityArt.h"
#include "game/entities/Role.h"

namespace RoleEffects {
namespace {

// In the role's own space, where child positions are measured, so the result does not depend on
// where she is on the screen.
sk::Vec2 centreOf(const sk::Node& role)
{
    return { role.getContentSize().width / 2, role.getContentSize().height / 2 };
}

sk::Vec2 topOf(const sk::Node& role)
{
    return { role.getContentSize().width / 2, role.getContentSize().height };
}

// The effect sprite, added to the role; null when its frame is missing.
sk::Sprite* add(
    sk::Node& role, const char* frame, sk::Vec2 position, float scale, sk::Action* action, int z, int tag)
{
    const sk::RefPtr<sk::Sprite> effect = EntityArt::effectSprite(frame, position);
    if (!effect) return nullptr;
    effect->setScale(scale);
    if (action) effect->runAction(action);
    role.addChild(effect, z, tag);
    // The raw pointer stays good after the local reference ends because the role now holds the
    // effect as its child.
    return effect;
}

// A ring sweeping from the top of the role down past her feet while growing and fading.
sk::RefPtr<sk::Action> rushRingSweep(const sk::Node& role)
{
    constexpr float kSweep = 0.4f;
    const sk::Vec2 top = topOf(role);
    // The three zero-length steps undo the previous pass, which left the ring at the feet, at
    // scale 1.6 and faded out. Without them every pass after the first would be invisible.
    return sk::RepeatForever::create(sk::Sequence::create({
        sk::Place::create(top),
        sk::ScaleTo::create(0, 0.4f),
        sk::FadeIn::create(0),
        sk::Spawn::create({ sk::MoveTo::create(kSweep, sk::Vec2(top.x, 0)), sk::ScaleTo::create(kSweep, 1.6f),
            sk::FadeOut::create(kSweep) }),
    }));
}

} // namespace

void addProtect(sk::Node& role)
{
    add(role, "effect_role_protect.png", centreOf(role) + sk::Vec2(0, 10), 1, EntityArt::spinning(), 2,
        Role::kProtectTag);
}

void addRush(sk::Node& role)
{
    const auto pulse = sk::RepeatForever::create(
        sk::Sequence::create({ sk::ScaleTo::create(0.15f, 1.15f), sk::ScaleTo::create(0.15f, 1.0f) }));
    // All three rush parts start at the top of the role; this one stays there and only pulses.
    add(role, "effect_rush_front.png", topOf(role), 1, pulse, 2, Role::kRushFrontTag);
    add(role, "effect_rush_cirlcle.png", topOf(role), 0.4f, rushRingSweep(role), 2, Role::kRushRingTag);
    // The second ring runs half a sweep behind the first; the call runs on the
    // ring itself, so the ring is alive whenever it fires.
    sk::Sprite* second
        = add(role, "effect_rush_cirlcle.png", topOf(role), 0, nullptr, 2, Role::kRushSecondRingTag);
    if (!second) return;
    const sk::RefPtr<sk::Action> sweep = rushRingSweep(role);
    // Half a sweep is 0.2 s of the 0.4 s. Until then the ring has scale 0 and does not show. The
    // captured reference keeps the endless sweep alive until the call starts it.
    second->runAction(sk::Sequence::create({ sk::DelayTime::create(0.2f),
        sk::CallFunc::create([second, sweep] { second->runAction(sweep); }) }));
}

void addInvincible(sk::Node& role)
{
    add(role, "effect_invincible_shine.png", centreOf(role), 1, EntityArt::spinning(), -1,
        Role::kInvincibleShineTag);
    // Grows from 0.01 to 1.5 in a second, then snaps back in no time, so the ring seems to spread
    // outward again and again.
    const auto grow = sk::RepeatForever::create(
        sk::Sequence::create({ sk::ScaleTo::create(1.0f, 1.5f), sk::ScaleTo::create(0, 0.01f) }));
    add(role, "effect_invincible_ring.png", centreOf(role), 0.01f, grow, -1, Role::kInvincibleRingTag);
}

void addMagnet(sk::Node& role)
{
    add(role, "effect_magnet_vortex.png", centreOf(role), 1, EntityArt::spinning(), -1,
        Role::kMagnetVortexTag);
    add(role, "effect_magnet_ring.png", centreOf(role), 0.01f, EntityArt::magnetRingBeat(), -1,
        Role::kMagnetRingTag);
}

void addHit(sk::Node& role)
{
    // The steps run one after another: 0.2 s growing, 0.5 s fading, then removal, so the flash is
    // gone after 0.7 s and needs no tag.
    const auto flash = sk::Sequence::create(
        { sk::ScaleBy::create(0.2f, 1.5f), sk::FadeOut::create(0.5f), sk::RemoveSelf::create() });
    add(role, "effect_role_hit.png", topOf(role), 1, flash, 0, sk::Node::kInvalidTag);
}

} // namespace RoleEffects
