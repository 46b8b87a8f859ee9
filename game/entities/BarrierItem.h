#pragma once
// A barrier or a pickup (coins, diamond, power-up items) by its
// BarrierItemProperty's kind. Pickups can be pulled toward the role by the magnet.

#include "content/EntityProperties.h"
#include "game/entities/UnitSprite.h"

#include <string>

class MagnetPull;

// Name of the first frame the level run shows for a barrier or pickup kind ("" for an unlisted one),
// in the "item_barrier" sheet.
std::string barrierItemFirstFrame(int type);

class BarrierItem : public UnitSprite {
public:
    static constexpr int kPullActionTag = 10012;

    static sk::RefPtr<BarrierItem> create(const BarrierItemProperty& property);

    BarrierItem();
    ~BarrierItem() override;

    using UnitSprite::init;
    // False for an unlisted kind or missing pictures.
    bool init(const BarrierItemProperty& property);

    // Stops its actions and goes inactive; the level run removes it.
    void destroy() override;
    void hurt() override { destroy(); }
    bool isActive() const override { return property_.isActive; }

    const BarrierItemProperty& getBarrierItemProperty() const { return property_; }
    void setBarrierItemProperty(const BarrierItemProperty& property) { property_ = property; }
    bool getMagnetized() const { return magnetized_; }
    void setMagnetized(bool magnetized) { magnetized_ = magnetized; }
    void setActive(bool active) { property_.isActive = active; }
    // One magnet pull toward `target`, called again and again by the level run:
    // each call replaces the previous move and arrives a little sooner.
    void startMoving(sk::Vec2 target);

private:
    BarrierItemProperty property_;
    bool magnetized_ = false;
    float magnetSpeed_ = 0;
    // One pull action, aimed anew on each call, so pulling allocates nothing.
    sk::RefPtr<MagnetPull> pull_;
};
