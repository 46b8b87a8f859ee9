/*
 * Loads a film, plays it and turns touches and its completion into the two hooks that subclasses
 * fill in. A subclass passes its scene starts to skipToNextScene(), which reads the current frame
 * and jumps on.
 */
#include "ui/startup/StoryFilmLayer.h"

#include "engine/fx/ArmatureDataManager.h"

#include <algorithm>

namespace {

constexpr sk::Vec2 kFilmCentre { 320, 480 };

} // namespace

// With starts 407, 889 and 1335, frame 100 gives 407 and frame 500 gives 889, while 407 itself and
// 1400 give nothing. The binary search relies on ascending order.
std::optional<int> nextSceneStart(int frame, std::span<const int> sceneStarts)
{
    if (std::find(sceneStarts.begin(), sceneStarts.end(), frame) != sceneStarts.end()) return std::nullopt;
    const auto next = std::upper_bound(sceneStarts.begin(), sceneStarts.end(), frame);
    if (next == sceneStarts.end()) return std::nullopt;
    return *next;
}

bool StoryFilmLayer::init(const std::string& folder, const std::string& stem)
{
    if (!BaseLayer::init()) return false;
    const std::string base = folder + "/" + stem;
    sk::ArmatureDataManager::shared().addArmatureFileInfo(base + ".png", base + ".plist", base + ".xml");
    const sk::RefPtr<sk::Armature> film = sk::Armature::create(kFilmName);
    if (!film) return false;
    // A bare pointer; the local reference holds the film until the touch group takes it below.
    film_ = film;
    film_->setPosition(kFilmCentre);
    // Set before play() so that the listener is in place when the movement starts.
    film_->getAnimation()->setMovementEventCallFunc(
        [this](sk::Armature* armature, sk::MovementEventType type, const std::string& movement) {
            playAnimation_Callback(armature, type, movement);
        });
    film_->getAnimation()->setSpeedScale(kFilmSpeed);
    film_->getAnimation()->play(kFilmName, sk::ArmatureAnimation::kOwn, sk::ArmatureAnimation::kOwn,
        sk::ArmatureAnimation::kOwn, sk::TweenEasing::Own);
    getTouchGroup()->addChild(film_);
    setKeypadEnabled(false);
    setTouchEnabled(true);
    return true;
}

bool StoryFilmLayer::onTouchBegan(sk::Touch*)
{
    playClickedEffect();
    filmTouched();
    return true;
}

void StoryFilmLayer::playAnimation_Callback(
    sk::Armature* armature, sk::MovementEventType movementEventType, const std::string& movementName)
{
    // Only the completed "film" movement may move on; any other event would end the story early.
    if (movementEventType != sk::MovementEventType::Complete || movementName != kFilmName) return;
    if (armature) armature->stopAllActions();
    filmFinished();
}

void StoryFilmLayer::skipToNextScene(std::span<const int> sceneStarts)
{
    if (const std::optional<int> next
        = nextSceneStart(film_->getAnimation()->getCurrentFrameIndex(), sceneStarts))
        film_->getAnimation()->gotoAndPlay(*next);
}
