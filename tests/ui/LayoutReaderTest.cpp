/*
 * Loads layouts from JSON text and checks the widget trees they produce. Each test writes its
 * layout under a file name, asks the shared LayoutReader for that name, then finds widgets by name
 * and compares their properties with the text. Expected picture and text sizes are taken from the
 * texture cache, the sprite frame cache or a directly made label, so they follow the assets.
 * Layouts that cannot be read must give null and one log line, while an unknown type below the
 * root costs only its own branch.
 */
#include "tests/ui/UiFixture.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutAnimations.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"

namespace {

using sk::LayoutReader;

// The example of the design guide, verbatim.
const char* const kDesignExample
    = R"({"root": {"type": "Panel", "name": "root", "size": [640, 960], "touchEnabled": true,
     "children": [
       {"type": "Button", "name": "Button_ok", "position": [320, 300],
        "normal": "ui/btn_ok.png", "pressed": "ui/btn_ok_down.png"},
       {"type": "BitmapLabel", "name": "BitmapLabel_content1",
        "font": "font/white_48.fnt", "text": "", "position": [320, 520]}]},
   "animations": {"wait": {"frames": 60, "loop": true, "tracks": [
       {"widget": "Button_ok", "keys": [{"frame": 0, "scale": [1, 1]},
                                        {"frame": 30, "scale": [1.1, 1.1]}]}]}}})";

// Nests an image two levels below a scroll view to test the search by name, and gives scale both
// as a pair and as a single number. The Rocket type is one the reader does not know, and its child
// is of a known type, to show that the whole branch goes.
const char* const kNested = R"({"root": {"type": "Panel", "name": "root", "size": [640, 960], "children": [
  {"type": "ScrollView", "name": "ScrollView_map", "size": [640, 960], "innerSize": [640, 2000], "children": [
    {"type": "Panel", "name": "Panel_block", "position": [0, 1200], "size": [300, 300],
     "backgroundColor": [0, 0, 0], "backgroundOpacity": 128, "clipping": true, "children": [
      {"type": "Image", "name": "Image_deep", "image": "ui/red.png", "position": [10, 20], "anchor": [0, 1],
       "scale": [2, 3], "rotation": 45, "visible": false, "enabled": false, "touchEnabled": true,
       "color": [166, 166, 166], "opacity": 100, "tag": 7, "userData": "Rest", "zOrder": 3},
      {"type": "Image", "name": "Image_sized", "image": "ui/red.png", "size": [50, 60], "scale": 0.5}]}]},
  {"type": "Button", "name": "Button_pet", "normal": "ui/share.png", "pressed": "ui/share_dis.png",
   "bright": false, "title": "Go"},
  {"type": "Label", "name": "Label_content", "text": "hello", "fontSize": 30, "areaSize": [300, 200],
   "hAlign": "center", "vAlign": "center"},
  {"type": "BitmapLabel", "name": "BitmapLabel_coin", "font": "font/white_48.fnt", "text": "100"},
  {"type": "ProgressBar", "name": "ProgressBar_star", "image": "ui/red.png", "percent": 40, "direction": "right"},
  {"type": "Rocket", "name": "Rocket_unknown", "children": [{"type": "Image", "name": "Image_lost"}]}]}})";

class LayoutReaderTest : public UiTest {
protected:
    // The texture is used without a null check, so name must be a picture that loads.
    sk::Size pictureSize(const char* name)
    {
        return sk::TextureCache::shared().addImage(name)->getContentSize();
    }
};

TEST_F(LayoutReaderTest, DesignExampleLoads)
{
    write("ExampleUi.json", kDesignExample);
    const auto root = LayoutReader::shared().widgetFromJsonFile("ExampleUi.json");
    ASSERT_TRUE(root);
    EXPECT_TRUE(dynamic_cast<sk::Panel*>(root.get()));
    EXPECT_EQ(root->getContentSize(), sk::Size(640, 960));
    EXPECT_TRUE(root->isTouchEnabled());
    // The search returns a plain pointer, so root has to be kept while ok is in use. The cast also
    // checks that the type name in the JSON produced the matching class.
    auto* ok = dynamic_cast<sk::Button*>(root->seekWidgetByName("Button_ok"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->getPosition(), sk::Vec2(320, 300));
    EXPECT_TRUE(dynamic_cast<sk::BitmapLabel*>(root->seekWidgetByName("BitmapLabel_content1")));
    // Loading only makes the animation available under its name; nothing here plays it.
    EXPECT_TRUE(root->getAnimations()->has("wait"));
}

TEST_F(LayoutReaderTest, ReadsPropertiesAndFindsWidgetsAnywhere)
{
    write("ui/NestedUi.json", kNested);
    const auto group = sk::TouchGroup::create();
    const auto root = LayoutReader::shared().widgetFromJsonFile("ui/NestedUi.json");
    ASSERT_TRUE(root);
    // The group can find widgets by name only after the tree has been added to it.
    group->addWidget(root);

    // Found through the scroll view's inner container and a clipping panel.
    sk::Widget* deep = group->getWidgetByName("Image_deep");
    ASSERT_TRUE(deep);
    // The search from the group and the one from the root must reach the same object, not merely
    // one with the same name.
    EXPECT_EQ(deep, root->getChildByNameRecursive("Image_deep"));
    auto* view = dynamic_cast<sk::ScrollView*>(root->seekWidgetByName("ScrollView_map"));
    ASSERT_TRUE(view);
    // The first parent is Panel_block. Its own parent is the inner container rather than the
    // scroll view, so children listed under a ScrollView in the JSON end up one level deeper than
    // written.
    EXPECT_EQ(deep->getParent()->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getInnerContainerSize(), sk::Size(640, 2000));
    EXPECT_FALSE(group->getWidgetByName("Image_missing"));

    EXPECT_EQ(deep->getPosition(), sk::Vec2(10, 20));
    EXPECT_EQ(deep->getAnchorPoint(), sk::Vec2(0, 1));
    EXPECT_EQ(deep->getScaleX(), 2);
    EXPECT_EQ(deep->getScaleY(), 3);
    EXPECT_EQ(deep->getRotation(), 45);
    EXPECT_FALSE(deep->isVisible());
    EXPECT_FALSE(deep->isEnabled());
    EXPECT_TRUE(deep->isTouchEnabled());
    EXPECT_EQ(deep->getColor(), (sk::Color3B { 166, 166, 166 }));
    EXPECT_EQ(deep->getOpacity(), 100);
    EXPECT_EQ(deep->getTag(), 7);
    EXPECT_EQ(deep->getUserData(), "Rest");
    EXPECT_EQ(deep->getZOrder(), 3);
    // Pictures give their size unless one is set.
    EXPECT_EQ(deep->getContentSize(), pictureSize("ui/red.png"));
    EXPECT_EQ(root->seekWidgetByName("Image_sized")->getContentSize(), sk::Size(50, 60));
    // A single number sets both axes, unlike the pair given to Image_deep.
    EXPECT_EQ(root->seekWidgetByName("Image_sized")->getScale(), 0.5f);

    auto* button = dynamic_cast<sk::Button*>(root->seekWidgetByName("Button_pet"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isBright());
    // The layout leaves out touchEnabled for this button, so this is what a button gets by
    // default.
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "Go");
    // The size comes from the normal picture, even though the button is not bright.
    EXPECT_EQ(button->getContentSize(), pictureSize("ui/share.png"));

    auto* label = dynamic_cast<sk::Label*>(root->seekWidgetByName("Label_content"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getStringValue(), "hello");
    // The area size wins over the extent of the text, which is not measured here.
    EXPECT_EQ(label->getContentSize(), sk::Size(300, 200));
    EXPECT_EQ(label->label().getFontSize(), 30);
    EXPECT_EQ(label->label().getHorizontalAlignment(), sk::TextHAlignment::Center);

    auto* coin = dynamic_cast<sk::BitmapLabel*>(root->seekWidgetByName("BitmapLabel_coin"));
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->getStringValue(), "100");
    // A label made directly from the same text and font supplies the size, so the check does not
    // depend on the font's metrics.
    EXPECT_EQ(coin->getContentSize(), sk::LabelBMFont::create("100", "font/white_48.fnt")->getContentSize());

    auto* bar = dynamic_cast<sk::ProgressBar*>(root->seekWidgetByName("ProgressBar_star"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), sk::ProgressBarDirection::Right);

    // An unknown type is left out with its children, and said once.
    EXPECT_FALSE(root->seekWidgetByName("Rocket_unknown"));
    EXPECT_FALSE(root->seekWidgetByName("Image_lost"));
    EXPECT_EQ(logCount("unknown widget type \"Rocket\""), 1u);
}

TEST_F(LayoutReaderTest, PicturesComeFromFilesOrFromTheLayoutsSheets)
{
    // The image is given as an object with a frame name instead of a path, and the sheet that
    // holds the frame is listed next to the root.
    write("SheetUi.json", R"({"sheets": ["item_barrier/item_barrier.plist"],
        "root": {"type": "Image", "name": "Image_barrier", "image": {"frame": "barrier_1.png"}}})");
    const auto root = LayoutReader::shared().widgetFromJsonFile("SheetUi.json");
    ASSERT_TRUE(root);
    // The test loads no sheet itself; it expects to find the frame in the shared cache once the
    // layout has been read.
    const sk::SpriteFrame* frame = sk::SpriteFrameCache::shared().spriteFrameByName("barrier_1.png");
    ASSERT_TRUE(frame);
    // The widget takes the size of the untrimmed source picture, which can be larger than the
    // frame's area in the sheet.
    EXPECT_EQ(root->getContentSize(), frame->getOriginalSize());
}

TEST_F(LayoutReaderTest, MissingOrMalformedLayoutGivesNullAndOneLogLine)
{
    struct Case {
        const char* file;
        const char* content; // null: no file
    };
    // The cases fail at different stages: no file, JSON cut short, a top level that is no object,
    // a root that is no object, an unknown root type, and values of the wrong kind. Unlike an
    // unknown child, an unknown root leaves nothing to return.
    const Case cases[] = {
        { "Missing.json", nullptr },
        { "Broken.json", "{\"root\": {\"type\": \"Panel\"" },
        { "NotAnObject.json", "[1, 2]" },
        { "RootNumber.json", "{\"root\": 5}" },
        { "RootUnknown.json", "{\"root\": {\"type\": \"Nothing\"}}" },
        { "WrongTypes.json", "{\"root\": {\"type\": [], \"size\": \"big\"}}" },
    };
    for (const Case& c : cases) {
        if (c.content) write(c.file, c.content);
        // All cases share one harness and its log, so the count is taken anew before each load.
        // The two checks below together require exactly one new line and one that names the file.
        const size_t before = harness_.logLines().size();
        EXPECT_FALSE(LayoutReader::shared().widgetFromJsonFile(c.file)) << c.file;
        EXPECT_EQ(harness_.logLines().size(), before + 1) << c.file;
        EXPECT_EQ(logCount(c.file), 1u) << c.file;
    }
}

TEST_F(LayoutReaderTest, CustomWidgetTypesGetTheirOptionsAndTheLayoutFolder)
{
    // Holds copies of what the callback was handed, so the checks can run after loading has
    // finished.
    struct Seen {
        std::string type, name, plist, folder;
        sk::Vec2 position;
    };
    std::vector<Seen> seen;
    // Takes two functions: the first makes the widget, the second receives it with its JSON
    // options, so that a type can read keys of its own such as plist.
    LayoutReader::shared().registerWidgetType(
        "CustomParticleWidget", [] { return sk::Widget::create(); },
        [&](const std::string& type, sk::Widget* widget, const Json::Value& options,
            const std::string& folder) {
            // Name and position are copied during the call; read after the load, they would not
            // show whether they had been set before the callback ran.
            seen.push_back(
                { type, widget->getName(), options["plist"].asString(), folder, widget->getPosition() });
        });
    write("maps/MapUi.json", R"({"root": {"type": "Panel", "children": [
        {"type": "CustomParticleWidget", "name": "Particle_ring", "position": [5, 6], "plist": "particle/levelRing.plist"}]}})");

    const auto root = LayoutReader::shared().widgetFromJsonFile("maps/MapUi.json");
    ASSERT_TRUE(root);
    // Only the custom child may reach the callback, not the Panel around it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, "CustomParticleWidget");
    EXPECT_EQ(seen[0].name, "Particle_ring"); // common properties come first
    EXPECT_EQ(seen[0].position, sk::Vec2(5, 6));
    // The path arrives as written in the JSON, without the folder in front. The folder comes
    // separately and keeps its trailing slash, so a callback can join the two itself.
    EXPECT_EQ(seen[0].plist, "particle/levelRing.plist");
    EXPECT_EQ(seen[0].folder, "maps/");
    // The widget made by the registered function also has to be part of the finished tree.
    EXPECT_TRUE(root->seekWidgetByName("Particle_ring"));
}

} // namespace
