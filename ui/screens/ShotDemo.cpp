/*
 * Keeps a role and her shots as children of one sprite batch, which init must have loaded before
 * anything can appear. showRole replaces the role, fireRoleShot launches from her position, and
 * rise moves the listed shots.
 */
#include "ui/screens/ShotDemo.h"

#include "content/RoleManager.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/entities/Role.h"
#include "game/run/RunRules.h"

bool ShotDemo::init(const std::string& stem)
{
    if (!sk::SpriteFrameCache::shared().addSpriteFramesWithFile(stem + ".plist")) return false;
    batch_ = sk::SpriteBatchNode::create(stem + ".png", sk::SpriteBatchNode::kDefaultCapacity);
    if (!batch_) return false;
    batch_->getTexture()->setAliasTexParameters();
    return true;
}

void ShotDemo::clear()
{
    if (batch_) batch_->removeAllChildren();
    shots_.clear();
}

Bullet* ShotDemo::fire(const BulletProperty& property, sk::Vec2 at, float scale, bool listed)
{
    const sk::RefPtr<Bullet> shot = Bullet::create(property);
    if (!shot || !batch_) return nullptr;
    shot->setScale(scale);
    shot->setPosition(at);
    batch_->addChild(shot, shot->getZOrder());
    if (listed) shots_.push_back(shot);
    return shot;
}

void ShotDemo::rise(const std::function<bool(Bullet&)>& spent)
{
    std::erase_if(shots_, [&](const sk::RefPtr<Bullet>& shot) {
        // The test comes before the move, so a shot may stand past the limit for one call before
        // it goes. The list's own reference keeps it alive through removeFromParent.
        if (spent(*shot)) {
            shot->removeFromParent();
            return true;
        }
        const sk::Vec2 at = shot->getPosition();
        shot->setPosition({ at.x, at.y + shot->getBulletProperty().speed });
        return false;
    });
}

Role* ShotDemo::showRole(const RoleProperty& property, sk::Vec2 at, float scale)
{
    clear();
    const sk::RefPtr<Role> role = Role::create(property);
    if (!role || !batch_) return nullptr;
    role->setPosition(at);
    role->setScale(scale);
    batch_->addChild(role, property.zOrder, kRoleTag);
    return role;
}

Role* ShotDemo::role() const
{
    // She is found by tag rather than kept as a pointer, so none is left dangling after clear.
    return batch_ ? dynamic_cast<Role*>(batch_->getChildByTag(kRoleTag)) : nullptr;
}

void ShotDemo::fireRoleShot()
{
    const Role* shooter = role();
    if (!shooter) return;
    const RoleProperty& property = shooter->getRoleProperty();
    const int level
        = RoleManager::sharedRoleManager()->getRoleLevel(static_cast<RoleType>(property.roleType));
    const sk::Vec2 at = shooter->getPosition();
    // For a role at y 190 the shot starts at 240; being listed, it is moved and removed by rise.
    fire(property.bulletProperty, { at.x, at.y + kMuzzleHeight }, run::roleShotScale(level), true);
}
