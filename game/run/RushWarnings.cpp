/*
 * Showing a warning takes a line and sign that have played out on the given layer, or builds a new
 * pair there, then resets both sprites and restarts their stored actions. Both actions last 1 s
 * and end by hiding their sprite, so a pair with nothing running is free again.
 */
#include "game/run/RushWarnings.h"

#include "engine/actions/Actions.h"
#include "game/run/RunActions.h"

namespace {

constexpr float kLineY = 480;
constexpr float kSignY = 800;
constexpr float kScreenHeight = 960;
constexpr float kSeconds = 1.0f;
constexpr unsigned kBlinks = 5;

bool idle(const sk::Sprite* sprite, const sk::Node* layer)
{
    // A pair left on another layer is turned away here, as it would play where nobody asked for
    // it.
    return sprite->getParent() == layer && sprite->getNumberOfRunningActions() == 0;
}

} // namespace

void RushWarnings::show(float x, sk::Node* layer)
{
    if (Warning* warning = idleWarning(layer)) play(*warning, x);
}

RushWarnings::Warning* RushWarnings::idleWarning(sk::Node* layer)
{
    for (Warning& warning : warnings_)
        if (idle(warning.line, layer) && idle(warning.sign, layer)) return &warning;

    auto line = sk::Sprite::createWithSpriteFrameName("EnemyRush_warningline.png");
    auto sign = sk::Sprite::createWithSpriteFrameName("EnemyRush_warning.png");
    if (!line || !sign) return nullptr;
    const float height = line->getContentSize().height;
    // A picture 480 high gets a stretch of 2; a height of zero keeps 1 instead of dividing by it.
    const float stretch = height > 0 ? kScreenHeight / height : 1;
    line->setScaleY(stretch);
    Warning warning { line, sign,
        run::sequence({ run::eased(sk::ScaleTo::create(kSeconds, 0, stretch), sk::Easing::ExponentialIn),
            sk::Hide::create() }),
        run::sequence({ sk::Blink::create(kSeconds, kBlinks), sk::Hide::create() }) };
    line->setVisible(false);
    sign->setVisible(false);
    layer->addChild(line);
    layer->addChild(sign);
    return &warnings_.emplace_back(std::move(warning));
}

void RushWarnings::play(Warning& warning, float x)
{
    warning.line->setPosition(x, kLineY);
    // The last run narrowed the x scale to 0, so without this a reused line would show nothing.
    warning.line->setScaleX(1);
    warning.line->setVisible(true);
    warning.line->runAction(warning.narrowing);
    warning.sign->setPosition(x, kSignY);
    warning.sign->setVisible(true);
    warning.sign->runAction(warning.blinking);
}
