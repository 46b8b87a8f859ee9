#pragma once
// The flying girl the player drags. She keeps her state flags in her
// RoleProperty, shows an effect child for each power-up state, follows the
// finger at the player's touch speed within the screen and carries her pets.
// The level run decides when states start and end.

#include "content/RoleProperty.h"
#include "engine/input/TouchDispatcher.h"
#include "game/entities/Pet.h"
#include "game/entities/UnitSprite.h"

enum RoleTouchedState {
    ROLE_TOUCHED = 0,
    ROLE_UNTOUCHED = 1,
};

class Role : public UnitSprite, public sk::TouchDelegate {
public:
    // Effect children by tag. Rushing and invincibility share 10006: ending
    // either removes the first child found with it.
    static constexpr int kProtectTag = 10003;
    static constexpr int kRushFrontTag = 10004;
    static constexpr int kRushRingTag = 10005;
    static constexpr int kRushSecondRingTag = 10006;
    static constexpr int kInvincibleShineTag = 10006;
    static constexpr int kInvincibleRingTag = 10007;
    static constexpr int kMagnetVortexTag = 10008;
    static constexpr int kMagnetRingTag = 10009;
    static constexpr int kMagnetRadiusBonus = 300;
    // Above the dialogs' -129: the role sees touches first but does not consume them.
    static constexpr int kTouchPriority = -130;

    static sk::RefPtr<Role> create(const RoleProperty& property);

    Role();
    ~Role() override;
    using UnitSprite::init;
    // False for an unknown role type or missing pictures.
    bool init(const RoleProperty& property);

    // A fatal hit: every state but magnetizing ends, and she cries.
    void destroy() override;
    void hurt() override { destroy(); }
    // While rushing a band four sprites wide; otherwise the default.
    sk::Rect collideRect() const override;
    bool isActive() const override { return property_.isActive; }

    const RoleProperty& getRoleProperty() const { return property_; }
    void setRoleProperty(const RoleProperty& property) { property_ = property; }
    RoleTouchedState getRoleTouchedState() const { return touchedState_; }
    void setRoleTouchedState(RoleTouchedState state) { touchedState_ = state; }
    // Back in play after a death: active, shooting, flying normally.
    void relive();

    void setActive(bool active) { property_.isActive = active; }
    void setShooting(bool shooting) { property_.isShooting = shooting; }
    bool isShooting() const { return property_.isShooting; }
    // Powering has no look of its own: the level run changes the shots.
    void setPowering(bool powering) { property_.isPowering = powering; }
    bool isPowering() const { return property_.isPowering; }
    // The state setters below add or remove their effects only when the flag changes.
    void setRushing(bool rushing);
    bool isRushing() const { return property_.isRushing; }
    void setProtecting(bool protecting);
    bool isProtecting() const { return property_.isProtecting; }
    void setInvincible(bool invincible);
    // For timed action sequences.
    void setInvincibleEnabel() { setInvincible(true); }
    void setInvincibleDisable() { setInvincible(false); }
    bool isInvincible() const { return property_.isInvincible; }
    // Also widens the absorption radius by kMagnetRadiusBonus while on.
    void setMagnetizing(bool magnetizing);
    bool isMagnetizing() const { return property_.isMagnetizing; }
    // Negative values are ignored.
    void setSpeed(int speed);
    void setAbsorptionRadius(int radius);

    // The pets move with her, at `offset` from her position.
    void setLeftPet(Pet* pet, sk::Vec2 offset);
    void setRightPet(Pet* pet, sk::Vec2 offset);
    Pet* getLeftPet() const { return leftPet_; }
    Pet* getRightPet() const { return rightPet_; }

    bool onTouchBegan(sk::Touch* touch) override;
    void onTouchMoved(sk::Touch* touch) override;
    void onTouchEnded(sk::Touch* touch) override;
    void onTouchCancelled(sk::Touch* touch) override;

    void onEnter() override;
    void onExit() override;

private:
    RoleProperty property_;
    RoleTouchedState touchedState_ = ROLE_UNTOUCHED;
    sk::Vec2 lastTouchPoint_;
    // Held so a pet removed elsewhere is never reached through a dangling pointer.
    sk::RefPtr<Pet> leftPet_;
    sk::RefPtr<Pet> rightPet_;
    sk::Vec2 leftPetOffset_;
    sk::Vec2 rightPetOffset_;
    sk::RefPtr<sk::Action> normalAnimation_;
    sk::RefPtr<sk::Action> cryAnimation_;
    sk::RefPtr<sk::TouchDispatcher> touchDispatcher_;
};
