#pragma once
// One bone of an armature: a node posed by the animation that shows one of its
// display frames through a sprite centred on the bone. Child bones are child
// nodes, so they follow their parent; they draw above its display unless their z
// is negative.

#include "engine/fx/ArmatureData.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace sk {

class Bone : public Node {
public:
    // Frames that are missing from the sprite-frame cache show nothing.
    static RefPtr<Bone> create(const BoneData& data);
    Bone() = default;
    using Node::init;
    bool init(const BoneData& data);

    void setPose(const BonePose& pose);
    const BonePose& getPose() const { return pose_; }
    // The sprite showing the current display; hidden when the display index shows nothing.
    Sprite* getDisplay() const { return display_; }
    bool isShowingDisplay() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    RefPtr<Sprite> display_; // also held as our child
    BonePose pose_;
};

} // namespace sk
