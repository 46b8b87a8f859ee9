// The achievements screen: progress of steps reached by game events, collecting a reward once,
// the flying coins and fireworks with their random draws, sharing, and leaving.
#include "tests/screens_pet/ScreenTest.h"

#include "content/AchievementManager.h"
#include "engine/base/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "persistence/GameManager.h"
#include "tests/support/SaveWrites.h"
#include "ui/screens/AchievementDialogLayer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using testing::EndsWith;

// Panels are numbered from 1 in the order of kAchievementNames; itemOf turns a name into that
// number.
std::string item(int number)
{
    return "Button_achievement" + std::to_string(number);
}

// A name that is not in the list gives one more than the last number.
int itemOf(const std::string& name)
{
    const auto& names = AchievementDialogLayer::kAchievementNames;
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
}

// The map's part: it follows the manager's notices.
struct NoticeCounter : AchievementDelegateProtocol {
    void onAchievementStepsUnlocked() override { ++unlocked; }
    void onAchievementStepsGotReward() override { ++gotReward; }
    int unlocked = 0;
    int gotReward = 0;
};

class AchievementTest : public ScreenTest {
protected:
    // The tests pass a NoticeCounter that is a local variable and is gone before the fixture is
    // destroyed, so the manager must let go of its pointer here.
    ~AchievementTest() override { achievements().setDelegate(nullptr); }

    AchievementManager& achievements() const { return *AchievementManager::sharedAchievementManager(); }
    std::string translated(const char* key) const { return GameManager::sharedGameManager()->getString(key); }

    // The member keeps the dialog referenced, since flyingCoins and particles look through its
    // children. The one frame lets the opened dialog run once before it is read.
    sk::RefPtr<AchievementDialogLayer> open(DialogCallback close = {})
    {
        dialog = AchievementDialogLayer::create(screen, std::move(close));
        EXPECT_TRUE(dialog);
        if (dialog) dialog->DoModal();
        harness.runFrames(1);
        return dialog;
    }
    // Steps 1 to `reached` reported by their game events, the first `collected` of them rewarded.
    void progress(const std::string& name, int reached, int collected) const
    {
        // Steps are reported and rewarded in ascending order, and `collected` must not exceed
        // `reached`. With (2, 1) step 1 is paid and the reward of step 2 waits.
        for (int step = 1; step <= reached; ++step)
            achievements().unlockAchievementStep(name, step);
        for (int step = 1; step <= collected; ++step)
            achievements().getRewardAchievementStep(name, step);
    }
    // Scrolls the item into the list's view and presses its collect button.
    void collect(int number, const std::function<void()>& beforeRelease = {})
    {
        auto* list = harness.findByName<sk::ScrollView>("ScrollView_achievement");
        // Six items share the scroll range in steps of 20 percent: item 1 is at 0, item 4 at 60
        // and item 6 at 100.
        list->jumpToPercentVertical((number - 1) * 20.0f);
        const sk::Node* ok = widgetIn(item(number), "Button_ok");
        const sk::Vec2 at
            = ok->convertToWorldSpace({ ok->getContentSize().width / 2, ok->getContentSize().height / 2 });
        harness.touchDown(at);
        // Collecting happens on release, so a hook called here sees the state and the clock just
        // before the reward is paid.
        if (beforeRelease) beforeRelease();
        harness.touchUp(at);
    }
    // Only direct children of the dialog count, told apart by their picture; coins that have
    // landed are no longer among them.
    int flyingCoins() const
    {
        int count = 0;
        for (const sk::RefPtr<sk::Node>& child : dialog->getChildren()) {
            const auto* sprite = dynamic_cast<const sk::Sprite*>(child.get());
            count
                += sprite && sprite->getTexture() && sprite->getTexture()->getPath().ends_with("ui/coin.png");
        }
        return count;
    }
    // The returned references keep the systems alive even after the dialog has removed them.
    std::vector<sk::RefPtr<sk::ParticleSystem>> particles() const
    {
        std::vector<sk::RefPtr<sk::ParticleSystem>> found;
        for (const sk::RefPtr<sk::Node>& child : dialog->getChildren())
            if (auto* system = dynamic_cast<sk::ParticleSystem*>(child.get())) found.emplace_back(system);
        return found;
    }
    std::vector<std::string> fireworkSounds() const
    {
        std::vector<std::string> sounds;
        for (const std::string& effect : effectsPlayed())
            if (effect.find("fireworks_") != std::string::npos) sounds.push_back(effect);
        return sounds;
    }

    sk::RefPtr<AchievementDialogLayer> dialog;
};

// The label shows the step in progress, while the bar shows the share of steps already collected,
// cut to an integer: 2 of 3 gives 66 and 1 of 6 gives 16. PASS_LEVEL has reached step 1 but not
// collected it, so its bar stays at 0 and only the text and the button tell that a reward waits.
TEST_F(AchievementTest, EachItemShowsItsStepProgressRewardAndText)
{
    progress("UNLOCK_ROLE", 2, 2); // step 3 of 3 is next
    progress("PASS_LEVEL", 1, 0); // a pass was reported, its reward waits
    progress("KILL_ENEMY", 2, 1);
    open();
    struct Item {
        const char* name;
        int percent;
        const char* progress;
        const char* reward;
        std::string description;
        bool highlighted;
    };
    const Item items[] = {
        { "PASS_LEVEL", 0, "1/42", "50", translated("achievement_unlocked"), true },
        { "ROLE_LV", 0, "1/6", "1000", translated("achievement_2_step_1"), false },
        { "ADOPT_ELF", 0, "1/5", "100", translated("achievement_3_step_1"), false },
        { "UNLOCK_ROLE", 66, "3/3", "15000", translated("achievement_4_step_3"), false },
        { "KILL_ENEMY", 16, "2/6", "1500", translated("achievement_unlocked"), true },
        { "STAR_COUNT", 0, "1/6", "200", translated("achievement_6_step_1"), false },
    };
    for (const Item& i : items) {
        SCOPED_TRACE(i.name);
        const std::string panel = item(itemOf(i.name));
        EXPECT_EQ(
            dynamic_cast<sk::ProgressBar*>(widgetIn(panel, "ProgressBar_star"))->getPercent(), i.percent);
        EXPECT_EQ(textIn(panel, "BitmapLabel_progress"), i.progress);
        EXPECT_EQ(textIn(panel, "BitmapLabel_coin"), i.reward);
        EXPECT_EQ(textIn(panel, "BitmapLabel_description"), i.description);
        EXPECT_THAT(pictureIn(panel, "Button_ok"),
            EndsWith(i.highlighted ? "ui/achievement_ok_highlight.png" : "ui/achievement_ok.png"));
        // The one action on a highlighted button calls attention to the waiting reward; the other
        // buttons stay still.
        EXPECT_EQ(widgetIn(panel, "Button_ok")->getNumberOfRunningActions(), i.highlighted ? 1u : 0u);
    }
    // If the lookup returned an empty text, the comparisons above could pass with blank labels.
    EXPECT_FALSE(translated("achievement_2_step_1").empty());
    EXPECT_EQ(platformCalls("showBannerAd"), 1);
}

// One step to collect and the number of coins that should fly. The cases from 500 up send one coin
// per 100, so 1100 sends 11 and 5000 sends 50; the smaller rewards may send 3 to 5.
struct RewardCase {
    const char* name;
    int step;
    int reward;
    int fewestCoins;
    int mostCoins;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failed case in place of
// the raw bytes of the struct.
void PrintTo(const RewardCase& c, std::ostream* out)
{
    *out << c.name << " step " << c.step;
}

class AchievementRewardTest : public AchievementTest, public testing::WithParamInterface<RewardCase> { };

TEST_P(AchievementRewardTest, CollectingPaysOnceSavesAndSendsCoinsFlying)
{
    const RewardCase& c = GetParam();
    NoticeCounter notices;
    achievements().setDelegate(&notices);
    // Leaves exactly one reward waiting: for STAR_COUNT step 2, both steps are reached and the
    // first is already collected.
    progress(c.name, c.step, c.step - 1);
    EXPECT_EQ(notices.unlocked, c.step);
    // The balance is set after the earlier steps are collected, so their rewards do not enter the
    // sums below.
    setCoins(1234);
    open();

    EXPECT_EQ(sk::test::filesWrittenBy([&] { collect(itemOf(c.name)); }), 2)
        << "the coins and the collected step in one save";

    EXPECT_EQ(coins(), 1234 + c.reward);
    EXPECT_EQ(textIn("Panel_root", "BitmapLabel_coinCount"), std::to_string(1234 + c.reward));
    EXPECT_GE(flyingCoins(), c.fewestCoins);
    EXPECT_LE(flyingCoins(), c.mostCoins);
    EXPECT_EQ(particles().size(), 3u); // the bursts at the coin counter
    // The notice goes out when the last waiting reward is taken. For STAR_COUNT, progress
    // collected step 1 while step 2 still waited, and that does not add to the count.
    EXPECT_EQ(notices.gotReward, 1); // no other reward waits
    EXPECT_EQ(achievements().getAchievementCurrentStep(c.name), c.step + 1);
    harness.runSeconds(1.1f);
    EXPECT_EQ(flyingCoins(), 0); // landed and gone

    // A second press must change nothing: the item has moved on to a step that is still locked.
    collect(itemOf(c.name)); // the next step is not reached yet
    EXPECT_EQ(coins(), 1234 + c.reward);
    EXPECT_EQ(flyingCoins(), 0);

    // After the restart the values come from the save, which shows that both the coins and the
    // step were written.
    restart();
    EXPECT_EQ(coins(), 1234 + c.reward);
    EXPECT_EQ(achievements().getAchievementCurrentStep(c.name), c.step + 1);
    EXPECT_EQ(
        achievements().getAchievementByName(c.name)->getAchievementStepState(c.step), ACHIEVEMENT_GOT_REWARD);
}

INSTANTIATE_TEST_SUITE_P(Rewards, AchievementRewardTest,
    testing::Values(RewardCase { "PASS_LEVEL", 1, 50, 3, 5 }, RewardCase { "STAR_COUNT", 2, 400, 3, 5 },
        RewardCase { "KILL_ENEMY", 1, 500, 5, 5 }, RewardCase { "ADOPT_ELF", 2, 1100, 11, 11 },
        RewardCase { "UNLOCK_ROLE", 1, 5000, 50, 50 }),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(AchievementTest, AStepNotYetReachedPaysNothing)
{
    setCoins(10);
    open();
    collect(itemOf("ROLE_LV"));
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(flyingCoins(), 0);
    EXPECT_TRUE(particles().empty());
    EXPECT_EQ(achievements().getCurrentAchievementStepState("ROLE_LV"), ACHIEVEMENT_LOCKED);
}

// The step is reached only after the dialog has been built, so the press must go by the manager's
// present state and not by what was read on opening.
TEST_F(AchievementTest, AStepReachedWhileTheScreenIsOpenCanBeCollected)
{
    NoticeCounter notices;
    achievements().setDelegate(&notices);
    open();
    achievements().unlockAchievementStep("ADOPT_ELF", 1); // a pet adopted elsewhere
    EXPECT_EQ(notices.unlocked, 1);
    collect(itemOf("ADOPT_ELF"));
    // The balance starts at 0, so the 100 are the reward of step 1. The panel then offers the 1100
    // of step 2.
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(textIn(item(itemOf("ADOPT_ELF")), "BitmapLabel_coin"), "1100");
}

// With all three steps collected the panel has no next step to show, so it falls back to a
// finished text, a reward of 0 and a full bar. The button keeps its highlighted picture but no
// longer moves.
TEST_F(AchievementTest, TheLastStepFinishesWithAFullBarAndFourFireworks)
{
    progress("UNLOCK_ROLE", 3, 2);
    open();
    const std::string panel = item(itemOf("UNLOCK_ROLE"));
    collect(itemOf("UNLOCK_ROLE"));
    EXPECT_TRUE(achievements().isAchievementFinished("UNLOCK_ROLE"));
    EXPECT_EQ(textIn(panel, "BitmapLabel_description"), translated("achievement_finished"));
    EXPECT_EQ(textIn(panel, "BitmapLabel_coin"), "0");
    EXPECT_EQ(dynamic_cast<sk::ProgressBar*>(widgetIn(panel, "ProgressBar_star"))->getPercent(), 100);
    EXPECT_THAT(pictureIn(panel, "ProgressBar_star"), EndsWith("ui/achievement_star3.png"));
    EXPECT_THAT(pictureIn(panel, "Button_ok"), EndsWith("ui/achievement_ok_highlight.png"));
    EXPECT_EQ(widgetIn(panel, "Button_ok")->getNumberOfRunningActions(), 0u);

    // Stops just short of the first firework at 1.0 s. The next wait ends at 3.45 s, just after
    // the fourth at 3.4 s.
    harness.runSeconds(0.95f);
    EXPECT_THAT(fireworkSounds(), testing::IsEmpty());
    harness.runSeconds(2.5f); // 1.0 + 0.6 + 1.0 + 0.8 s after the collect
    EXPECT_EQ(fireworkSounds().size(), 4u);

    setSound(false);
    // A second achievement is brought to its last step, because the first one is finished and
    // cannot set off fireworks again.
    progress("ADOPT_ELF", 5, 4);
    // The four sounds from before would otherwise still be in the list.
    harness.audio().clearEvents();
    collect(itemOf("ADOPT_ELF"));
    harness.runSeconds(3.5f);
    EXPECT_THAT(effectsPlayed(), testing::IsEmpty()); // fireworks are silent with sound off
}

// Every choice of the fireworks comes from the 48-bit generator, reseeded from the clock before
// each draw: replaying the same draws at the same times gives the same places, colours, sounds.
TEST_F(AchievementTest, FireworksDrawFromTheReseededGameGenerator)
{
    constexpr long kSeed = 424242;
    progress("UNLOCK_ROLE", 3, 2); // 15000 coins: 150 fly, each with three draws
    open();
    sk::TimeValue collectedAt {};
    // Seeding right before the press fixes the start of the sequence; the replay below starts from
    // the same seed.
    sk::GameRandom::seed(kSeed);
    // The coins are drawn at the moment of release, so that is the time the replay has to return
    // to.
    collect(itemOf("UNLOCK_ROLE"), [&] { collectedAt = harness.clock().now(); });

    struct Firework {
        sk::TimeValue drawnAt;
        sk::RefPtr<sk::ParticleSystem> system;
    };
    std::vector<Firework> fireworks;
    // Every system seen is held, so a new one cannot reuse a finished one's address.
    std::vector<sk::RefPtr<sk::ParticleSystem>> held = particles();
    std::set<sk::ParticleSystem*> seen;
    // The three bursts at the coin counter are marked as seen beforehand, so that only later
    // systems count as fireworks.
    for (const auto& burst : held)
        seen.insert(burst.get());
    for (int frame = 0; frame < 4 * 60; ++frame) {
        // Taken before the frame runs, because the draws made during the frame see this time. The
        // replay sets the clock back to it for each firework.
        const sk::TimeValue now = harness.clock().now();
        sk::CosmeticRandom::shared().nextU32(); // the effects' own generator moves on its own
        harness.runFrames(1);
        for (const auto& system : particles()) {
            held.push_back(system);
            if (seen.insert(system.get()).second) fireworks.push_back({ now, system });
        }
    }
    ASSERT_EQ(fireworks.size(), 4u);

    constexpr sk::Color4F kColours[] = { { 24, 79, 255, 255 }, { 225, 79, 75, 205 }, { 255, 70, 255, 255 },
        { 255, 255, 19, 255 }, { 0, 255, 49, 255 } };
    sk::GameRandom::seed(kSeed);
    // The clock enters into each draw, so the same seed gives the same values only with the clock
    // set back as well.
    harness.clock().set(collectedAt);
    // The 150 coins used 450 draws before the first firework. Without repeating them the generator
    // would be in another state and no later value would match.
    for (int draw = 0; draw < 150 * 3; ++draw)
        sk::GameRandom::draw();
    std::vector<std::string> sounds;
    for (const Firework& f : fireworks) {
        harness.clock().set(f.drawnAt);
        // The order of these draws is part of what is checked: x from 100 to 540, y from 200 to
        // 700, one of five colours, then sound 1 to 3. Swapping two of them gives other values.
        const float x = 100.0f + sk::GameRandom::draw() % 441;
        const float y = 200.0f + sk::GameRandom::draw() % 501;
        const sk::Color4F c = kColours[sk::GameRandom::draw() % 5];
        sounds.push_back("music/fireworks_" + std::to_string(sk::GameRandom::draw() % 3 + 1) + ".mp3");
        EXPECT_EQ(f.system->getPosition(), sk::Vec2(x, y));
        // The table holds channels from 0 to 255 and the particle system holds them from 0 to 1,
        // so 79 becomes 79 / 255.
        EXPECT_EQ(f.system->getStartColor(), (sk::Color4F { c.r / 255, c.g / 255, c.b / 255, c.a / 255 }));
    }
    std::vector<testing::Matcher<std::string>> expected;
    for (const std::string& sound : sounds)
        expected.push_back(EndsWith(sound));
    // Compares the sounds in playing order as well as by name.
    EXPECT_THAT(fireworkSounds(), testing::ElementsAreArray(expected));
}

TEST_F(AchievementTest, ShareAsksThePhoneAndKeepsTheScreenOpen)
{
    open();
    tapWidget("Button_share");
    EXPECT_EQ(platformCalls("share"), 1);
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre(EndsWith("music/click.mp3")));
    // Gives a closing dialog the time to disappear, so finding the panel afterwards shows that
    // sharing did not close it.
    runClosing();
    EXPECT_NE(harness.findByName("Panel_root"), nullptr);
}

// Goes through both ways out, each with and without a callback. The dialog closes in all four
// cases; a missing callback only adds a log line, and only the back key hides the banner here.
TEST_F(AchievementTest, LeavingCallsTheOwnerOrLogsThatThereIsNone)
{
    const char* kNoSelector = "button_cancel_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL";
    struct Case {
        bool backKey;
        bool withSelector;
        int hideBannerCalls;
    };
    for (const Case c : { Case { false, false, 0 }, Case { false, true, 0 }, Case { true, false, 1 },
             Case { true, true, 1 } }) {
        SCOPED_TRACE(testing::Message() << "back key " << c.backKey << ", selector " << c.withSelector);
        javaCalls.clear();
        // Callback counts and log lines add up over the cases, so each case compares with the
        // numbers from its own start.
        const int closes = callCount("close");
        const size_t logLines = harness.logLines().size();
        open(c.withSelector ? callback("close") : DialogCallback {});
        if (c.backKey)
            harness.backKey();
        else
            tapWidget("Button_back");
        EXPECT_EQ(callCount("close"), closes + (c.withSelector ? 1 : 0));
        const std::vector<std::string> lines = harness.logLines();
        // The search begins after the lines of earlier cases, since the first case has already
        // logged this message.
        const bool logged = std::find(lines.begin() + logLines, lines.end(), kNoSelector) != lines.end();
        EXPECT_EQ(logged, !c.withSelector);
        EXPECT_EQ(platformCalls("hideBannerAd"), c.hideBannerCalls);
        runClosing();
        EXPECT_EQ(harness.findByName("Panel_root"), nullptr);
        // The screen below must take keys again once the dialog is gone.
        EXPECT_TRUE(screen->isKeypadEnabled());
    }
}

} // namespace
