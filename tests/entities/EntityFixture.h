#pragma once
// A running scene for entities: the real headless director (GameHarness), the
// repository's sprite sheets, and one play-field node at the origin that the
// entities are added to, so parent space is design space.

#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

class EntityTest : public testing::Test {
protected:
    EntityTest();
    ~EntityTest() override;

    // Adds `entity` to the play field at `position` and returns it.
    template <class T> T* place(const sk::RefPtr<T>& entity, sk::Vec2 position)
    {
        entity->setPosition(position);
        field->addChild(entity);
        return entity.get();
    }
    // The cached frame of that name (null when missing).
    static sk::SpriteFrame* frame(const std::string& name);
    // True when `sprite` shows the named frame.
    static bool shows(const sk::Sprite& sprite, const std::string& name);
    // Direct children of `node` with `tag`.
    static int childrenWithTag(const sk::Node& node, int tag);

    GameHarness harness;
    sk::Node* field = nullptr; // owned by the running scene
};
