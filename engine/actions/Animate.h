#pragma once
// Frame animation of a sprite: each frame shows for `delayPerUnit` seconds,
// the whole list `loops` times. With restoreOriginalFrame the sprite goes back
// to the frame it showed before, when the animation finishes.

#include "engine/actions/Action.h"
#include "engine/scene/SpriteFrame.h"

#include <vector>

namespace sk {

class Sprite;

class Animation : public Ref {
public:
    static RefPtr<Animation> create(
        std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops = 1);
    Animation(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    float getDuration() const;
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_;
    unsigned loops_;
    bool restoreOriginalFrame_ = false;
};

// Its target must be a Sprite; on any other node it does nothing.
class Animate : public ActionInterval {
public:
    static RefPtr<Animate> create(RefPtr<Animation> animation);
    explicit Animate(RefPtr<Animation> animation);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Animation* getAnimation() const { return animation_; }

private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr; // the target, when it is a sprite
    RefPtr<SpriteFrame> originalFrame_;
};

} // namespace sk
