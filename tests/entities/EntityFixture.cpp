/*
 * Puts an empty node on the headless director as the running scene and tears down the engine's
 * shared caches and the game's singletons after each test, so that no test starts with another's
 * state.
 */
#include "tests/entities/EntityFixture.h"

#include "content/LevelManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"

#include <algorithm>

EntityTest::EntityTest()
{
    const sk::RefPtr<sk::Node> root = sk::Node::create();
    harness.show(root);
    field = root.get();
}

EntityTest::~EntityTest()
{
    // The scene goes first, then what the entities built on.
    sk::Director::shared().end();
    // These are shared by the whole process and outlive the fixture, so a frame or setting left
    // here could reach the next test.
    sk::SpriteFrameCache::purge();
    sk::TextureCache::purge();
    LevelManager::purgeLevelManager();
    if (GameManager* profile = GameManager::sharedGameManager()) profile->purgeGameManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
}

sk::SpriteFrame* EntityTest::frame(const std::string& name)
{
    return sk::SpriteFrameCache::shared().spriteFrameByName(name);
}

bool EntityTest::shows(const sk::Sprite& sprite, const std::string& name)
{
    // A name missing from the cache counts as not shown instead of being passed on as null.
    const sk::SpriteFrame* wanted = frame(name);
    return wanted && sprite.isFrameDisplayed(wanted);
}

int EntityTest::childrenWithTag(const sk::Node& node, int tag)
{
    const auto& children = node.getChildren();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [tag](const auto& c) { return c->getTag() == tag; }));
}
