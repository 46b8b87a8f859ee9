// The presentations and placements the level run and the boss battle share.

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "game/entities/BoomExplosion.h"
#include "game/run/PlayField.h"
#include "game/run/RunActions.h"
#include "persistence/GameManager.h"

namespace {

// Waits, grows the node to full size in half a second and then removes it, so the node must start
// out small to show any growth.
sk::RefPtr<sk::FiniteTimeAction> grow(float delay)
{
    return run::sequence({ run::delay(delay),
        run::eased(sk::ScaleTo::create(0.5f, 1.0f), sk::Easing::ExponentialOut), sk::RemoveSelf::create() });
}

} // namespace

// The effects in these passes go through here, so the player's sound setting is checked in one
// place.
void PlayField::playEffect(const char* file)
{
    if (GameManager::sharedGameManager()->getSoundEnable()) sk::AudioEngine::shared().playEffect(file);
}

void PlayField::playParticle(const char* file, sk::Vec2 point)
{
    auto particle = sk::ParticleSystem::create(file);
    if (!particle) return;
    particle->setName(file); // found by its file in checks of what a hit showed
    particle->setPosition(point);
    // Nothing keeps a pointer to the effect, so it has to remove itself once it has played out.
    particle->setAutoRemoveOnFinish(true);
    overlay()->addChild(particle);
}

// The second picture starts growing after 0.5 seconds, just as the first finishes and is removed.
// Until then its scale of 0.01 keeps it practically invisible.
void PlayField::showReadyGoAnimation()
{
    playEffect("music/ready_go.mp3");
    float wait = 0;
    for (const char* file : { "ui/ready.png", "ui/go.png" }) {
        auto sprite = sk::Sprite::create(file);
        if (sprite) {
            sprite->setPosition(320, 480);
            sprite->setScale(0.01f);
            sprite->runAction(grow(wait));
            overlay()->addChild(sprite);
        }
        // Advanced even if a picture fails to load, so the other one keeps its time.
        wait += 0.5f;
    }
}

void PlayField::showRolePetsCutscenes()
{
    // The casts give the three pointers one common type, which the braced list needs. An absent
    // pet is skipped.
    for (sk::Node* node : { static_cast<sk::Node*>(role.get()), static_cast<sk::Node*>(leftPet.get()),
             static_cast<sk::Node*>(rightPet.get()) })
        if (node) node->runAction(sk::MoveBy::create(0.5f, { 0, 250 }));
}

// Slides the clouds in from outside the screen and leaves them there. A 500 high upper cloud, held
// by its top left corner, starts at 1460 and stops at 960. The tags let showCloudOutAnimation find
// both later. If either picture fails to load, neither is shown, but the sound still plays.
void PlayField::showCloudInAnimation()
{
    auto upper = sk::Sprite::create("ui/cloud1.png");
    auto lower = sk::Sprite::create("ui/cloud2.png");
    if (upper && lower) {
        upper->setAnchorPoint({ 0, 1 });
        upper->setPosition(0, 960 + upper->getContentSize().height);
        upper->runAction(sk::MoveTo::create(0.8f, { 0, 960 }));
        lower->setAnchorPoint({ 0, 0 });
        lower->setPosition(0, -lower->getContentSize().height);
        lower->runAction(sk::MoveTo::create(0.8f, { 0, 0 }));
        overlay()->addChild(upper, kCloudZOrder, kCloudUpperTag);
        overlay()->addChild(lower, kCloudZOrder, kCloudLowerTag);
    }
    playEffect("music/yun.mp3");
}

// Opens the clouds left by showCloudInAnimation, or a closed pair of its own when there are none.
// Each moves out by its own height, so it is fully off the screen before it is removed.
void PlayField::showCloudOutAnimation()
{
    sk::Node* upper = overlay()->getChildByTag(kCloudUpperTag);
    sk::Node* lower = overlay()->getChildByTag(kCloudLowerTag);
    // A screen that opens behind clouds puts them up closed first.
    if (!upper && !lower) {
        auto newUpper = sk::Sprite::create("ui/cloud1.png");
        auto newLower = sk::Sprite::create("ui/cloud2.png");
        if (newUpper && newLower) {
            newUpper->setAnchorPoint({ 0, 1 });
            newUpper->setPosition(0, 960);
            newLower->setAnchorPoint({ 0, 0 });
            newLower->setPosition(0, 0);
            overlay()->addChild(newUpper, kCloudZOrder, kCloudUpperTag);
            overlay()->addChild(newLower, kCloudZOrder, kCloudLowerTag);
            upper = newUpper.get();
            lower = newLower.get();
        }
    }
    if (upper) {
        const float height = upper->getContentSize().height;
        upper->runAction(run::sequence(
            { sk::MoveTo::create(1.0f, { 0, 960 + height }), run::delay(0.2f), sk::RemoveSelf::create() }));
    }
    if (lower) {
        const float height = lower->getContentSize().height;
        lower->runAction(run::sequence(
            { sk::MoveTo::create(1.0f, { 0, -height }), run::delay(0.2f), sk::RemoveSelf::create() }));
    }
    playEffect("music/yun.mp3");
}

// Takes three draws from the shared generator, in the order x, y, scale; another order or number
// would shift whatever is drawn after it. For draws of 0 or more, x lies in 100 to 540, y in 200
// to 800, and the scale is 1, 2 or 3. A draw of 1000 gives x 218.
void PlayField::showBoomExplosion()
{
    auto explosion = BoomExplosion::create();
    if (!explosion) return;
    const float x = 100 + static_cast<float>(sk::GameRandom::draw() % 441);
    const float y = 200 + static_cast<float>(sk::GameRandom::draw() % 601);
    explosion->setPosition(x, y);
    explosion->setScale(1 + static_cast<float>(sk::GameRandom::draw() % 3));
    explosionLayer->addChild(explosion, 5);
}

// The item goes both into the layer, which draws it, and into `items`, the list magnetizeItems
// walks.
void PlayField::setItemBarrier(int type, sk::Vec2 point)
{
    auto item = BarrierItem::create({ type, 2, true });
    if (!item) return;
    item->setPosition(point);
    itemLayer->addChild(item);
    items.add(item);
}

void PlayField::showRushWarning(float x)
{
    rushWarnings.show(x, enemyLayer);
}
