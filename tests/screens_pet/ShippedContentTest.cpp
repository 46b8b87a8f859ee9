// Both screens, with everything they can show on screen, find every picture, font, particle
// and sound their layouts and code name.
#include "tests/screens_pet/ScreenTest.h"

#include "content/AchievementManager.h"
#include "content/PetManager.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "ui/screens/AchievementDialogLayer.h"
#include "ui/screens/PetStoreDialogLayer.h"

#include <gmock/gmock.h>

namespace {

TEST_F(ScreenTest, BothScreensFindWhatTheyName)
{
    PetManager::sharedPetManager()->setPetTypeGot(PET_LIGHT);
    PetManager::sharedPetManager()->setRightPetType(PET_LIGHT);
    const auto pets = PetStoreDialogLayer::create(screen, {});
    ASSERT_TRUE(pets);
    pets->DoModal();
    harness.findByName<sk::ScrollView>("ScrollView_petStore")->jumpToPercentVertical(0);
    harness.runFrames(1);
    tapWidget("Button_pet1_restFight"); // disabled: nothing
    tapWidget("Button_pet1_buyUpgrade"); // too few coins: nothing
    setCoins(1);
    harness.runSeconds(1.1f); // the coin check's bursts
    pets->removeFromParent();

    AchievementManager& achievements = *AchievementManager::sharedAchievementManager();
    for (int step = 1; step <= 3; ++step)
        achievements.unlockAchievementStep("UNLOCK_ROLE", step);
    achievements.getRewardAchievementStep("UNLOCK_ROLE", 1);
    achievements.getRewardAchievementStep("UNLOCK_ROLE", 2);
    const auto list = AchievementDialogLayer::create(screen, {});
    ASSERT_TRUE(list);
    list->DoModal();
    harness.findByName<sk::ScrollView>("ScrollView_achievement")->jumpToPercentVertical(60);
    harness.runFrames(1);
    tapWidget("Button_achievement4"); // the panel itself takes no touch
    const sk::Widget* ok = widgetIn("Button_achievement4", "Button_ok");
    harness.tap(ok->convertToWorldSpace({ ok->getContentSize().width / 2, ok->getContentSize().height / 2 }));
    harness.runSeconds(4.0f); // coins, bursts and the four fireworks with their sounds
    ASSERT_TRUE(achievements.isAchievementFinished("UNLOCK_ROLE"));

    std::vector<std::string> missing;
    for (const std::string& line : harness.logLines())
        for (const char* sign : { "not found", "cannot", "unknown widget" })
            if (line.find(sign) != std::string::npos) missing.push_back(line);
    for (const std::string& effect : effectsPlayed())
        if (!sk::FileUtils::shared().isFileExist(effect)) missing.push_back(effect);
    EXPECT_GE(effectsPlayed().size(), 4u);
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
