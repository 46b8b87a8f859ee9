/*
 * Lets the pet and achievement tests read and set coins, look widgets up by name and act out a new
 * start. The text and picture look-ups go through one widget look-up, which reports a missing
 * name, so their callers need no check of their own. The managers are shared by the whole process,
 * so they are purged after each test and built again at their next use.
 */
#include "tests/screens_pet/ScreenTest.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"
#include "persistence/GameManager.h"

ScreenTest::~ScreenTest()
{
    PetManager::purgePetManager();
    AchievementManager::purgeAchievementManager();
    LevelManager::purgeLevelManager();
}

int ScreenTest::coins() const
{
    return GameManager::sharedGameManager()->getCoinCount();
}

void ScreenTest::setCoins(int coins)
{
    GameManager::sharedGameManager()->setCoinCount(coins);
}

sk::Widget* ScreenTest::widgetIn(const std::string& parent, const std::string& name) const
{
    auto* outer = harness.findByName<sk::Widget>(parent);
    EXPECT_NE(outer, nullptr) << parent;
    // Both checks let the test go on, so a caller can get null back.
    sk::Widget* inner = outer ? outer->seekWidgetByName(name) : nullptr;
    EXPECT_NE(inner, nullptr) << parent << " / " << name;
    return inner;
}

std::string ScreenTest::textIn(const std::string& parent, const std::string& name) const
{
    const auto* label = dynamic_cast<sk::BitmapLabel*>(widgetIn(parent, name));
    return label ? label->getStringValue() : std::string();
}

std::string ScreenTest::pictureIn(const std::string& parent, const std::string& name) const
{
    const sk::Widget* widget = widgetIn(parent, name);
    if (!dynamic_cast<const sk::ProgressBar*>(widget)) return pictureOf(widget);
    // A bar shows its picture through a sprite.
    for (const sk::RefPtr<sk::Node>& child : widget->getChildren())
        if (const auto* bar = dynamic_cast<const sk::Sprite*>(child.get()); bar && bar->getTexture())
            return bar->getTexture()->getPath();
    return {};
}

void ScreenTest::restart() const
{
    // LevelManager is purged in the destructor but not here.
    PetManager::purgePetManager();
    AchievementManager::purgeAchievementManager();
    GameManager::sharedGameManager()->purgeGameManager();
}
