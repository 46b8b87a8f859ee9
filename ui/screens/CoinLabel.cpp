/*
 * Keeps a coin label in step with the profile and places particle effects by world point; the
 * label's own text serves as the record of the last count shown.
 */
#include "ui/screens/CoinLabel.h"

#include "engine/base/NumberText.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/BitmapLabel.h"
#include "persistence/GameManager.h"

#include <algorithm>
#include <string>

void showCount(sk::BitmapLabel* label, int value)
{
    if (label) label->setText(std::to_string(value));
}

int shownCount(const sk::BitmapLabel* label)
{
    return label ? sk::leadingInt(label->getStringValue()) : 0;
}

void checkCoinCount(sk::BitmapLabel* label, const std::function<void(sk::Vec2)>& burst)
{
    if (!label) return;
    const int coins = std::max(0, GameManager::sharedGameManager()->getCoinCount());
    if (label->getStringValue() == std::to_string(coins)) return;
    // The new text is written before the bursts, so the next check finds no difference and stays
    // quiet.
    showCount(label, coins);
    const sk::Vec2 at = label->getParent() ? label->getParent()->convertToWorldSpace(label->getPosition())
                                           : label->getPosition();
    for (const float dx : { 0.0f, -100.0f, 100.0f })
        burst({ at.x + dx, at.y });
}

sk::ParticleSystem* addParticleAt(sk::Node* parent, const char* file, sk::Vec2 worldPoint)
{
    if (!parent) return nullptr;
    const sk::RefPtr<sk::ParticleSystem> burst = sk::ParticleSystem::create(file);
    if (!burst) return nullptr;
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(parent->convertToNodeSpace(worldPoint));
    parent->addChild(burst);
    // The parent now holds the effect; the returned pointer is good only until the effect finishes
    // and is removed.
    return burst;
}
