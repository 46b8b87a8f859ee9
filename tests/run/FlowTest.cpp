// Pause, death and relive, passing and failing, and what a run saves.

#include "tests/run/RunFixture.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "engine/base/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/BitmapLabel.h"
#include "online/DownloadManager.h"
#include "persistence/GameManager.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/maps/SelectLevelLayer2.h"
#include "ui/startup/StoryTransitionLayer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Twelve counted enemies (a third is 4) in the lanes beside the role's, then the end: passed at 160.
std::string twelveEnemyLevel()
{
    std::string rows;
    // Three rows of four enemies make the twelve; the middle lane stays empty so that the role can
    // fly through.
    for (int d = 20; d <= 60; d += 20)
        rows += row(d, 10, { ENEMY_NORMAL_1, ENEMY_NORMAL_1, kNothing, ENEMY_NORMAL_1, ENEMY_NORMAL_1 });
    return rows + row(100, 10, { kNothing, kNothing, kNothing, kNothing, kNothing });
}

// Adds to the run fixture a way to kill the role, access to the saved profile and a lookup of the
// screen shown after a run.
class FlowTest : public RunTest {
protected:
    // The default table suits tests that need a level with a known enemy count and an early end;
    // others pass their own. Returns null if the run does not start.
    GameLayer* start(int level = 1, RoleType role = ROLE_LADY, const std::string& table = twelveEnemyLevel())
    {
        writeLevel(level, table);
        GameLayer* game = startRun(level, role);
        if (game) moveRole(kRolePoint);
        return game;
    }
    // Puts the barrier where the role is now and runs one frame for the collision to take effect.
    // An invincible role survives it, so callers must wait until invincibility from a relive is
    // over.
    void hitRole()
    {
        placeItem(run->getRole()->getPosition(), BARRIER_1);
        harness.runFrames(1);
    }
    GameManager* profile() const { return GameManager::sharedGameManager(); }
    // The screen of type T the running scene shows, or null.
    template <class T> T* screenOf() const
    {
        // Looks only at the scene's direct children; a layer nested deeper is not found.
        for (const sk::RefPtr<sk::Node>& child : harness.runningScene()->getChildren())
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        return nullptr;
    }
};

TEST_F(FlowTest, BackKeyDoesNothingDuringTheStartSequence)
{
    writeLevel(1, twelveEnemyLevel());
    LevelManager::sharedLevelManager()->setCurrentLevel(1);
    // Shows the scene directly instead of through start(), so that the key press comes 30 frames
    // in, ahead of the wait for the role to become active.
    harness.director().runWithScene(GameLayer::createScene());
    GameLayer* game = shownRun();
    harness.runFrames(30);
    harness.backKey();
    ASSERT_TRUE(harness.runUntil([&] { return game->getRole()->isActive(); }));
    harness.runFrames(10);
    // A pause would have stopped the run's steps, so a background update that is still scheduled
    // shows that the key was ignored.
    EXPECT_TRUE(game->isScheduled("updateBackground"));
}

TEST_F(FlowTest, PauseStopsTheStepsWhileShotsInFlightKeepMoving)
{
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    // A shot has to be in flight before the pause, or there would be nothing to follow afterwards.
    ASSERT_TRUE(harness.runUntil([&] { return game->getRoleBullets().size() > 0; }));
    sk::Button* pause = game->getPauseButton();
    harness.tap(pause->convertToWorldSpaceAR({ 0, 0 }));
    EXPECT_FALSE(game->getRole()->isActive());
    EXPECT_FALSE(game->isKeypadEnabled());

    const float distance = game->getCurrentDistance();
    // Keeps the shot alive for the comparison even if it leaves the run's list in the meantime.
    sk::RefPtr<Bullet> shot(game->getRoleBullets()[0]);
    const float shotY = shot->getPositionY();
    const size_t shots = game->getRoleBullets().size();
    harness.runFrames(2);
    // Exact comparison of floats is right here: with the steps stopped, nothing may be added to
    // the distance.
    EXPECT_EQ(game->getCurrentDistance(), distance);
    EXPECT_GT(shot->getPositionY(), shotY);
    EXPECT_LE(game->getRoleBullets().size(), shots); // none fired

    ASSERT_TRUE(tapWidget("Button_resume"));
    // Resuming takes effect after about a second: the distance stands still at 0.9 s and has grown
    // by 1.1 s.
    harness.runSeconds(0.9f);
    EXPECT_EQ(game->getCurrentDistance(), distance);
    harness.runSeconds(0.2f);
    EXPECT_GT(game->getCurrentDistance(), distance);
    EXPECT_TRUE(game->isKeypadEnabled());
}

TEST_F(FlowTest, QueenRelivesFreeOnceThenRelivesCostMoreEachTime)
{
    // The table has no enemies, so each death in this test comes from hitRole() and the price can
    // be worked out from the count.
    GameLayer* game = start(5, ROLE_QUEEN, row(900, 5, { kNothing, kNothing, kNothing, kNothing, kNothing }));
    ASSERT_NE(game, nullptr);
    // With an empty purse only a free relive can bring the role back.
    profile()->setCoinCount(0);
    hitRole();
    ASSERT_FALSE(game->getRole()->isActive());
    harness.runSeconds(0.6f);
    ASSERT_TRUE(tapWidget("Button_ok")); // the queen's free relive
    harness.runSeconds(1.1f);
    EXPECT_TRUE(game->getRole()->isActive());
    EXPECT_TRUE(game->getRole()->isInvincible());
    // The free relive is not counted as a death, so the first paid one is priced for one death: (1
    // + 5) * 100 = 600.
    EXPECT_EQ(game->getDeathCount(), 0);
    EXPECT_EQ(profile()->getCoinCount(), 0);
    harness.runSeconds(2.5f); // the relive's invincibility is over

    struct Paid {
        int coins; // in the profile when the role is hit
        int price;
    };
    // (deaths^2 + level) * 100 in level 5: 600, then 900, exactly afforded.
    for (Paid paid : { Paid { 5000, 600 }, Paid { 900, 900 } }) {
        profile()->setCoinCount(paid.coins);
        moveRole(kRolePoint);
        hitRole();
        harness.runSeconds(0.6f);
        EXPECT_EQ(game->getRelivePrice(), paid.price);
        ASSERT_TRUE(tapWidget("Button_ok")) << paid.price;
        harness.runSeconds(1.1f);
        EXPECT_TRUE(game->getRole()->isActive());
        EXPECT_EQ(profile()->getCoinCount(), paid.coins - paid.price);
        // Waits out the invincibility, without which the next hit would not kill the role.
        harness.runSeconds(2.5f);
    }
    // The next costs 1400: one coin short, the run fails at once.
    profile()->setCoinCount(1399);
    moveRole(kRolePoint);
    hitRole();
    harness.runSeconds(0.6f);
    // Three deaths in level 5 give (9 + 5) * 100 = 1400, so 1399 coins do not suffice. The free
    // relive is still left out of the count.
    EXPECT_EQ(game->getDeathCount(), 3);
    EXPECT_EQ(game->getRunResult(), RunResult::Failed);
    EXPECT_NE(harness.findByName("Button_restart"), nullptr); // the failure dialog
    EXPECT_EQ(profile()->getCoinCount(), 1399);
}

TEST_F(FlowTest, DecliningAPaidReliveFailsTheRun)
{
    // Far more than the 200 a first relive costs in level 1, so the run ends because the offer is
    // declined and not for lack of coins.
    profile()->setCoinCount(5000);
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    hitRole();
    harness.runSeconds(0.6f);
    ASSERT_TRUE(tapWidget("Button_cancel"));
    harness.runSeconds(0.3f);
    EXPECT_EQ(game->getRunResult(), RunResult::Failed);
    EXPECT_EQ(profile()->getCoinCount(), 5000);
}

TEST_F(FlowTest, ARestartOfTheLevelDecodesNoneOfItsArtAgain)
{
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    profile()->setCoinCount(0); // no relive: the run fails at once
    const std::vector<std::string> art
        = { game->getBackgroundFile(), "item_barrier/item_barrier.png", "role_bullet/role_bullet.png",
              "pet_bullet/pet_bullet.png", "explosion/explosion.png", "ui/cloud1.png", "ui/cloud2.png" };
    // Kept only to compare addresses: the same pointer after the restart means that the cache
    // still holds the texture decoded for the first run.
    std::vector<const sk::Texture2D*> decoded;
    for (const std::string& file : art) {
        decoded.push_back(sk::TextureCache::shared().textureForKey(file));
        EXPECT_NE(decoded.back(), nullptr) << file << " is not decoded when the level starts";
    }
    hitRole();
    harness.runSeconds(0.6f);
    ASSERT_TRUE(tapWidget("Button_restart"));
    harness.runSeconds(1);
    ASSERT_NE(shownRun(), nullptr);
    // Makes sure the restart really put a new run on the screen; otherwise the textures would
    // match trivially.
    ASSERT_NE(shownRun(), game);
    for (size_t i = 0; i < art.size(); ++i)
        EXPECT_EQ(sk::TextureCache::shared().textureForKey(art[i]), decoded[i])
            << art[i] << " was decoded again";
}

// Both ways of ending are tried with three stored stars and with none, so neither a loss nor a
// gain of stars can go unnoticed.
struct EndCase {
    const char* name;
    int storedStars;
    bool abandoned; // left through pause -> menu, else failed
};

class RunEndTest : public FlowTest, public testing::WithParamInterface<EndCase> { };

// A run that ends without passing still adds its coins, kills, score and distance, but
// never touches the level's stars.
TEST_P(RunEndTest, UnpassedRunSavesTotalsAndKeepsTheStars)
{
    const EndCase& c = GetParam();
    profile()->setLevelStarCount(1, c.storedStars);
    // Starting from zero makes the profile's final count equal to the run's own coins, and leaves
    // nothing to pay a relive with.
    profile()->setCoinCount(0);
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    placeItem(kRolePoint, ITEM_COIN_BIG);
    for (int i = 0; i < 4; ++i) // a third of the level: two stars if it were passed
        placeEnemy({ 320, 400.0f + 60 * i }, ENEMY_NORMAL_3, 1);
    harness.runFrames(90);
    ASSERT_EQ(game->getKillCount(), 4);
    const int coins = game->getCurrentCoinCount();
    // At least ten and not exactly ten, since drops of the killed enemies may add coins. The count
    // read above is the one compared with the profile.
    ASSERT_GE(coins, 10);

    if (c.abandoned) {
        ASSERT_TRUE(tapWidget("Button_pause"));
        harness.runSeconds(0.5f);
        ASSERT_TRUE(tapWidget("Button_menu"));
    } else {
        hitRole();
        harness.runSeconds(0.6f); // no coins for a relive: the run fails
        EXPECT_EQ(game->getRunResult(), RunResult::Failed);
    }
    EXPECT_EQ(profile()->getCoinCount(), coins);
    EXPECT_EQ(profile()->getTotalKill(), 4);
    EXPECT_EQ(profile()->getHighScore(), game->getCurrentScore());
    EXPECT_GT(profile()->getHighScore(), 0);
    // The profile stores whole units, so the run's distance is cut to an integer before comparing.
    EXPECT_EQ(profile()->getFarthestDistance(), static_cast<int>(game->getCurrentDistance()));
    EXPECT_EQ(profile()->getLevelStarCount(1), c.storedStars);
    EXPECT_EQ(game->getSavedStars(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, RunEndTest,
    testing::Values(EndCase { "failed_replay_keeps_three", 3, false },
        EndCase { "failed_first_try_gives_none", 0, false },
        EndCase { "abandoned_replay_keeps_three", 3, true },
        EndCase { "abandoned_first_try_gives_none", 0, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, PassedRunSavesItsStarsEvenBelowTheStoredOnes)
{
    // Three stars are stored beforehand to show that a pass replaces them with its own result,
    // even a lower one, whereas an unpassed run leaves them alone.
    profile()->setLevelStarCount(1, 3);
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    placeEnemy({ 320, 400 }, ENEMY_NORMAL_3, 1);
    harness.runFrames(30);
    ASSERT_EQ(game->getKillCount(), 1);
    // Lets the role survive the table's enemies up to the end of the level.
    game->getRole()->setInvincible(true);
    ASSERT_TRUE(harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 2000));
    EXPECT_EQ(game->getRunResult(), RunResult::Passed);
    // One kill is below a third of twelve, which is 4, so the pass earns the minimum of one star.
    EXPECT_EQ(game->getSavedStars(), 1); // 1 kill of 12 enemies
    EXPECT_EQ(profile()->getLevelStarCount(1), 1);
}

TEST_F(FlowTest, ThePassedRunsCounterShowsTheDistanceOfThePassDialog)
{
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    game->getRole()->setInvincible(true);
    ASSERT_TRUE(harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 2000));
    harness.runSeconds(1.5f); // the pass dialog opens 1 s after the end
    auto* counter = harness.findByName<sk::BitmapLabel>("BitmapLabel_distance");
    ASSERT_NE(counter, nullptr);
    // The counter is the run's (the first label of that name); the dialog's comes later.
    const std::string shown = counter->getStringValue();
    // The counter shows the distance without its fraction: 160.7 would read 160m.
    EXPECT_EQ(shown, std::to_string(static_cast<int>(game->getCurrentDistance())) + "m");
}

struct StarStep {
    const char* name;
    int kills; // of the level's six
    int stars;
};

class StarStepTest : public FlowTest, public testing::WithParamInterface<StarStep> { };

// Six counted enemies beside the role's lane (a third is 2), then the end.
std::string sixEnemyLevel()
{
    std::string rows;
    // Two rows of three enemies make the six; the middle and last lanes stay empty.
    for (int d = 20; d <= 40; d += 20)
        rows += row(d, 10, { ENEMY_NORMAL_1, ENEMY_NORMAL_1, kNothing, ENEMY_NORMAL_1, kNothing });
    return rows + row(100, 10, { kNothing, kNothing, kNothing, kNothing, kNothing });
}

// Stars step up at a third and at two thirds of the level's enemies, and stop at three.
TEST_P(StarStepTest, PassedRunEarnsStarsByTheShareOfKills)
{
    const StarStep& c = GetParam();
    AchievementManager* achievements = AchievementManager::sharedAchievementManager();
    // Sets the total just short of the step: with 2 kills to come it starts at 998 and the run
    // brings it to exactly 1000. This also shows that the run's kills are added once, as a missing
    // kill would leave step 2 locked.
    profile()->addTotalKill(1000 - c.kills); // the run's kills reach the second KILL_ENEMY step
    GameLayer* game = start(1, ROLE_LADY, sixEnemyLevel());
    ASSERT_NE(game, nullptr);
    game->getRole()->setInvincible(true); // the placed enemies' shots miss
    // The enemies have 1 HP and stand above one another, 60 points apart, in the column the role
    // shoots along.
    for (int i = 0; i < c.kills; ++i)
        placeEnemy({ 320, 400.0f + 60 * i }, ENEMY_NORMAL_1, 1);
    ASSERT_TRUE(harness.runUntil([&] { return game->getKillCount() >= c.kills; }, 600));
    // Out of play from now on: the table's own enemies and the drops (a rush item would
    // kill) fly past while the level runs to its end.
    game->getRole()->setShooting(false);
    game->getRole()->setActive(false);
    ASSERT_TRUE(harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 2000));
    ASSERT_EQ(game->getKillCount(), c.kills) << "no other kill on the way";
    EXPECT_EQ(game->getSavedStars(), c.stars);
    EXPECT_EQ(profile()->getLevelStarCount(1), c.stars);
    const Achievement* kills = achievements->getAchievementByName("KILL_ENEMY");
    EXPECT_EQ(kills->getAchievementStepState(2), ACHIEVEMENT_UNLOCKED); // exactly 1000 kills
    EXPECT_EQ(kills->getAchievementStepState(3), ACHIEVEMENT_LOCKED);
}

// The borders belong to the higher step: with six enemies, 2 kills already give two stars and 4
// give three, while 1 and 3 stay just below.
INSTANTIATE_TEST_SUITE_P(Shares, StarStepTest,
    testing::Values(StarStep { "below_a_third", 1, 1 }, StarStep { "a_third", 2, 2 },
        StarStep { "below_two_thirds", 3, 2 }, StarStep { "two_thirds", 4, 3 },
        StarStep { "every_enemy", 6, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

struct StarTotal {
    const char* name;
    int otherStars; // stored for levels 2 and on
    int step; // of STAR_COUNT that the passed run's one star reaches
    bool unlocked;
};

class StarTotalTest : public FlowTest, public testing::WithParamInterface<StarTotal> { };

// Each STAR_COUNT step opens at exactly its total of stars, not one star later.
TEST_P(StarTotalTest, StarCountStepOpensAtItsTotal)
{
    const StarTotal& c = GetParam();
    // Fills levels from 2 upwards with three stars each and puts the rest in the last one: 20
    // becomes three each in levels 2 to 7 and two in level 8. Level 1 is left out because the run
    // itself earns its star there.
    for (int level = 2, left = c.otherStars; left > 0; ++level, left -= 3)
        profile()->setLevelStarCount(level, std::min(3, left));
    GameLayer* game = start();
    ASSERT_NE(game, nullptr);
    game->getRole()->setInvincible(true);
    ASSERT_TRUE(harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 2000));
    // The totals below rest on the run adding exactly one star, so the test stops here if it
    // earned more.
    ASSERT_EQ(game->getSavedStars(), 1);
    ASSERT_EQ(profile()->getTotalStarCount(), c.otherStars + 1);
    const Achievement* stars
        = AchievementManager::sharedAchievementManager()->getAchievementByName("STAR_COUNT");
    // Compares two truth values, so one line covers both the cases that must open the step and
    // those that must not.
    EXPECT_EQ(stars->getAchievementStepState(c.step) == ACHIEVEMENT_UNLOCKED, c.unlocked);
}

// Totals are the stored stars plus one: 21 opens step 1 and 20 does not; 90 opens step 5 and 89
// does not.
INSTANTIATE_TEST_SUITE_P(Totals, StarTotalTest,
    testing::Values(StarTotal { "twenty_one", 20, 1, true }, StarTotal { "twenty", 19, 1, false },
        StarTotal { "thirty_three", 32, 2, true }, StarTotal { "ninety", 89, 5, true },
        StarTotal { "eighty_nine", 88, 5, false }),
    [](const auto& info) { return std::string(info.param.name); });

struct PassCase {
    const char* name;
    int level;
    int availableBefore;
    int availableAfter;
    int invincibleReward;
};

class PassTest : public FlowTest, public testing::WithParamInterface<PassCase> { };

TEST_P(PassTest, PassingSavesUnlocksAndRewards)
{
    const PassCase c = GetParam();
    LevelManager::sharedLevelManager()->setAvailableLevel(c.availableBefore);
    // One item is already owned, so a reward that overwrote the count instead of adding to it
    // would show: 1 + 3 must give 4.
    profile()->setItemInvincibleCount(1);
    GameLayer* game = start(c.level);
    ASSERT_NE(game, nullptr);
    game->getRole()->setInvincible(true); // survive the enemies
    ASSERT_TRUE(harness.runUntil([&] { return game->getRunResult() != RunResult::Running; }, 2000));
    EXPECT_EQ(game->getRunResult(), RunResult::Passed);
    EXPECT_GE(game->getCurrentDistance(), 160);
    EXPECT_EQ(LevelManager::sharedLevelManager()->getAvailableLevel(), c.availableAfter);
    EXPECT_EQ(profile()->getItemInvincibleCount(), 1 + c.invincibleReward);
    // The pass sound is not due at once; it is looked for 1.1 s after the result is set.
    harness.runSeconds(1.1f);
    EXPECT_TRUE(effectPlayed("music/pass_level.mp3"));
}

// Only passing the highest available level opens another, and 42 opens none after it. Levels 43
// and 47 give three items and leave the available level as it was.
INSTANTIATE_TEST_SUITE_P(Levels, PassTest,
    testing::Values(PassCase { "available_level_opens_the_next", 3, 3, 4, 0 },
        PassCase { "earlier_level_opens_nothing", 2, 3, 3, 0 },
        PassCase { "last_level_stays_last", 42, 42, 42, 0 },
        PassCase { "bonus_level_gives_three_invincibles", 43, 10, 10, 3 },
        PassCase { "last_bonus_level_too", 47, 10, 10, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

struct ShootCase {
    int level;
    bool shoots;
};

class NoShootTest : public FlowTest, public testing::WithParamInterface<ShootCase> { };

TEST_P(NoShootTest, NobodyShootsInLevels44And47)
{
    // Both pets are present, so an empty list of pet bullets is due to the level and not to
    // missing pets. Level 43 is the counterpart in which role and pets do shoot.
    choosePets(PET_ICE, 1, PET_CANDY, 1);
    GameLayer* game = start(GetParam().level);
    ASSERT_NE(game, nullptr);
    harness.runSeconds(1.0f);
    EXPECT_EQ(game->getRoleBullets().size() > 0, GetParam().shoots);
    EXPECT_EQ(game->getPetBullets().size() > 0, GetParam().shoots);
}

INSTANTIATE_TEST_SUITE_P(Levels, NoShootTest,
    testing::Values(ShootCase { 43, true }, ShootCase { 44, false }, ShootCase { 47, false }),
    [](const auto& info) { return "level_" + std::to_string(info.param.level); });

TEST_F(FlowTest, SameClockGivesTheSameRun)
{
    struct Outcome {
        float distance;
        int score, coins, kills;
        std::vector<int> drops;
        // Compares the members one by one, the float exactly and the drops in list order, so the
        // smallest drift between the runs counts as a difference.
        bool operator==(const Outcome&) const = default;
    };
    auto play = [&] {
        // Clock and random seed are both reset before the run starts; anything left over from the
        // first run would make the second differ.
        harness.clock().set(GameHarness::kDefaultStart);
        sk::GameRandom::seed(0); // as a fresh process starts
        GameLayer* game = start();
        choosePets(PET_NONE, 0);
        for (int i = 0; i < 4; ++i)
            placeEnemy({ 320, 400.0f + 60 * i }, ENEMY_NORMAL_1, 1);
        harness.runFrames(120);
        Outcome o { game->getCurrentDistance(), game->getCurrentScore(), game->getCurrentCoinCount(),
            game->getKillCount(), {} };
        for (size_t i = 0; i < game->getItems().size(); ++i)
            o.drops.push_back(game->getItems()[i]->getBarrierItemProperty().barrierItemType);
        return o;
    };
    const Outcome first = play();
    const Outcome second = play();
    // Guards against two runs that are equal only because nothing happened in them.
    EXPECT_EQ(first.kills, 4);
    EXPECT_TRUE(first == second);
}

// Leaving a run opens the map of the player's progress; the first pass into the
// second map tells the story of the way there first.
TEST_F(FlowTest, LeavingOpensTheMapOfTheProgressAndTheFirstPassIntoMapTwoItsStory)
{
    enum class Next { FirstMap, SecondMap, Story };
    struct Case {
        int available;
        bool downloaded;
        bool storyShown;
        bool afterPass;
        Next next;
    };
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    sk::FileUtils::shared().addSearchPath(std::string(source) + "/pack", true);
    // The third case is the one that tells the story; each of the others differs from it in a
    // single value: available level 12 or 35, pack not downloaded, story already shown, or run
    // left without passing. Together they show that all four conditions are needed.
    for (const Case c : { Case { 12, true, false, true, Next::FirstMap },
             Case { 31, false, false, true, Next::FirstMap }, Case { 31, true, false, true, Next::Story },
             Case { 31, true, true, true, Next::SecondMap }, Case { 31, true, false, false, Next::SecondMap },
             Case { 35, true, false, true, Next::SecondMap } }) {
        SCOPED_TRACE(testing::Message()
            << "available " << c.available << (c.downloaded ? ", pack" : "")
            << (c.storyShown ? ", story seen" : "") << (c.afterPass ? ", passed" : ""));
        GameLayer* game = start();
        ASSERT_NE(game, nullptr);
        // All three values are set again in each round, so that nothing a former round changed,
        // such as the story being marked as shown, carries over.
        DownloadManager::sharedDownloadManager()->setDownloaded(c.downloaded);
        LevelManager::sharedLevelManager()->setAvailableLevel(c.available);
        profile()->setStoryTransitionShown(c.storyShown);
        c.afterPass ? game->passLevel2SelectLevelLayer() : game->transition2SelectLevelLayer();
        // One frame lets the scene change take place before the running scene is examined.
        harness.runFrames(1);
        // The three checks go together: the expected screen must be there and the other two must
        // not.
        EXPECT_EQ(screenOf<SelectLevelLayer>() != nullptr, c.next == Next::FirstMap);
        EXPECT_EQ(screenOf<SelectLevelLayer2>() != nullptr, c.next == Next::SecondMap);
        EXPECT_EQ(screenOf<StoryTransitionLayer>() != nullptr, c.next == Next::Story);
    }
}

} // namespace
