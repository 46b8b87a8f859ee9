/*
 * Plays the launch film and then swaps in the home screen. init() loads the armature data, adds
 * three films and listens to the last one, the cover. The end of its "appear" movement starts a
 * repeating tick, the third tick plays "vanish", and the end of that replaces the scene. Without a
 * cover none of these steps is set off.
 */
#include "ui/startup/Preload.h"

#include "engine/fx/ArmatureDataManager.h"
#include "engine/loop/Director.h"
#include "ui/base/BaseScene.h"
#include "ui/startup/HomeLayer.h"

namespace {

constexpr float kFilmSpeed = 0.5f;
constexpr float kTickInterval = 0.5f;
// The cover vanishes on the third tick.
constexpr int kTicksBeforeVanish = 2;

void play(sk::Armature& armature, const char* movement)
{
    armature.getAnimation()->play(movement, sk::ArmatureAnimation::kOwn, sk::ArmatureAnimation::kOwn,
        sk::ArmatureAnimation::kOwn, sk::TweenEasing::Own);
}

} // namespace

sk::RefPtr<Preload> Preload::create()
{
    return sk::createWithInit<Preload>();
}

sk::RefPtr<sk::Scene> Preload::scene()
{
    sk::RefPtr<sk::Scene> scene = sk::Scene::create();
    const sk::RefPtr<Preload> splash = create();
    // A failed splash still yields the empty scene; only a failed scene yields null.
    if (!scene || !splash) return scene;
    scene->addChild(splash);
    return scene;
}

bool Preload::init()
{
    if (!sk::Layer::init()) return false;
    ticks_ = 0;
    setTouchEnabled(false);
    // Loaded first, because addFilm() creates the armatures by name from this data.
    sk::ArmatureDataManager::shared().addArmatureFileInfo(
        "film/Preload.png", "film/Preload.plist", "film/Preload.xml");
    addFilm("scene_pre_after", 0.05f, "wait");
    addFilm("scene_pre_main", 0, "wait");
    cover_ = addFilm("scene_pre_bc", 0.05f, "appear");
    if (cover_) {
        cover_->getAnimation()->setMovementEventCallFunc(
            [this](sk::Armature* armature, sk::MovementEventType type, const std::string& movement) {
                coverMovement_Callback(armature, type, movement);
            });
    }
    return true;
}

// Scaled to cover the visible area, `extraScale` more on each axis so its edges never show.
sk::Armature* Preload::addFilm(const char* name, float extraScale, const char* movement)
{
    // The scale is the visible size over the unscaled box, plus extraScale. With 640 by 960
    // visible and a box of 320 by 480, an extra of 0.05 gives 2.05 on both axes, so the film is
    // 656 by 984. The surplus is thus a share of the box, not of the screen.
    const sk::RefPtr<sk::Armature> armature = sk::Armature::create(name);
    if (!armature) return nullptr;
    const sk::Director& director = sk::Director::shared();
    const sk::Size visible = director.getVisibleSize();
    const sk::Vec2 origin = director.getVisibleOrigin();
    const sk::Rect box = armature->getBoundingBox();
    armature->setPosition({ origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f });
    // An empty box would mean dividing by zero, so such a film keeps its own scale.
    if (box.size.width > 0 && box.size.height > 0)
        armature->setScale(
            visible.width / box.size.width + extraScale, visible.height / box.size.height + extraScale);
    armature->getAnimation()->setSpeedScale(kFilmSpeed);
    play(*armature, movement);
    addChild(armature);
    armatures_.push_back(armature);
    return armature;
}

void Preload::coverMovement_Callback(sk::Armature*, sk::MovementEventType type, const std::string& movement)
{
    // Other movement events also arrive here; acting on them would start the ticks or the scene
    // change too early.
    if (type != sk::MovementEventType::Complete) return;
    if (movement == "appear") {
        schedule([this](float dt) { tick(dt); }, "tick", kTickInterval);
    } else if (movement == "vanish") {
        const sk::RefPtr<HomeLayer> home = HomeLayer::create();
        const sk::RefPtr<BaseScene> next = BaseScene::create(true);
        // If either part cannot be built, the splash stays on screen.
        if (!home || !next) return;
        next->addChild(home);
        sk::Director::shared().replaceScene(next);
    }
}

void Preload::tick(float)
{
    // The old count is compared, so the ticks see 0, 1 and 2, and the third, about 1.5 s after
    // "appear" ends, plays "vanish". The timer runs on, but later counts no longer match, so the
    // movement is not started twice.
    if (ticks_++ != kTicksBeforeVanish || !cover_) return;
    cover_->getAnimation()->setSpeedScale(kFilmSpeed);
    play(*cover_, "vanish");
}
