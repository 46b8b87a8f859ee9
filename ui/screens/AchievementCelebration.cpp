/*
 * Launches reward effects that need no further care from the caller: flyCoins starts coin sprites
 * that share start and end but get random curves, and launchFirework adds one coloured particle
 * effect with a sound. Each coin's action sequence removes it after landing.
 */
#include "ui/screens/AchievementCelebration.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "persistence/GameManager.h"
#include "ui/screens/CoinLabel.h"

#include <string>

namespace {

constexpr int kManyCoinsReward = 500;
constexpr float kFlightTime = 1.0f;
constexpr float kLandingScale = 0.8f;
constexpr int kFlyingCoinZOrder = 11;

constexpr sk::Color4F kFireworkColours[] = {
    { 24 / 255.0f, 79 / 255.0f, 255 / 255.0f, 255 / 255.0f },
    { 225 / 255.0f, 79 / 255.0f, 75 / 255.0f, 205 / 255.0f },
    { 255 / 255.0f, 70 / 255.0f, 255 / 255.0f, 255 / 255.0f },
    { 255 / 255.0f, 255 / 255.0f, 19 / 255.0f, 255 / 255.0f },
    { 0 / 255.0f, 255 / 255.0f, 49 / 255.0f, 255 / 255.0f },
};

// A draw of the 48-bit generator below `bound`.
int drawBelow(int bound)
{
    return static_cast<int>(sk::GameRandom::draw() % bound);
}

void flyCoin(sk::Node* parent, sk::Vec2 start)
{
    const sk::RefPtr<sk::Sprite> coin = sk::Sprite::create("ui/coin.png");
    if (!coin) return;
    const sk::Vec2 distance = kCoinCounterPoint - start;
    // A zero distance has no direction to normalise, so a coin starting on the counter gets a unit
    // vector instead; the length of 0 then cancels it.
    const sk::Vec2 direction = distance == sk::Vec2() ? sk::Vec2(1, 0) : distance.normalized();
    const long side = sk::GameRandom::draw();
    const float across = static_cast<float>(drawBelow(91) + 50);
    const float down = static_cast<float>(drawBelow(91) + 50);
    const sk::Vec2 control1 = side % 2 ? start - sk::Vec2(across, down) : start + sk::Vec2(across, -down);
    // From start (228, 518) the distance is (300, 400), length 500, so a third of the way adds
    // about (100, 133). With an even side, across 60 and down 70, control1 is (288, 448) and
    // control2 about (388, 581).
    const sk::Vec2 control2 = control1 + direction * (distance.length() / 3);
    coin->setPosition(start);
    parent->addChild(coin, kFlyingCoinZOrder);
    coin->runAction(sk::Sequence::create({
        sk::Spawn::create({
            sk::EaseAction::create(
                sk::BezierTo::create(kFlightTime, { control1, control2, kCoinCounterPoint }),
                sk::Easing::SineIn),
            sk::EaseAction::create(sk::ScaleTo::create(kFlightTime, kLandingScale), sk::Easing::SineIn),
        }),
        sk::RemoveSelf::create(),
    }));
}

} // namespace

int flyingCoinCount(int reward)
{
    // Integer division drops the rest: a reward of 1250 gives 12 coins.
    return reward < kManyCoinsReward ? drawBelow(3) + 3 : reward / 100;
}

void flyCoins(sk::Node* parent, sk::Vec2 start, int count)
{
    if (!parent) return;
    for (int coin = 0; coin < count; ++coin)
        flyCoin(parent, start);
}

void launchFirework(sk::Node* parent)
{
    const float x = static_cast<float>(100 + drawBelow(441));
    const float y = static_cast<float>(200 + drawBelow(501));
    const sk::Color4F colour = kFireworkColours[drawBelow(5)];
    // The point is drawn in the parent's space, x 100 to 540 and y 200 to 700, but addParticleAt
    // takes a world point and converts it back.
    sk::ParticleSystem* firework = parent
        ? addParticleAt(parent, "particle/fireworks.plist", parent->convertToWorldSpace({ x, y }))
        : nullptr;
    if (firework) firework->setStartColor(colour);
    GameManager* profile = GameManager::sharedGameManager();
    if (profile && profile->getSoundEnable())
        sk::AudioEngine::shared().playEffect("music/fireworks_" + std::to_string(drawBelow(3) + 1) + ".mp3");
}
