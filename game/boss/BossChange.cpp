/*
 * Plays a short flash and cleans up after itself: init loads the sheet, shows the first frame,
 * then starts a sequence that animates and removes the sprite.
 */
#include "game/boss/BossChange.h"

#include "engine/actions/Actions.h"
#include "game/entities/EntityArt.h"

namespace {

constexpr int kFrames = 6;
constexpr float kFrameSeconds = 1.0f / 12;

} // namespace

sk::RefPtr<BossChange> BossChange::create()
{
    return sk::createWithInit<BossChange>();
}

bool BossChange::init()
{
    if (!EntityArt::loadSheet("change/change.plist")) return false;
    auto animation = EntityArt::numberedAnimation("change_", "%d.png", 1, kFrames, kFrameSeconds);
    if (!animation || !initWithSpriteFrameName(EntityArt::numberedFrameName("change_", "%d.png", 1)))
        return false;
    // RemoveSelf runs after 6 * 1/12 = 0.5 s, so the creator need not remove the flash.
    runAction(sk::Sequence::create({ sk::Animate::create(animation), sk::RemoveSelf::create() }));
    return true;
}
