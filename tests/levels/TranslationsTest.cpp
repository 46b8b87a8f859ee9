// The English translation table holds a text for every key the game asks for.
#include "content/AchievementManager.h"
#include "persistence/GameManager.h"
#include "tests/levels/ShippedContent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Keys the screens, dialogs and online clients look up by name.
const char* const namedKeys[] = {
    "achievement_finished",
    "achievement_unlocked",
    "bossTipContent1",
    "bossTipContent2",
    "chinamobile",
    "confirmLayerTip1",
    "confirmLayerTip2",
    "connectWrongContent",
    "downloadcreatefile",
    "downloading",
    "downloadnonet",
    "downloaduncompress",
    "downloadunkownerror",
    "downnonewversion",
    "exitDialogContent",
    "failDialogContent1",
    "failDialogContent2",
    "failDialogContent3",
    "failDialogContent4",
    "getInvinciblesRewardContent",
    "getKuangbaoRewardContent",
    "getPetRewardContent",
    "item1",
    "item2",
    "item3",
    "kefudianhua",
    "levelStartContent_48",
    "needMoreStarContent",
    "needdownload",
    "notEndContent1",
    "notEndContent2",
    "notGetCoinRewardContent1",
    "notGetCoinRewardContent2",
    "notGetInvinciblesRewardContent1",
    "notGetInvinciblesRewardContent2",
    "notGetKuangbaoRewardContent1",
    "notGetKuangbaoRewardContent2",
    "notGetPetRewardContent1",
    "notGetPetRewardContent2",
    "petStoreLayerTip1",
    "petStoreLayerTip2",
    "queenReliveDialogContent1",
    "queenReliveDialogContent2",
    "roleChange1",
    "roleChange2",
    "selectLayerTip",
    "shareWaitContent",
    "toGetInvinciblesRewardContent1",
    "toGetInvinciblesRewardContent2",
};

// Keys built from a number: (pattern with "%d", first, last).
struct NumberedKeys {
    // Passed to snprintf as the format with one int argument, so it must hold exactly one "%d" and
    // no other conversion.
    const char* pattern;
    int first;
    // Inclusive: { "redemptionCode%d", 1, 6 } stands for the six keys redemptionCode1 to
    // redemptionCode6.
    int last;
};

const NumberedKeys numberedKeys[] = {
    { "getCoinReward%dContent", 1, 7 },
    { "redemptionCode%d", 1, 6 },
    // What each pet does, by pet-store row.
    { "petStoreInfo%d", 1, 5 },
    // Chapters 1-7 of the maps and 8 for the bonus levels 43-47 ((level - 1) / 6 + 1).
    { "levelStartContent_%d", 1, 8 },
};

// Copies the named keys and then expands each family, which adds 7 + 6 + 5 + 8 = 26 keys to the
// list.
std::vector<std::string> requestedKeys()
{
    std::vector<std::string> keys(std::begin(namedKeys), std::end(namedKeys));
    for (const NumberedKeys& family : numberedKeys) {
        for (int n = family.first; n <= family.last; ++n) {
            // snprintf cuts a longer key at 63 characters without failing, and the test would then
            // look up the wrong name.
            char key[64];
            std::snprintf(key, sizeof key, family.pattern, n);
            keys.emplace_back(key);
        }
    }
    return keys;
}

// Every literal key in a getString("...") call of the game's sources.
std::set<std::string> keysInSources(const std::string& root)
{
    // Matches a call only when a quoted literal is its sole argument; group 1 is the key without
    // its quotes. Keys held in variables or put together at run time don't match, so they have to
    // stand in the tables above.
    static const std::regex call(R"(getString\(\s*"([^"]+)\"\s*\))");
    std::set<std::string> keys;
    for (const char* folder : { "app", "ui", "persistence", "content", "game", "platform", "online" }) {
        // The two are joined without a separator, so root must end in one. A folder that isn't
        // found is skipped and adds no keys.
        const std::filesystem::path dir = root + folder;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The regex iterators point into this string, so it needs a name and must live as long
            // as the loop below.
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
                keys.insert((*it)[1]);
        }
    }
    return keys;
}

using Translations = ShippedContent;

TEST_F(Translations, EveryRequestedKeyHasAText)
{
    const GameManager* profile = GameManager::sharedGameManager();
    std::vector<std::string> keys = requestedKeys();
    const std::set<std::string> fromSources = keysInSources(sourceDir());
    // A key that is both listed and found in the sources is checked twice, which does no harm.
    keys.insert(keys.end(), fromSources.begin(), fromSources.end());
    for (const std::string& key : keys)
        EXPECT_NE(profile->getString(key), "") << key;
}

TEST_F(Translations, EveryAchievementStepHasAText)
{
    AchievementManager* achievements = AchievementManager::sharedAchievementManager();
    int steps = 0;
    // Stops at the first index without an achievement, so the indexes must run from 0 without a
    // gap.
    for (int index = 0; achievements->getAchievementByIndex(index); ++index) {
        const Achievement* achievement = achievements->getAchievementByIndex(index);
        // Steps count from 1 up to and including the total, while steps adds them up over all
        // achievements.
        for (int step = 1; step <= achievement->getTotalStep(); ++step, ++steps)
            EXPECT_NE(achievement->getAchievementStep(step).description, "")
                << achievement->getAchievementName() << " step " << step;
    }
    // Guards the loops above: with no achievements loaded they would check nothing and still pass.
    // Adding or removing a step means changing this number.
    EXPECT_EQ(steps, 68);
}

} // namespace
