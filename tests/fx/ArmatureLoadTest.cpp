/*
 * Loads the "hero" model and a table of damaged files through the shared ArmatureDataManager, then
 * checks what the manager holds, what gets logged and what Armature::create builds from it. Data
 * goes from a file under the temporary resource root into the manager, from there by name into an
 * armature, and from there into its bones and animation. The manager is shared state: a purge is
 * what separates two loads within a test, and failed loads are judged by both the missing entry
 * and the harness log.
 */
#include "engine/fx/Armature.h"
#include "engine/fx/ArmatureDataManager.h"
#include "tests/fx/ArmatureFixture.h"

#include <string>
#include <vector>

namespace {

using sk::ArmatureDataManager;

using ArmatureLoad = ArmatureFixture;

TEST_F(ArmatureLoad, BothFormsGiveTheSameModel)
{
    ASSERT_TRUE(loadXml());
    // Kept past the purge below, so the handle itself has to keep the model alive for the
    // comparison at the end.
    const auto fromXml = ArmatureDataManager::shared().getArmatureData("hero");
    ASSERT_TRUE(fromXml);
    // Empties the manager, so the second lookup can only be answered by the JSON file. Without it
    // the XML model would still be registered and the test would compare it with itself.
    ArmatureDataManager::purge();
    ASSERT_TRUE(loadJson());
    const auto fromJson = ArmatureDataManager::shared().getArmatureData("hero");
    ASSERT_TRUE(fromJson);
    EXPECT_EQ(*fromXml, *fromJson);
    EXPECT_TRUE(harness.logLines().empty());
}

TEST_F(ArmatureLoad, ReadsBonesMovementsAndKeysWithTheirDefaults)
{
    ASSERT_TRUE(loadJson());
    // The lookup result is dereferenced unchecked, which is why the load is asserted first.
    const sk::ArmatureData& hero = *ArmatureDataManager::shared().getArmatureData("hero");
    ASSERT_EQ(hero.bones.size(), 3u);
    const sk::BoneData& arm = hero.bones[1];
    EXPECT_EQ(arm.parent, "body");
    EXPECT_EQ(arm.z, -1);
    EXPECT_EQ(arm.displays, (std::vector<std::string> { "arm.png", "hat.png" }));
    EXPECT_EQ(arm.rest.position, sk::Vec2(20, 0));
    // -1 means no display is chosen: the hat bone exists and is posed but shows nothing.
    EXPECT_EQ(hero.bones[2].rest.displayIndex, -1);
    EXPECT_EQ(hero.bones[2].rest.color, (sk::Color3B { 255, 0, 0 }));

    ASSERT_EQ(hero.movements.size(), 3u);
    const sk::MovementData& wave = *hero.movement("wave");
    EXPECT_EQ(wave.duration, 60);
    EXPECT_FALSE(wave.loop);
    EXPECT_TRUE(hero.movement("walk")->loop);
    EXPECT_EQ(hero.movement("fade")->durationTo, 10);
    const std::vector<sk::KeyFrame>& keys = wave.trackFor("arm")->keys;
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].pose, arm.rest) << "the first key starts from the rest pose";
    EXPECT_EQ(keys[0].tween, sk::TweenEasing::Hold) << "the movement's tween";
    EXPECT_EQ(keys[1].tween, sk::TweenEasing::SineIn);
    // Index 1 is the second entry of the bone's displays, "hat.png".
    EXPECT_EQ(keys[2].pose.displayIndex, 1) << "unset keys carry on from the previous key";
    EXPECT_EQ(keys[2].pose.position, sk::Vec2(20, 0));
    EXPECT_EQ(keys[2].pose.scale, sk::Vec2(2, 0.5f));
}

TEST_F(ArmatureLoad, ALoadedArmatureIsCreatedByNameWithItsBoneTree)
{
    ASSERT_TRUE(loadXml());
    auto hero = sk::Armature::create("hero");
    ASSERT_TRUE(hero);
    ASSERT_EQ(hero->getBones().size(), 3u);
    EXPECT_EQ(hero->getBone("arm")->getParent(), hero->getBone("body"));
    // A bone with no parent bone hangs from the armature node itself.
    EXPECT_EQ(hero->getBone("hat")->getParent(), hero.get());
    EXPECT_TRUE(hero->getBone("body")->isShowingDisplay());
    EXPECT_FALSE(hero->getBone("hat")->isShowingDisplay());
    EXPECT_EQ(hero->getAnimation()->getMovementCount(), 3);

    // Taken after the good load, so the difference of one line belongs to the unknown name alone.
    const size_t before = harness.logLines().size();
    EXPECT_FALSE(sk::Armature::create("villain"));
    EXPECT_EQ(harness.logLines().size(), before + 1);
}

TEST_F(ArmatureLoad, BrokenFilesAddNothingAndLogOneLine)
{
    // One damaged file and a fragment of the message it must produce.
    struct Case {
        const char* name;
        const char* file; // written under hero/ unless null
        const char* content;
        const char* logged;
    };
    // Files that get as far as naming an armature call it "a", so one lookup tells whether
    // something was kept. Limits are tested at their edge: two keys both at frame 5 already count
    // as out of order, so frames must strictly rise, and frame 6 lies just beyond a duration of 5.
    const Case cases[] = {
        { "missing file", "absent.xml", nullptr, "cannot read" },
        { "not xml", "broken.xml", "<armatureFile><armature name=\"a\">", "malformed" },
        { "not json", "broken.ExportJson", "{\"armatures\": [", "malformed" },
        { "unknown kind", "data.txt", "hello", "unknown kind" },
        { "no armature", "empty.xml", "<armatureFile/>", "no armature" },
        { "bone before its parent", "orphan.xml",
            "<armatureFile><armature name=\"a\"><bone name=\"b\" parent=\"c\"/><bone name=\"c\"/></armature>"
            "</armatureFile>",
            "before its parent" },
        { "bone named twice", "twice.ExportJson",
            R"({"armatures": [{"name": "a", "bones": [{"name": "b"}, {"name": "b"}]}]})", "named twice" },
        { "track of an unknown bone", "track.xml",
            "<armatureFile><armature name=\"a\"><movement name=\"m\" duration=\"5\"><track bone=\"x\">"
            "<key frame=\"0\"/></track></movement></armature></armatureFile>",
            "unknown bone" },
        { "keys out of order", "order.ExportJson",
            R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "duration": 9,
                "tracks": [{"bone": "b", "keys": [{"frame": 5}, {"frame": 5}]}]}]}]})",
            "out of order" },
        { "key beyond the movement", "beyond.xml",
            "<armatureFile><armature name=\"a\"><bone name=\"b\"/><movement name=\"m\" duration=\"5\">"
            "<track bone=\"b\"><key frame=\"6\"/></track></movement></armature></armatureFile>",
            "out of range" },
        { "no duration", "length.xml",
            "<armatureFile><armature name=\"a\"><movement name=\"m\"/></armature></armatureFile>",
            "no duration" },
        { "unknown tween", "tween.xml",
            "<armatureFile><armature name=\"a\"><movement name=\"m\" duration=\"3\" tween=\"wobble\"/>"
            "</armature></armatureFile>",
            "unknown tween" },
        { "a number that is not one", "number.xml",
            "<armatureFile><armature name=\"a\"><bone name=\"b\" "
            "position=\"1,x\"/></armature></armatureFile>",
            "position" },
        { "missing sheet", "sheetless.ExportJson",
            R"({"sheets": [{"file": "none.plist"}], "armatures": [{"name": "a"}]})", "none.plist" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("hero/") + c.file;
        // A null content writes nothing, so the path stays absent.
        if (c.content) data.writeFile(path, c.content);
        const size_t before = harness.logLines().size();
        EXPECT_FALSE(ArmatureDataManager::shared().addArmatureFileInfo(path));
        // The manager is not purged between cases, so an armature half added by one case would
        // also show up in the later ones.
        EXPECT_FALSE(ArmatureDataManager::shared().getArmatureData("a"));
        const std::vector<std::string> lines = harness.logLines();
        // Fatal on a wrong count, since the next line needs at least one log line to read.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_NE(lines.back().find(c.logged), std::string::npos) << lines.back();
    }
}

TEST_F(ArmatureLoad, DataOutlivesItsManagerInLivingArmatures)
{
    ASSERT_TRUE(loadXml());
    auto hero = sk::Armature::create("hero");
    root->addChild(hero);
    hero->getAnimation()->play("walk");
    // Purged in mid-play: the armature must go on from data it keeps alive itself. Five frames at
    // normal speed then still reach frame index 5.
    ArmatureDataManager::purge();
    harness.runFrames(5);
    EXPECT_EQ(hero->getAnimation()->getCurrentFrameIndex(), 5);
}

} // namespace
