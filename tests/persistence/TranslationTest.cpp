// Translations come from "information.plist" found through the resource search path.
#include "engine/io/FileUtils.h"
#include "tests/persistence/ProfileFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the lookup of translated texts, from a missing or broken file to a table replaced while
// running. plist() wraps key and value lines into a whole property list, and the fixture puts the
// "en" folder of its data directory on the search path. Tests that need information.plist write it
// there before their first profile() call, so the file is in place whenever the profile reads it.
std::string plist(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries
        + "</dict>\n</plist>\n";
}

class Translations : public ProfileTest {
protected:
    // The folder name is appended without a separator, so dir_.path() has to end in one.
    Translations() { sk::FileUtils::shared().addSearchPath(dir_.path() + "en", true); }
};

TEST_F(Translations, MissingFileGivesEmptyTexts)
{
    EXPECT_EQ(profile().getString("exitDialogContent"), "");
    EXPECT_EQ(profile().getString(""), "");
}

TEST_F(Translations, MalformedFileGivesEmptyTexts)
{
    // The text breaks off after a key, with no value and with dict and plist left open.
    dir_.writeFile("en/information.plist", "<plist><dict><key>exitDialogContent</key>");
    EXPECT_EQ(profile().getString("exitDialogContent"), "");
}

TEST_F(Translations, TextsOfTheLanguageFileAndEmptyForMissingKeys)
{
    dir_.writeFile("en/information.plist",
        plist("<key>exitDialogContent</key><string>Leave the game?</string>\n"
              "<key>levelStartContent_7</key><string>Level 7 &amp; more</string>\n"
              "<key>notText</key><integer>3</integer>\n"));
    GameManager& p = profile();
    EXPECT_EQ(p.getString("exitDialogContent"), "Leave the game?");
    EXPECT_EQ(p.getString("levelStartContent_7"), "Level 7 & more");
    EXPECT_EQ(p.getString("selectLayerTip"), "");
    // A key whose value is not a string reads like a missing key, not as "3".
    EXPECT_EQ(p.getString("notText"), "");

    // Loading another table replaces the whole table; a missing one empties it.
    p.loadTranslationFile(dir_.writeFile("other.plist", plist("<key>item1</key><string>Shield</string>\n")));
    EXPECT_EQ(p.getString("item1"), "Shield");
    EXPECT_EQ(p.getString("exitDialogContent"), "");
    p.loadTranslationFile("absent.plist");
    EXPECT_EQ(p.getString("item1"), "");
}

} // namespace
