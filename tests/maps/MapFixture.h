#pragma once
// A level-select map under test: the game launched headless as the host launches it (so the
// application wires the download reports into the director's frames), a profile in a temporary
// data directory, and the desktop's phone side (recording which platform services were asked
// for, with a settable network access type). Maps are opened the way other screens open them.

#include "persistence/GameManager.h"
#include "tests/support/GameHarness.h"
#include "ui/maps/LevelMapLayer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The profile of the game under test.
inline GameManager& profile()
{
    return *GameManager::sharedGameManager();
}

class MapTest : public testing::Test {
protected:
    MapTest();
    ~MapTest() override;

    // Saved progress: the available level and stars per level.
    void setProgress(int available, const std::map<int, int>& stars = {});
    // Makes the second map's files findable and marks the pack installed.
    void installPackFromSources();
    // Builds the map with `create` and runs it alone in a scene, past its entry.
    template <class Map> Map* open()
    {
        const auto map = Map::create();
        EXPECT_TRUE(map);
        if (!map) return nullptr;
        showScreen(map);
        return map;
    }
    void showScreen(BaseLayer* screen);

    sk::Widget* widget(const std::string& name) const;
    // The widget inside the running map's scroll view.
    sk::Widget* mapWidget(const std::string& name) const;
    // Scrolls the map so the widget is on screen, then taps its centre.
    void tapMapWidget(const std::string& name);
    void tapWidget(const std::string& name);
    void tapWidget(sk::Widget* widget);
    // The first text line of the message dialog on show ("" when there is none).
    std::string dialogText() const;
    // Confirms the message dialog on show and lets it close.
    void confirmDialog();
    std::string pictureOf(const sk::Widget* widget) const;
    int platformCalls(const std::string& method) const;
    LevelMapLayer* runningMap() const;
    // The first node of type T in the running scene, depth first.
    template <class T> T* findNode() const { return findBelow<T>(harness.runningScene()); }

protected:
    template <class T> static T* findBelow(sk::Node* node)
    {
        if (!node) return nullptr;
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (const sk::RefPtr<sk::Node>& child : node->getChildren())
            if (T* found = findBelow<T>(child.get())) return found;
        return nullptr;
    }

    GameHarness harness;
    std::vector<std::string> javaCalls;
    std::string networkAccess = "WIFI";
};
