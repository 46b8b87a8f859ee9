#pragma once
// A menu screen's demonstration of shooting: one batch of a shot sheet (29 sprites, aliased
// sampling) holding the shooters and their shots, and the list of shots still flying. The
// screen owning it schedules the firing and the moving.

#include "content/RoleProperty.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/entities/Bullet.h"

#include <functional>
#include <string>
#include <vector>

class Role;

class ShotDemo {
public:
    static constexpr int kRoleTag = 8888;
    static constexpr float kMuzzleHeight = 50; // role shots leave this far above her

    // Loads "<stem>.plist" into the frame cache and "<stem>.png" as the batch; false when either is missing.
    bool init(const std::string& stem);
    sk::SpriteBatchNode* batch() const { return batch_.get(); }

    // Empties the batch and forgets the flying shots.
    void clear();
    // A shot of `property` at `at`, scaled, in the batch; a listed shot is moved by rise(), any
    // other looks after itself. Null when the shot has no picture.
    Bullet* fire(const BulletProperty& property, sk::Vec2 at, float scale, bool listed);
    // One frame: a listed shot for which `spent` holds leaves the list and the batch; the others
    // rise by their speed.
    void rise(const std::function<bool(Bullet&)>& spent);
    const std::vector<sk::RefPtr<Bullet>>& shots() const { return shots_; }

    // Empties the batch and puts a new role of `property` into it (tag 8888). Null when she
    // cannot be built.
    Role* showRole(const RoleProperty& property, sk::Vec2 at, float scale);
    Role* role() const;
    // One shot of the role, if she is there, scaled for her level and listed.
    void fireRoleShot();

private:
    sk::RefPtr<sk::SpriteBatchNode> batch_;
    std::vector<sk::RefPtr<Bullet>> shots_;
};
