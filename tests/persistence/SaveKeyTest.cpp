// Logical keys and the save inspector that reads them back.
#include "persistence/SaveKey.h"
#include "engine/io/UserDefault.h"
#include "persistence/ProfileKeys.h"
#include "persistence/SaveInspector.h"
#include "tests/persistence/ProfileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks how logical save keys are built and how a raw save is turned back into readable lines
// with them. The first two tests call saveKey and expandSaveKeys directly. The last one writes
// through the fixture's profile, takes the raw entries of the engine store and matches them
// against the catalogue expanded for one device id. That profile belongs to "dev-1", so only a
// catalogue expanded for that id can name its entries.
TEST(SaveKey, PrefixesTheDeviceIdAndFillsOnlyTheSuffixNumber)
{
    struct Case {
        const char* deviceID;
        const char* suffix;
        int number;
        const char* key;
    };
    const Case cases[] = {
        { "dev-1", "_LEVEL_%d_STAR_COUNT", 7, "dev-1_LEVEL_7_STAR_COUNT" },
        { "dev-1", "_GOT_COIN_REWARD_%d", -2, "dev-1_GOT_COIN_REWARD_-2" },
        { "", "_ACHIEVEMENT_KILL_ENEMY_%d", 3, "_ACHIEVEMENT_KILL_ENEMY_3" },
        // A device id is text, never a pattern.
        { "id%d%s%n", "_LEVEL_%d_STAR_COUNT", 12, "id%d%s%n_LEVEL_12_STAR_COUNT" },
        { "id%d", "_COIN_COUNT", 5, "id%d_COIN_COUNT" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveKey(c.deviceID, c.suffix, c.number), c.key);
    // Without a number the suffix has nothing to fill, and the %d inside the device id must still
    // come through as text.
    EXPECT_EQ(saveKey("id%d", "_COIN_COUNT"), "id%d_COIN_COUNT");
}

TEST(SaveKey, ProfileCatalogueCoversEveryKey)
{
    const std::vector<std::string> keys = expandSaveKeys("d", ProfileKeys::kAll);
    // The total is 72. The names looked up below use the numbers 42, 7 and 8, equal to three of
    // the terms, so a range that stops one short fails by name as well as by count.
    EXPECT_EQ(keys.size(), 15u + 42 + 7 + 8);
    for (const char* key : { "d_LEVEL_1_STAR_COUNT", "d_LEVEL_42_STAR_COUNT", "d_GOT_COIN_REWARD_7",
             "d_GOT_INVINCIBLE_REWARD_8", "d_STORY_TRANSITION_SHOWN" }) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
}

using SaveInspector = ProfileTest;

TEST_F(SaveInspector, NamesKnownKeysAndDecodesEveryValue)
{
    GameManager& p = profile();
    p.setCoinCount(250);
    p.setGotCoinReward(3, true);
    auto& raw = sk::UserDefault::shared();
    raw.setStringForKey("00000000000000000000000000000000", "YUdWc2JHOD0="); // "hello" under a foreign key
    raw.setStringForKey("kv_list", "a\nb"); // a plain-store entry

    std::vector<std::string> lines;
    for (const auto& entry : inspectSave(raw.entries(), expandSaveKeys("dev-1", ProfileKeys::kAll))) {
        lines.push_back(formatInspectedEntry(entry));
    }
    // The lists are compared whole, so order counts too: named entries first, then the unknown
    // hashed key, then the plain entry with its newline shown as \x0a. This test does not set the
    // two login times; they are already in the save.
    const std::vector<std::string> expected = {
        "dev-1_COIN_COUNT = 250",
        "dev-1_GOT_COIN_REWARD_3 = true",
        "dev-1_FIRST_LOGIN_TIME = 1700000000",
        "dev-1_LAST_LOGIN_TIME = 1700000000",
        "00000000000000000000000000000000 = hello",
        "kv_list (plain) = a\\x0ab",
    };
    EXPECT_EQ(lines, expected);

    // Under another device id none of the profile's keys is known.
    const auto foreign = inspectSave(raw.entries(), expandSaveKeys("dev-2", ProfileKeys::kAll));
    // An unknown key must not drop its entry: all six are still listed, only without a name.
    EXPECT_EQ(foreign.size(), expected.size());
    EXPECT_TRUE(std::none_of(foreign.begin(), foreign.end(),
        [](const InspectedEntry& e) { return e.kind == InspectedEntry::Kind::Known; }));
}

} // namespace
