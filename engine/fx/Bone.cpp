#include "engine/fx/Bone.h"

#include "engine/scene/SpriteFrameCache.h"

namespace sk {

RefPtr<Bone> Bone::create(const BoneData& data)
{
    return createWithInit<Bone>(data);
}

bool Bone::init(const BoneData& data)
{
    if (!Node::init()) return false;
    setName(data.name);
    setZOrder(data.z);
    for (const std::string& name : data.displays)
        frames_.emplace_back(SpriteFrameCache::shared().spriteFrameByName(name));
    display_ = Sprite::create();
    addChild(display_);
    setPose(data.rest);
    return true;
}

bool Bone::isShowingDisplay() const
{
    return display_->isVisible() && display_->getDisplayFrame();
}

void Bone::setPose(const BonePose& pose)
{
    const size_t index = static_cast<size_t>(pose.displayIndex);
    const bool shown = pose.displayIndex >= 0 && index < frames_.size() && frames_[index];
    display_->setVisible(shown);
    if (shown && display_->getDisplayFrame() != frames_[index]) display_->setDisplayFrame(frames_[index]);
    pose_ = pose;
    setPosition(pose.position);
    setScale(pose.scale.x, pose.scale.y);
    setRotation(pose.rotation);
    display_->setOpacity(pose.opacity);
    display_->setColor(pose.color);
}

} // namespace sk
