/*
 * Gives barriers and items their art and pulls items towards a point. Coins and diamonds get a
 * looping animation and the other known kinds a still picture; a type with neither makes init
 * fail. Each item owns one reusable pull action, which startMoving stops, aims again and restarts,
 * so repeated calls follow a moving target without a new action each time.
 */
#include "game/entities/BarrierItem.h"

#include "engine/actions/Actions.h"
#include "game/entities/EntityArt.h"

namespace {

// Gives null for coins and diamonds, which animationStem covers, as well as for unknown types.
const char* pictureName(int type)
{
    switch (type) {
    case BARRIER_1:
        return "barrier_1.png";
    case BARRIER_2:
        return "barrier_2.png";
    case BARRIER_3:
        return "barrier_3.png";
    case BARRIER_4:
        return "barrier_4.png";
    case BARRIER_5:
        return "barrier_5.png";
    case BARRIER_6:
        return "barrier_6.png";
    case BARRIER_7:
        return "barrier_7.png";
    case BARRIER_8:
        return "barrier_8.png";
    case ITEM_MAGNET:
        return "item_magnet.png";
    case ITEM_POWER:
        return "item_power.png";
    case ITEM_RUSH:
        return "item_rush.png";
    case ITEM_SHELL:
        return "item_shell.png";
    default:
        return nullptr;
    }
}

// Stem of the six-frame animation of a coin or diamond; null for other kinds.
const char* animationStem(int type)
{
    switch (type) {
    case ITEM_COIN_SMALL:
        return "coin_small_";
    case ITEM_COIN_BIG:
        return "coin_big_";
    case ITEM_DIAMOND:
        return "diamond_";
    default:
        return nullptr;
    }
}

} // namespace

std::string barrierItemFirstFrame(int type)
{
    if (const char* stem = animationStem(type)) return std::string(stem) + "0.png";
    const char* picture = pictureName(type);
    // An unknown type gives an empty string, because a std::string must not be built from null.
    // ITEM_COIN_BIG gives "coin_big_0.png" and BARRIER_3 gives "barrier_3.png".
    return picture ? picture : "";
}

// A move to a point, like sk::MoveTo, that can be aimed again before each run.
class MagnetPull : public sk::ActionInterval {
public:
    MagnetPull()
        : ActionInterval(0)
    {
    }
    // Call it only while the action is stopped: the starting point is not taken until
    // startWithTarget.
    void aim(float duration, sk::Vec2 target)
    {
        duration_ = duration;
        end_ = target;
    }
    void startWithTarget(sk::Node* node) override
    {
        ActionInterval::startWithTarget(node);
        start_ = node->getPosition();
    }
    void update(float progress) override
    {
        // At the end the exact target is set, free of rounding. From (0, 0) to (100, 200), a
        // progress of 0.25 gives (25, 50).
        if (target_) target_->setPosition(progress >= 1 ? end_ : start_ + (end_ - start_) * progress);
    }

private:
    sk::Vec2 start_;
    sk::Vec2 end_;
};

namespace {

constexpr float kPullPointsPerSecond = 500;
// Seconds taken off the travel time, growing by this much with each call of startMoving.
constexpr float kPullSpeedUp = 0.1f;
constexpr float kShortestPull = 0.001f;

} // namespace

sk::RefPtr<BarrierItem> BarrierItem::create(const BarrierItemProperty& property)
{
    return sk::createWithInit<BarrierItem>(property);
}

BarrierItem::BarrierItem()
    : pull_(sk::makeRef<MagnetPull>())
{
    pull_->setTag(kPullActionTag);
}

// Defined here, where MagnetPull is a complete type, so that pull_ can be released.
BarrierItem::~BarrierItem() = default;

bool BarrierItem::init(const BarrierItemProperty& property)
{
    property_ = property;
    // The sheet has to be loaded before its frames can be looked up by name below.
    if (!EntityArt::loadSheet("item_barrier/item_barrier.plist")) return false;
    if (const char* stem = animationStem(property.barrierItemType)) {
        // Six frames at a twelfth of a second make one turn last half a second.
        const sk::RefPtr<sk::Animation> turning
            = EntityArt::numberedAnimation(stem, "%d.png", 0, 6, 1.0f / 12);
        if (!turning) return false;
        setDisplayFrame(turning->getFrames().front());
        runAction(EntityArt::forever(turning));
    } else {
        const char* picture = pictureName(property.barrierItemType);
        if (!picture || !initWithSpriteFrameName(picture)) return false;
    }
    setZOrder(property.zOrder);
    return true;
}

void BarrierItem::destroy()
{
    // Ends both the turning and any pull. The item is not taken off its parent here.
    stopAllActions();
    setActive(false);
}

void BarrierItem::startMoving(sk::Vec2 target)
{
    magnetized_ = true;
    magnetSpeed_ += kPullSpeedUp;
    // An item 250 points away needs 0.5 s at base speed; with magnetSpeed_ at 0.1 that becomes 0.4
    // s. Later calls take off more, until the result would be zero or negative and the shortest
    // pull applies.
    float duration = target.distance(getPosition()) / kPullPointsPerSecond - magnetSpeed_;
    if (duration <= 0) duration = kShortestPull;
    // The same action object is used again, so it must stop before its target and duration change.
    // The pull_ member keeps it alive in between.
    stopAction(pull_);
    pull_->aim(duration, target);
    runAction(pull_);
}
