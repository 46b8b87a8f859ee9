/*
 * Builds a tree of bones from named armature data, then drives its animation from update() and
 * measures the displays being shown. init() creates the bones in data order and hangs each under
 * its parent bone or the armature itself. The flat list bones_ retains them all and serves both
 * name lookup and the bounding box.
 */
#include "engine/fx/Armature.h"

#include "engine/base/Log.h"
#include "engine/fx/ArmatureDataManager.h"

#include <algorithm>

namespace sk {

RefPtr<Armature> Armature::create(const std::string& name)
{
    return createWithInit<Armature>(name);
}

Armature::Armature()
    : animation_(*this)
{
}

bool Armature::init(const std::string& name)
{
    data_ = ArmatureDataManager::shared().getArmatureData(name);
    // Returning false here makes create() return null.
    if (!data_) {
        log("Armature: no armature named %s is loaded", name.c_str());
        return false;
    }
    setName(name);
    for (const BoneData& data : data_->bones) {
        const RefPtr<Bone> bone = Bone::create(data);
        // getBone() finds only bones already made, so a parent must come before its children in
        // the data.
        Node* parent = data.parent.empty() ? static_cast<Node*>(this) : getBone(data.parent);
        parent->addChild(bone);
        bones_.push_back(bone);
    }
    scheduleUpdate();
    return true;
}

Bone* Armature::getBone(const std::string& name) const
{
    const auto it
        = std::find_if(bones_.begin(), bones_.end(), [&](const Bone* b) { return b->getName() == name; });
    return it == bones_.end() ? nullptr : *it;
}

Rect Armature::getBoundingBox() const
{
    // Display transforms lead to world space; this brings them back through the armature into its
    // parent's space, however deep the bone sits.
    const AffineTransform worldToParent = nodeToParentTransform() * worldToNodeTransform();
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Bone* bone : bones_) {
        if (!bone->isShowingDisplay()) continue;
        const Sprite* display = bone->getDisplay();
        const Rect box = (worldToParent * display->nodeToWorldTransform())
                             .apply(Rect(Vec2(), display->getContentSize()));
        // The first shown box sets the bounds, since starting from the zeros would stretch them to
        // the origin.
        minX = any ? std::min(minX, box.getMinX()) : box.getMinX();
        minY = any ? std::min(minY, box.getMinY()) : box.getMinY();
        maxX = any ? std::max(maxX, box.getMaxX()) : box.getMaxX();
        maxY = any ? std::max(maxY, box.getMaxY()) : box.getMaxY();
        any = true;
    }
    if (!any) return Rect(getPosition(), Size());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Armature::update(float dt)
{
    const RefPtr<Armature> keepAlive(this); // a movement callback may remove us from the tree
    animation_.update(dt);
}

} // namespace sk
