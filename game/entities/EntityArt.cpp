/*
 * Turns sheet and frame names into sprites, animations and endless actions for the entities. A
 * sheet has to be loaded before its frames are asked for, because the lookups go to the shared
 * frame cache. A missing frame comes back as null, which callers must test.
 */
#include "game/entities/EntityArt.h"

#include "engine/actions/Actions.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstdio>
#include <vector>

namespace EntityArt {

bool loadSheet(const std::string& plist)
{
    return sk::SpriteFrameCache::shared().addSpriteFramesWithFile(plist);
}

std::string numberedFrameName(const std::string& stem, const char* format, int n)
{
    char suffix[32];
    // `format` must take exactly one int. A suffix longer than 31 characters is cut off.
    std::snprintf(suffix, sizeof suffix, format, n);
    return stem + suffix;
}

sk::RefPtr<sk::Animation> numberedAnimation(
    const std::string& stem, const char* format, int first, int count, float delay)
{
    std::vector<sk::RefPtr<sk::SpriteFrame>> frames;
    for (int n = first; n < first + count; ++n) {
        sk::SpriteFrame* frame
            = sk::SpriteFrameCache::shared().spriteFrameByName(numberedFrameName(stem, format, n));
        // One missing frame gives up the whole animation. Callers take the first frame of the
        // result, so `count` should be at least 1.
        if (!frame) return nullptr;
        frames.emplace_back(frame);
    }
    return sk::Animation::create(std::move(frames), delay);
}

sk::RefPtr<sk::Action> forever(sk::Animation* animation)
{
    return sk::RepeatForever::create(sk::Animate::create(sk::RefPtr<sk::Animation>(animation)));
}

sk::RefPtr<sk::Sprite> effectSprite(const char* frameName, sk::Vec2 position)
{
    sk::RefPtr<sk::Sprite> sprite = sk::Sprite::createWithSpriteFrameName(frameName);
    if (sprite) sprite->setPosition(position);
    return sprite;
}

sk::RefPtr<sk::Action> spinning()
{
    return sk::RepeatForever::create(sk::RotateBy::create(1.0f, 180.0f));
}

sk::RefPtr<sk::Action> magnetRingBeat()
{
    return sk::RepeatForever::create(
        sk::Sequence::create({ sk::ScaleTo::create(0.01f, 1.5f), sk::ScaleTo::create(1.0f, 0.01f) }));
}

} // namespace EntityArt
