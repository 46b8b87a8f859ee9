#pragma once
// The role screens under test: the dialog suite's owner screen and phone, plus the role, pet,
// level and achievement managers dropped at the end, and a few ways to set up a profile.

#include "tests/dialogs/DialogFixture.h"

#include "content/RoleProperty.h"

#include <string>

class RoleScreensTest : public DialogTest {
protected:
    ~RoleScreensTest() override;

    void setCoins(int coins);
    int coins() const;
    void setAvailableLevel(int level);
    int roleLevel(RoleType type) const;
    // Taps the middle of a node found by the caller (names repeat across the pre-game blocks).
    void tapNode(const sk::Node* node);
    bool playedLevelupSound() const;
    // The first child of `parent` of type T.
    template <class T> static T* childOfType(const sk::Node* parent)
    {
        for (const auto& child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }
};
