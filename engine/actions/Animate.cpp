/*
 * Plays a list of sprite frames by mapping progress to a frame index. Animation holds the frames
 * and timing, and Animate applies them to one sprite.
 */
#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace sk {

RefPtr<Animation> Animation::create(
    std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops)
{
    // Null frames go before the duration is worked out, so they take up no time.
    std::erase_if(frames, [](const auto& f) { return !f; });
    return makeRef<Animation>(std::move(frames), delayPerUnit, loops);
}

Animation::Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops)
    : frames_(std::move(frames))
    , delayPerUnit_(std::max(delayPerUnit, 0.0f))
    , loops_(loops)
{
}

float Animation::getDuration() const
{
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

RefPtr<Animate> Animate::create(RefPtr<Animation> animation)
{
    return animation ? makeRef<Animate>(std::move(animation)) : nullptr;
}

Animate::Animate(RefPtr<Animation> animation)
    : ActionInterval(animation->getDuration())
    , animation_(std::move(animation))
{
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_.reset(sprite_ ? sprite_->getDisplayFrame() : nullptr);
}

void Animate::update(float t)
{
    const auto& frames = animation_->getFrames();
    const size_t total = frames.size() * animation_->getLoops();
    if (!sprite_ || total == 0) return;
    const auto reached = static_cast<size_t>(std::max(0.0f, std::floor(t * static_cast<float>(total))));
    // With 4 frames and 2 loops, progress 0.6 reaches 4, the first frame of the second loop.
    // Progress 1 reaches 8, which is held to 7, the last frame.
    SpriteFrame* frame = frames[std::min(reached, total - 1) % frames.size()];
    if (!sprite_->isFrameDisplayed(frame)) sprite_->setDisplayFrame(frame);
}

void Animate::stop()
{
    // Cancelling does not come here, so an animation removed early leaves its current frame
    // showing.
    if (sprite_ && animation_->getRestoreOriginalFrame()) sprite_->setDisplayFrame(originalFrame_);
}

} // namespace sk
