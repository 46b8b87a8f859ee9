// The level-select maps at every gallery shape, launched as the phone launches the game:
// what stays on screen over a map (the bar, the header, the back, service and code buttons,
// the star and coin counters) covers none of the map's buttons, pins and hint fingers where
// the map comes to rest, no button or pin reaches past the map's ends, and no hint finger
// covers a level's number or points at another button. (A finger may hang past the map's bottom: the first
// guide's spotlight fixes where the map's pet reward stands.) Bounds are what the nodes draw, gathered over
// two seconds so the pulsing buttons and bobbing pins and fingers are taken at their largest.
#include "content/LevelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "persistence/GameManager.h"
#include "tests/gallery/GalleryScreens.h"
#include "ui/maps/MapEffects.h"
#include "ui/startup/MapScreens.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSampledFrames = 120;
constexpr float kSettleSeconds = 1.5f;
// The pointing top of a hint finger, with the 25 points it bobs down.
constexpr float kFingertip = 75;

// Where the map rests: as it opens (scrolled to the available level), or at its top end.
enum class Rest { AsOpened, Top };

struct MapState {
    const char* what;
    bool secondMap;
    int available;
    Rest rest;
};

const MapState kStates[] = {
    { "first map, level 1 open", false, 1, Rest::AsOpened },
    { "first map at its top end", false, 1, Rest::Top },
    { "first map, level 30 open, every reward pointed at", false, 30, Rest::AsOpened },
    { "second map, level 31 open", true, 31, Rest::AsOpened },
    { "second map at its top end", true, 31, Rest::Top },
    { "second map, level 42 open, its rewards pointed at", true, 42, Rest::AsOpened },
};

// The names of what stays over the map, in the map layout's root.
const char* const kOverlay[] = { "Image_mapbg", "Image_header", "Button_back", "Button_kefu",
    "Button_duihuanma", "Image_grid1", "Image_grid2" };

bool shown(const sk::Node& node)
{
    if (!node.isVisible()) return false;
    const auto* widget = dynamic_cast<const sk::Widget*>(&node);
    return !widget || widget->isEnabled();
}

sk::Rect worldBox(const sk::Node& node)
{
    const sk::Node* parent = node.getParent();
    return parent ? parent->nodeToWorldTransform().apply(node.getBoundingBox()) : node.getBoundingBox();
}

sk::Rect unite(const sk::Rect& a, const sk::Rect& b)
{
    if (a.size.width <= 0 || a.size.height <= 0) return b;
    if (b.size.width <= 0 || b.size.height <= 0) return a;
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    return { minX, minY, std::max(a.getMaxX(), b.getMaxX()) - minX,
        std::max(a.getMaxY(), b.getMaxY()) - minY };
}

// The node and everything shown inside it but a hint finger.
sk::Rect drawnBox(const sk::Node& node)
{
    sk::Rect box = worldBox(node);
    for (const sk::RefPtr<sk::Node>& child : node.getChildren())
        if (shown(*child) && child->getTag() != MapEffects::kFingerTag) box = unite(box, drawnBox(*child));
    return box;
}

// Overlapping by more than a shared edge.
bool overlap(const sk::Rect& a, const sk::Rect& b)
{
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY()
        && b.getMinY() < a.getMaxY();
}

std::string describe(const sk::Rect& r)
{
    std::ostringstream out;
    out << "(" << r.getMinX() << ", " << r.getMinY() << ")-(" << r.getMaxX() << ", " << r.getMaxY() << ")";
    return out.str();
}

// Largest bounds seen per name while the map runs.
using Boxes = std::map<std::string, sk::Rect>;

class MapOverlapTest : public StartupTest, public testing::WithParamInterface<sk::Size> {
protected:
    void settle() { harness.runSeconds(kSettleSeconds); }

    void open(const MapState& state)
    {
        GameManager* profile = GameManager::sharedGameManager();
        if (profile->getLoginCount() < 1) profile->addLoginCount(1);
        profile->setGotLoginReward(true);
        LevelManager::sharedLevelManager()->setAvailableLevel(state.available);
        launchInto(state.secondMap ? createSecondMapScreen : createFirstMapScreen);
        settle();
        view_ = harness.findByName<sk::ScrollView>("ScrollView_map");
        ASSERT_NE(view_, nullptr);
        if (state.rest == Rest::Top) {
            view_->jumpToPercentVertical(0);
            settle();
        }
    }

    // What the map shows that a player looks for or taps: its buttons with what they hold
    // (stars, numbers, hint fingers) and the pin on the newest level.
    void sampleMap()
    {
        for (const sk::RefPtr<sk::Node>& child : view_->getInnerContainer()->getChildren()) {
            const auto* widget = dynamic_cast<const sk::Widget*>(child.get());
            if (!widget || !shown(*widget)) continue;
            if (!dynamic_cast<const sk::Button*>(widget) && widget->getName() != "Image_pointer") continue;
            grow(mapItems_, widget->getName(), drawnBox(*widget));
            if (const sk::Node* finger = widget->getChildByTag(MapEffects::kFingerTag))
                grow(fingers_, widget->getName(), worldBox(*finger));
            if (const sk::Node* number = widget->getChildByName("BitmapLabel_level"))
                grow(numbers_, widget->getName(), worldBox(*number));
        }
        for (const char* name : kOverlay)
            if (const sk::Node* node = harness.findByName<sk::Node>(name); node && shown(*node))
                grow(overlay_, name, drawnBox(*node));
    }

    void sample()
    {
        for (int frame = 0; frame < kSampledFrames; ++frame) {
            harness.runFrames(1);
            sampleMap();
        }
    }

    static void grow(Boxes& boxes, const std::string& name, const sk::Rect& box)
    {
        boxes[name] = unite(boxes[name], box);
    }

    // What the view shows of the items and their fingers: it draws only inside itself.
    Boxes onScreen() const
    {
        const sk::Rect window = worldBox(*view_);
        Boxes seen;
        for (const Boxes* boxes : { &mapItems_, &fingers_ })
            for (const auto& [name, box] : *boxes)
                if (overlap(box, window))
                    seen[name + (boxes == &fingers_ ? "'s finger" : "")] = box.intersection(window);
        return seen;
    }

    sk::Rect mapBox() const { return worldBox(*view_->getInnerContainer()); }

    sk::ScrollView* view_ = nullptr;
    Boxes mapItems_, fingers_, numbers_, overlay_;
};

TEST_P(MapOverlapTest, NothingOverTheMapCoversItsButtonsAndEachFingerPointsAtItsOwn)
{
    launch(GetParam());
    installLevelPack();
    for (const MapState& state : kStates) {
        SCOPED_TRACE(state.what);
        mapItems_.clear();
        fingers_.clear();
        numbers_.clear();
        overlay_.clear();
        open(state);
        ASSERT_NE(view_, nullptr);
        sample();
        EXPECT_EQ(overlay_.size(), std::size(kOverlay));
        const sk::Rect map = mapBox();
        for (const auto& [item, box] : mapItems_)
            EXPECT_TRUE(map.intersection(box) == box)
                << item << " " << describe(box) << " reaches past the map " << describe(map);
        const Boxes seen = onScreen();
        EXPECT_FALSE(seen.empty());
        for (const auto& [item, itemBox] : seen)
            for (const auto& [cover, coverBox] : overlay_)
                EXPECT_FALSE(overlap(itemBox, coverBox))
                    << cover << " " << describe(coverBox) << " covers " << item << " " << describe(itemBox);
        for (const auto& [button, finger] : fingers_) {
            for (const auto& [level, number] : numbers_)
                EXPECT_FALSE(overlap(finger, number))
                    << "the finger of " << button << " " << describe(finger) << " covers the number of "
                    << level << " " << describe(number);
            // Another button at the fingertip would seem to be the one pointed at.
            const sk::Rect tip { finger.getMinX(), finger.getMaxY() - kFingertip, finger.size.width,
                kFingertip };
            for (const auto& [other, box] : mapItems_)
                if (other != button && other != "Image_pointer") {
                    EXPECT_FALSE(overlap(tip, box)) << "the finger of " << button << " points at " << other;
                }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapOverlapTest, testing::ValuesIn(kGalleryShapes),
    [](const testing::TestParamInfo<sk::Size>& info) {
        return std::to_string(static_cast<int>(info.param.width)) + "x"
            + std::to_string(static_cast<int>(info.param.height));
    });

} // namespace
