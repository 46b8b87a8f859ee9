#pragma once
// An armature node: the bones of one armature from the loaded data
// (ArmatureDataManager) and the animation that poses them every frame.

#include "engine/fx/ArmatureAnimation.h"
#include "engine/fx/ArmatureData.h"
#include "engine/fx/Bone.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace sk {

class Armature : public Node {
public:
    // Null with one log line when no loaded file holds an armature of that name.
    static RefPtr<Armature> create(const std::string& name);
    Armature();
    using Node::init;
    bool init(const std::string& name);

    const ArmatureData& getArmatureData() const { return *data_; }
    const std::string& getArmatureName() const { return data_->name; }
    ArmatureAnimation* getAnimation() { return &animation_; }
    // In the data's order (parents before children); null for an unknown name.
    const std::vector<Bone*>& getBones() const { return bones_; }
    Bone* getBone(const std::string& name) const;

    // The union of the displays the bones show now, in the parent's space; an
    // armature showing nothing gives an empty rectangle at its position.
    Rect getBoundingBox() const;

    void update(float dt) override;

private:
    std::shared_ptr<const ArmatureData> data_; // shared with the data manager
    std::vector<Bone*> bones_; // owned by the node tree
    ArmatureAnimation animation_;
};

} // namespace sk
