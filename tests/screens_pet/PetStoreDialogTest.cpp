// The pet screen: what each row shows, adopting and upgrading with enough and too few coins,
// placing pets in the slots and resting them, the guide, the coin check and leaving.
#include "tests/screens_pet/ScreenTest.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "persistence/GameManager.h"
#include "tests/support/SaveWrites.h"
#include "ui/dialogs/TipDialogLayer.h"
#include "ui/screens/PetStoreDialogLayer.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace {

using testing::EndsWith;

// Expected tints of a row's back picture. White leaves the picture's colours as they are, while
// 166 of 255 on each channel dims them to about 65 %. On a fresh profile white is expected for the
// owned light pet alone, and adopting a pet turns its row white.
constexpr sk::Color3B kWhite { 255, 255, 255 };
constexpr sk::Color3B kGrey { 166, 166, 166 };
// Rows count from 1, as the widget names do. They are not PetType values: PetTradeTest turns a row
// into its pet with petOfRow.
constexpr int kIceRow = 1;
constexpr int kLightRow = 4;
constexpr int kCandyRow = 5;

std::string number(int row)
{
    return std::to_string(row);
}
std::string restFight(int row)
{
    return "Button_pet" + number(row) + "_restFight";
}
std::string buyUpgrade(int row)
{
    return "Button_pet" + number(row) + "_buyUpgrade";
}
std::string rowBack(int row)
{
    return "Image_pet_back_" + number(row);
}

class PetStoreTest : public ScreenTest {
protected:
    // Asked for anew at each use, because restart() purges the manager and a reference kept from
    // before it could point at the purged one.
    PetManager& pets() const { return *PetManager::sharedPetManager(); }
    GameManager& profile() const { return *GameManager::sharedGameManager(); }

    // Puts the pet screen over the fixture's owner screen and runs one frame before anything is
    // checked. The "close" callback is what callCount("close") counts. Tests that take the screen
    // out themselves keep the returned pointer. A failed create is reported without stopping the
    // test, hence the second check before DoModal.
    sk::RefPtr<PetStoreDialogLayer> open()
    {
        auto dialog = PetStoreDialogLayer::create(screen, callback("close"));
        EXPECT_TRUE(dialog);
        if (dialog) dialog->DoModal();
        harness.runFrames(1);
        return dialog;
    }
    sk::Widget* widget(const std::string& name) const { return harness.findByName<sk::Widget>(name); }
    // A name that finds no widget gives false too, so a false result does not tell a missing
    // widget from a hidden or disabled one.
    bool shown(const std::string& name) const
    {
        const sk::Widget* w = widget(name);
        return w && w->isEnabled() && w->isVisible();
    }
    // The user data of a button names what a press will do: "Buy", "Upgrade", "Fight" or "Rest",
    // and it is empty when the button is off. The widget must exist, as the result of the look-up
    // is used unchecked.
    std::string tagOf(const std::string& name) const { return widget(name)->getUserData(); }
    // Scrolls the list so that the row's buttons lie inside it.
    void scrollTo(int row) const
    {
        // Five rows spread over 0 to 100 %, so each row adds 25: row 1 scrolls to 0, row 4 to 75
        // and row 5 to 100.
        harness.findByName<sk::ScrollView>("ScrollView_petStore")->jumpToPercentVertical((row - 1) * 25.0f);
    }
    void tapInRow(int row, const std::string& name)
    {
        // The scroll has to come first, since a tap can only reach a button that lies inside the
        // visible part of the list.
        scrollTo(row);
        tapWidget(name);
    }
    // The marker on the row's back tells that the pet stands in a slot; its picture says whether
    // that is the left or the right one.
    bool markerShown(int row) const { return widgetIn(rowBack(row), "Image_position")->isVisible(); }
    // The guide overlay lies over the pet screen, inside it.
    sk::Node* findGuide() const
    {
        // Finds the guide as a sibling of Panel_root, by type and not by name. The result is null
        // both when no pet screen is open and when it has no guide, so tests that expect a guide
        // or its absence have the screen open at that moment.
        const sk::Node* root = harness.findByName("Panel_root");
        if (!root || !root->getParent()) return nullptr;
        for (const sk::RefPtr<sk::Node>& child : root->getParent()->getChildren())
            if (dynamic_cast<TipDialogLayer*>(child.get())) return child.get();
        return nullptr;
    }
};

TEST_F(PetStoreTest, AFreshProfileWithTheLightPetShowsEachRowsState)
{
    pets().setPetTypeGot(PET_LIGHT);
    open();
    struct Row {
        int row;
        std::string restFightTag; // "" while disabled
        std::string buyUpgradeTag;
        std::string price;
        // 0 leaves the position unchecked, as for row 5, whose button is not shown.
        float buyX;
        sk::Color3B tint;
    };
    // Only the owned pet has two buttons, so its upgrade button stands at 425, beside the fight
    // button, while a lone buy button stands at 320. Row 5 offers neither button, yet its price
    // text is still filled in.
    const Row rows[] = {
        { 1, "", "Buy", "158888", 320, kGrey },
        { 2, "", "Buy", "188888", 320, kGrey },
        { 3, "", "Buy", "168888", 320, kGrey },
        { 4, "Fight", "Upgrade", "100", 425, kWhite },
        { 5, "", "", "218888", 0, kGrey },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(shown(restFight(r.row)), !r.restFightTag.empty());
        EXPECT_EQ(tagOf(restFight(r.row)), r.restFightTag);
        EXPECT_EQ(shown(buyUpgrade(r.row)), !r.buyUpgradeTag.empty());
        EXPECT_EQ(tagOf(buyUpgrade(r.row)), r.buyUpgradeTag);
        EXPECT_EQ(textIn(buyUpgrade(r.row), "BitmapLabel_spendCoin"), r.price);
        if (r.buyX > 0) {
            EXPECT_EQ(widget(buyUpgrade(r.row))->getPositionX(), r.buyX);
        }
        EXPECT_EQ(widget(rowBack(r.row))->getColor(), r.tint);
        EXPECT_EQ(textIn(rowBack(r.row), "BitmapLabel_level"), "Lv.1");
        EXPECT_FALSE(markerShown(r.row));
    }
    EXPECT_THAT(pictureOf(buyUpgrade(1)), EndsWith("ui/buy_pet.png"));
    EXPECT_THAT(pictureOf(restFight(kLightRow)), EndsWith("ui/pet_fight.png"));
    EXPECT_THAT(pictureOf(rowBack(kCandyRow)), EndsWith("ui/pet5_dis.png"));
    EXPECT_NE(harness.findByName("Panel_root"), nullptr);
    EXPECT_FALSE(shown("Image_selectPetPos"));
    EXPECT_FALSE(screen->isVisible()); // the owner hides while the pet screen is open
    EXPECT_EQ(platformCalls("showBannerAd"), 1);
}

TEST_F(PetStoreTest, EachRowSaysWhatItsPetDoesOnOneLineClearOfItsButtons)
{
    open();
    // A bounding box is given in the space of the node's parent. Taking each one through its
    // parent's transform makes boxes from different parents comparable.
    const auto worldBox = [](const sk::Node* node) {
        return node->getParent()->nodeToWorldTransform().apply(node->getBoundingBox());
    };
    // Collects the texts without duplicates, so the size of 5 at the end shows that no two rows
    // share a description.
    std::set<std::string> texts;
    for (int row = 1; row <= PetStoreDialogLayer::kRowCount; ++row) {
        SCOPED_TRACE(row);
        const auto* info = dynamic_cast<const sk::Label*>(widgetIn(rowBack(row), "Label_info"));
        ASSERT_NE(info, nullptr);
        const std::string text = profile().getString("petStoreInfo" + number(row));
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(info->getStringValue(), text);
        texts.insert(text);
        // This has to stop the test on failure, because the next check reads the first line and
        // needs one to be there.
        ASSERT_EQ(info->label().getLines().size(), 1u);
        EXPECT_LE(info->label().getLines().front().width, info->label().getDimensions().width);
        const sk::Rect line = worldBox(info);
        const sk::Rect back = worldBox(widget(rowBack(row)));
        EXPECT_GE(line.getMinX(), back.getMinX());
        EXPECT_LE(line.getMaxX(), back.getMaxX());
        EXPECT_GE(line.getMinY(), back.getMinY());
        EXPECT_LE(line.getMaxY(), back.getMaxY());
        // The buttons breathe up to 3 % wider; the level stands beside the pet's name.
        for (const std::string& other : { restFight(row), buyUpgrade(row) }) {
            sk::Rect button = worldBox(widget(other));
            // Dividing by 0.97 makes the box about 3 % taller, so one 97 high counts as 100. The
            // origin stays, so it is the top edge that rises, which is the edge the text has to
            // clear.
            button.size.height /= 0.97f;
            EXPECT_GE(line.getMinY(), button.getMaxY()) << other;
        }
        EXPECT_FALSE(line.intersectsRect(worldBox(widgetIn(rowBack(row), "BitmapLabel_level"))));
    }
    EXPECT_EQ(texts.size(), 5u);
}

TEST_F(PetStoreTest, TheCandyPetIsOfferedOnceTheAvailableLevelPassesThirty)
{
    // 31 is the lowest level past thirty. On a fresh profile the same row is grey, has no buttons
    // and shows ui/pet5_dis.png.
    LevelManager::sharedLevelManager()->setAvailableLevel(31);
    open();
    EXPECT_TRUE(shown(buyUpgrade(kCandyRow)));
    EXPECT_EQ(tagOf(buyUpgrade(kCandyRow)), "Buy");
    EXPECT_THAT(pictureOf(rowBack(kCandyRow)), EndsWith("ui/pet5.png"));
}

// One press on a row's buy or upgrade button: the state before it, whether it should go through,
// and what the row shows afterwards. An empty buttonTag means that the button is gone, as at the
// top level.
struct TradeCase {
    const char* name;
    int row;
    bool owned;
    int levelBefore;
    int coins;
    bool trades;
    int levelAfter;
    std::string buttonTag; // after the press
    std::string priceAfter;
};

// GoogleTest finds this through the argument's type and prints the case's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const TradeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Takes the helpers from PetStoreTest and GetParam from the interface, so that only the tests of
// this class run once per case.
class PetTradeTest : public PetStoreTest, public testing::WithParamInterface<TradeCase> { };

TEST_P(PetTradeTest, APressTradesCoinsForThePetOnlyWhenThereAreEnough)
{
    const TradeCase& c = GetParam();
    const PetType type = PetStoreDialogLayer::petOfRow(c.row);
    if (c.owned) pets().setPetTypeGot(type);
    // Levels go up one at a time: the case that starts at 59 needs 58 rounds from level 1, the
    // others none. The coins are set only afterwards, so the balance at the press is exactly the
    // case's figure.
    while (pets().getPetLevel(type) < c.levelBefore)
        pets().upgradePetLevel(type);
    setCoins(c.coins);
    open();
    // Read before the press, because a press that goes through replaces the text with the next
    // price, such as 100 with 150.
    const std::string price = textIn(buyUpgrade(c.row), "BitmapLabel_spendCoin");

    // Only the scroll and the tap run inside the counted call, which keeps the writes of the setup
    // out of the count. A refused press must write nothing.
    const int written = sk::test::filesWrittenBy([&] { tapInRow(c.row, buyUpgrade(c.row)); });

    EXPECT_EQ(written, c.trades ? 2 : 0) << "the coins and the pet in one save";
    // The amount comes from the price on the button, so the check ties what is shown to what is
    // taken: with 1000 coins and a shown price of 100, 900 must be left.
    const int paid = c.trades ? std::stoi(price) : 0;
    EXPECT_EQ(coins(), c.coins - paid);
    EXPECT_EQ(textIn("Panel_root", "BitmapLabel_coinCount"), std::to_string(c.coins - paid));
    EXPECT_EQ(pets().isPetTypeGot(type), c.owned || c.trades);
    EXPECT_EQ(pets().getPetLevel(type), c.levelAfter);
    EXPECT_EQ(textIn(rowBack(c.row), "BitmapLabel_level"), "Lv." + std::to_string(c.levelAfter));
    EXPECT_EQ(tagOf(buyUpgrade(c.row)), c.buttonTag);
    EXPECT_EQ(shown(buyUpgrade(c.row)), !c.buttonTag.empty());
    EXPECT_EQ(textIn(buyUpgrade(c.row), "BitmapLabel_spendCoin"), c.priceAfter);
    // Only a new pet counts as adopted. An upgrade also trades coins, but it must leave the
    // ADOPT_ELF step locked and make no platform call for it.
    const bool adopted = !c.owned && c.trades;
    EXPECT_EQ(platformCalls("unlockElfAchievements"), adopted ? 1 : 0);
    EXPECT_EQ(AchievementManager::sharedAchievementManager()->getCurrentAchievementStepState("ADOPT_ELF"),
        adopted ? ACHIEVEMENT_UNLOCKED : ACHIEVEMENT_LOCKED);
    if (adopted) {
        EXPECT_EQ(tagOf(restFight(c.row)), "Fight");
        EXPECT_EQ(widget(rowBack(c.row))->getColor(), kWhite);
    }
    restart(); // what was paid and bought is saved
    EXPECT_EQ(coins(), c.coins - paid);
    EXPECT_EQ(pets().isPetTypeGot(type), c.owned || c.trades);
    EXPECT_EQ(pets().getPetLevel(type), c.levelAfter);
}

// Each kind of trade is also tried one coin short: 158887 against a price of 158888, and 99
// against 100. The step from 59 to 60 checks the end of the scale, where the button goes and the
// price reads 0. The names become part of the test names, so they must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Coins, PetTradeTest,
    testing::Values(
        TradeCase { "AdoptWithExactlyEnough", kIceRow, false, 1, 158888, true, 1, "Upgrade", "100" },
        TradeCase { "AdoptOneCoinShort", kIceRow, false, 1, 158887, false, 1, "Buy", "158888" },
        TradeCase { "UpgradeWithEnough", kLightRow, true, 1, 1000, true, 2, "Upgrade", "150" },
        TradeCase { "UpgradeOneCoinShort", kLightRow, true, 1, 99, false, 1, "Upgrade", "100" },
        TradeCase { "UpgradeToTheTopLevel", kLightRow, true, 59, 1000000, true, 60, "", "0" }),
    [](const testing::TestParamInfo<TradeCase>& info) { return std::string(info.param.name); });

TEST_F(PetStoreTest, AFightingPetGoesToTheChosenSlotAndStaysThere)
{
    for (const bool left : { true, false }) {
        SCOPED_TRACE(left ? "left" : "right");
        // Both passes share one profile, and the first leaves the pet saved in the left slot.
        // Emptying both slots here lets the second pass start with a pet that can be sent to
        // fight.
        pets().setPetTypeGot(PET_LIGHT);
        pets().setLeftPetType(PET_NONE);
        pets().setRightPetType(PET_NONE);
        const auto dialog = open();
        tapInRow(kLightRow, restFight(kLightRow));
        ASSERT_TRUE(shown("Image_selectPetPos"));
        EXPECT_THAT(pictureOf("Button_left"), EndsWith("ui/pet_add.png"));
        EXPECT_THAT(pictureOf("Button_right"), EndsWith("ui/pet_add.png"));
        // Reaching the slot choice marks the guide as done, although this test does not walk
        // through the guide.
        EXPECT_TRUE(profile().isPetStoreGuideDone());

        tapWidget(left ? "Button_left" : "Button_right");

        EXPECT_FALSE(shown("Image_selectPetPos"));
        EXPECT_EQ(tagOf(restFight(kLightRow)), "Rest");
        EXPECT_THAT(pictureOf(restFight(kLightRow)), EndsWith("ui/pet_rest.png"));
        EXPECT_TRUE(markerShown(kLightRow));
        EXPECT_THAT(pictureIn(rowBack(kLightRow), "Image_position"),
            EndsWith(left ? "ui/pet_left.png" : "ui/pet_right.png"));
        // Taken out before the next pass opens another pet screen, so that look-ups by name meet a
        // single one.
        dialog->removeFromParent();
        restart();
        EXPECT_EQ(pets().getLeftPetType(), left ? PET_LIGHT : PET_NONE);
        EXPECT_EQ(pets().getRightPetType(), left ? PET_NONE : PET_LIGHT);
    }
}

TEST_F(PetStoreTest, ChoosingATakenSlotSendsItsPetBackToFight)
{
    pets().setPetTypeGot(PET_ICE);
    // The light pet is placed without being marked as got. The assertion on its "Rest" tag makes
    // sure that this setup is enough before the ice pet is tried.
    pets().setLeftPetType(PET_LIGHT);
    open();
    ASSERT_EQ(tagOf(restFight(kLightRow)), "Rest");
    tapInRow(kIceRow, restFight(kIceRow));
    // A taken slot shows the picture of its pet where a free one shows ui/pet_add.png.
    EXPECT_THAT(pictureOf("Button_left"), EndsWith("ui/item_pet4.png"));
    tapWidget("Button_left");
    EXPECT_EQ(pets().getLeftPetType(), PET_ICE);
    EXPECT_EQ(tagOf(restFight(kIceRow)), "Rest");
    EXPECT_EQ(tagOf(restFight(kLightRow)), "Fight");
    EXPECT_FALSE(markerShown(kLightRow));
}

TEST_F(PetStoreTest, RestingAPlacedPetEmptiesItsSlot)
{
    pets().setRightPetType(PET_LIGHT); // a placed pet is owned from the next start on
    restart();
    open();
    ASSERT_EQ(tagOf(restFight(kLightRow)), "Rest");
    EXPECT_THAT(pictureIn(rowBack(kLightRow), "Image_position"), EndsWith("ui/pet_right.png"));
    // Resting needs no slot choice: the press acts at once, and the picker must stay hidden.
    tapInRow(kLightRow, restFight(kLightRow));
    EXPECT_EQ(tagOf(restFight(kLightRow)), "Fight");
    EXPECT_FALSE(markerShown(kLightRow));
    EXPECT_FALSE(shown("Image_selectPetPos"));
    restart();
    EXPECT_EQ(pets().getRightPetType(), PET_NONE);
}

TEST_F(PetStoreTest, TheGuideLeadsThroughPlacingTheLightPetOnce)
{
    pets().setPetTypeGot(PET_LIGHT);
    // The guide is due when the reward has been taken, the available level is 2 and the guide is
    // not yet done. The first two hold for the whole test; the third is set anew in each pass.
    profile().setGotPetReward(true);
    LevelManager::sharedLevelManager()->setAvailableLevel(2);
    for (const bool left : { true, false }) {
        SCOPED_TRACE(left ? "left" : "right");
        // Following the guide marks it as done, so without this the second pass would find none.
        profile().setPetStoreGuideDone(false);
        pets().setLeftPetType(PET_NONE);
        pets().setRightPetType(PET_NONE);
        // The count runs on through both passes, so each one compares it with the value from
        // before.
        const int closes = callCount("close");
        open();
        harness.runSeconds(0.6f);
        ASSERT_NE(findGuide(), nullptr);
        harness.tap({ 158, 128 }); // the light pet's fight button, seen through the spotlight
        EXPECT_TRUE(shown("Image_selectPetPos"));
        harness.runSeconds(0.6f);
        ASSERT_NE(findGuide(), nullptr);
        // The slots are tapped by position, 353 for the left and 501 for the right at the same
        // height, so the touch goes to whatever lies on top, here the guide.
        harness.tap(left ? sk::Vec2(353, 285) : sk::Vec2(501, 285));
        EXPECT_EQ(pets().getLeftPetType(), left ? PET_LIGHT : PET_NONE);
        EXPECT_EQ(pets().getRightPetType(), left ? PET_NONE : PET_LIGHT);
        EXPECT_EQ(callCount("close"), closes + 1); // the guide ends by leaving the pet screen
        EXPECT_TRUE(screen->isVisible());
        runClosing();
        EXPECT_EQ(harness.findByName("Panel_root"), nullptr);
    }
    restart();
    EXPECT_TRUE(profile().isPetStoreGuideDone());
    open();
    // The same wait as in the passes above, where the guide was there after it, so its absence now
    // comes from the saved flag.
    harness.runSeconds(0.6f);
    EXPECT_EQ(findGuide(), nullptr);
}

TEST_F(PetStoreTest, TheGuideWaitsForThePetRewardAndTheSecondLevel)
{
    struct Case {
        bool gotPetReward;
        int availableLevel;
    };
    // Each case breaks one condition: the reward not taken at level 2, then the level below 2,
    // then the level above it. The guide belongs to level 2 alone and does not come up later.
    for (const Case c : { Case { false, 2 }, Case { true, 1 }, Case { true, 3 } }) {
        SCOPED_TRACE(c.availableLevel);
        profile().setGotPetReward(c.gotPetReward);
        LevelManager::sharedLevelManager()->setAvailableLevel(c.availableLevel);
        const auto dialog = open();
        EXPECT_EQ(findGuide(), nullptr);
        dialog->removeFromParent();
    }
}

TEST_F(PetStoreTest, CoinsEarnedElsewhereShowWithinASecondWithBursts)
{
    const auto dialog = open();
    // Set while the screen is already open and without telling it, so the new number can only
    // appear through the screen's own check of the coins.
    setCoins(777);
    // Counts the particle systems directly under the dialog; deeper ones would not be seen.
    auto bursts = [&] {
        int count = 0;
        for (const sk::RefPtr<sk::Node>& child : dialog->getChildren())
            count += dynamic_cast<sk::ParticleSystem*>(child.get()) ? 1 : 0;
        return count;
    };
    EXPECT_TRUE(harness.runUntil([&] { return textIn("Panel_root", "BitmapLabel_coinCount") == "777"; }, 61));
    EXPECT_EQ(bursts(), 3);
}

TEST_F(PetStoreTest, TheBackButtonAndTheBackKeyShowTheOwnerAndClose)
{
    for (const bool key : { false, true }) {
        SCOPED_TRACE(key ? "back key" : "button");
        // Clearing the recorded calls and sounds lets the exact counts below cover this pass
        // alone. The count of "close" is not cleared and is compared with its earlier value
        // instead.
        javaCalls.clear();
        harness.audio().clearEvents();
        const int closes = callCount("close");
        open();
        if (key)
            harness.backKey();
        else
            tapWidget("Button_back");
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(callCount("close"), closes + 1);
        EXPECT_EQ(platformCalls("hideBannerAd"), 1);
        EXPECT_THAT(effectsPlayed(), testing::ElementsAre(EndsWith("music/click.mp3")));
        harness.backKey(); // the closing dialog takes no second back key
        EXPECT_EQ(callCount("close"), closes + 1);
        runClosing();
        EXPECT_EQ(harness.findByName("Panel_root"), nullptr);
        EXPECT_EQ(screen->backKeys, 1); // it reaches the owner, whose back key is given back
        // Set back so that the next pass can again expect exactly 1.
        screen->backKeys = 0;
    }
}

} // namespace
