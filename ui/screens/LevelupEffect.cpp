/*
 * Keeps one armature parked on its transparent last frame under the parent and replays it on
 * request. addLevelupEffect has to run first; without it playLevelupEffect finds no armature and
 * only the sound is left.
 */
#include "ui/screens/LevelupEffect.h"

#include "engine/audio/AudioEngine.h"
#include "engine/fx/Armature.h"
#include "engine/fx/ArmatureDataManager.h"
#include "persistence/GameManager.h"

namespace {

constexpr const char* kMovement = "boom";
constexpr int kLastFrame = 120; // every bone is transparent there

void playOnce(sk::Armature& armature)
{
    armature.getAnimation()->play(kMovement, sk::ArmatureAnimation::kOwn, sk::ArmatureAnimation::kOwn,
        sk::ArmatureAnimation::kOwn, sk::TweenEasing::Own);
}

} // namespace

void addLevelupEffect(sk::Node* parent)
{
    if (!parent || !sk::ArmatureDataManager::shared().addArmatureFileInfo("levelup/levelup.ExportJson"))
        return;
    const sk::RefPtr<sk::Armature> effect = sk::Armature::create("levelup");
    if (!effect) return;
    effect->setPosition({ 320, 480 });
    effect->setScale(1.3f);
    playOnce(*effect);
    // Jumps straight to the end of the movement just started, so nothing is seen until the first
    // upgrade.
    effect->getAnimation()->gotoAndPlay(kLastFrame);
    parent->addChild(effect, 4, kLevelupEffectTag);
}

void playLevelupEffect(sk::Node* parent)
{
    // The cast also passes over a node of another kind that happens to carry the tag.
    if (auto* effect
        = parent ? dynamic_cast<sk::Armature*>(parent->getChildByTag(kLevelupEffectTag)) : nullptr)
        playOnce(*effect);
    GameManager* profile = GameManager::sharedGameManager();
    if (profile && profile->getSoundEnable()) sk::AudioEngine::shared().playEffect("music/levelup.mp3");
}
