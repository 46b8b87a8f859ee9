/*
 * Puts one-shot particle effects on a screen; each is set to remove itself when finished, so
 * callers need not keep the pointer.
 */
#include "ui/screens/ScreenEffects.h"

#include "engine/scene/Node.h"

namespace {

constexpr int kEffectZOrder = 10;
constexpr float kBurstSpacing = 100;

} // namespace

sk::ParticleSystem* addSelfRemovingParticle(sk::Node* parent, const char* plistFile, sk::Vec2 position)
{
    const sk::RefPtr<sk::ParticleSystem> effect = sk::ParticleSystem::create(plistFile);
    if (!parent || !effect) return nullptr;
    effect->setAutoRemoveOnFinish(true);
    effect->setPosition(position);
    parent->addChild(effect, kEffectZOrder);
    return effect;
}

void playCoinBursts(sk::Node* parent, sk::Vec2 centre)
{
    // With centre x 480 the bursts sit at 380, 480 and 580; one that cannot be created is skipped.
    for (const float dx : { -kBurstSpacing, 0.0f, kBurstSpacing })
        addSelfRemovingParticle(parent, kCoinBurstParticle, centre + sk::Vec2(dx, 0));
}
