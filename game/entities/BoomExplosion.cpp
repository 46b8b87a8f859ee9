/*
 * Loads the sheet, shows the first of four frames at once, plays them through in half a second and
 * then leaves its parent, so whoever adds the burst need not remove it.
 */
#include "game/entities/BoomExplosion.h"

#include "engine/actions/Actions.h"
#include "game/entities/EntityArt.h"

sk::RefPtr<BoomExplosion> BoomExplosion::create()
{
    return sk::createWithInit<BoomExplosion>();
}

bool BoomExplosion::init()
{
    if (!EntityArt::loadSheet("explosion/explosion.plist")) return false;
    const sk::RefPtr<sk::Animation> burst
        = EntityArt::numberedAnimation("explosion_", "%02d.png", 1, 4, 0.125f);
    if (!burst) return false;
    setDisplayFrame(burst->getFrames().front());
    runAction(sk::Sequence::create({ sk::Animate::create(burst), sk::RemoveSelf::create() }));
    return true;
}
