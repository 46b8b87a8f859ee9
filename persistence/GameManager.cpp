/*
 * Holds the player's profile in memory and mirrors it to the encrypted store under keys that
 * contain the device ID. init() loads everything, repairs impossible values and records the
 * launch; from then on getters answer from memory, while the saving setters change memory and
 * flush at once. The same object also serves the translated texts. Level and reward numbers start
 * at 1 for callers and in the keys, but at 0 in the arrays.
 */
#include "persistence/GameManager.h"

#include "engine/base/Clock.h"
#include "engine/io/Plist.h"
#include "persistence/ProfileKeys.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"

#include <climits>
#include <numeric>

namespace {

sk::RefPtr<GameManager>& instance()
{
    static sk::RefPtr<GameManager> manager;
    return manager;
}

UserDefaultEncrypt& store()
{
    return *UserDefaultEncrypt::sharedUserDefault();
}

int nowSeconds()
{
    return static_cast<int>(sk::Clock::shared().now().seconds);
}

// Counters only ever grow; saturate rather than overflow.
int addClamped(int value, int n)
{
    // Compares before adding, since signed overflow is undefined. With value INT_MAX - 2 and n = 5
    // the result is INT_MAX. n must not be negative, or INT_MAX - n would itself overflow; the
    // callers reject such values first.
    return value > INT_MAX - n ? INT_MAX : value + n;
}

} // namespace

GameManager* GameManager::sharedGameManager()
{
    auto& manager = instance();
    if (!manager) {
        // Stored before init() runs, so a nested call during init() gets this object instead of
        // starting a second one.
        manager = sk::makeRef<GameManager>();
        if (!manager->init()) manager = nullptr;
    }
    return manager.get();
}

void GameManager::purgeGameManager()
{
    instance() = nullptr;
}

bool GameManager::init()
{
    using namespace ProfileKeys;
    // Must come first, because key() builds every storage key from this ID.
    deviceID_ = PlatformInfo::getDeviceID();
    auto& s = store();
    // The member's current value is passed as the default, so a missing entry leaves the initial
    // value in place. The loads below work the same way.
    itemInvincibleCount_ = s.getIntegerForKey(key(kItemInvincibleCount), itemInvincibleCount_);
    itemBoomCount_ = s.getIntegerForKey(key(kItemBoomCount), itemBoomCount_);
    coinCount_ = s.getIntegerForKey(key(kCoinCount), coinCount_);
    for (int level = 1; level <= kSavedLevelCount; ++level) {
        int& stars = levelStarCounts_[level - 1];
        stars = s.getIntegerForKey(key(kLevelStarCount, level), stars);
    }
    highScore_ = s.getIntegerForKey(key(kHighScore), highScore_);
    totalKill_ = s.getIntegerForKey(key(kTotalKill), totalKill_);
    farthestDistance_ = s.getIntegerForKey(key(kFarthestDistance), farthestDistance_);
    gotPetReward_ = s.getBoolForKey(key(kGotPetReward), gotPetReward_);
    gotKuangbaoReward_ = s.getBoolForKey(key(kGotKuangbaoReward), gotKuangbaoReward_);
    for (int k = 1; k <= kCoinRewardCount; ++k) {
        gotCoinRewards_[k - 1] = s.getBoolForKey(key(kGotCoinReward, k), gotCoinRewards_[k - 1]);
    }
    for (int k = 1; k <= kInvincibleRewardCount; ++k) {
        gotInvincibleRewards_[k - 1]
            = s.getBoolForKey(key(kGotInvincibleReward, k), gotInvincibleRewards_[k - 1]);
    }
    loginCount_ = s.getIntegerForKey(key(kLoginCount), loginCount_);
    firstLoginTime_ = s.getIntegerForKey(key(kFirstLoginTime), firstLoginTime_);
    lastLoginTime_ = s.getIntegerForKey(key(kLastLoginTime), lastLoginTime_);
    // Has to run before the first-launch test, which compares the login count with 1: a damaged
    // count of 0 becomes 1 here.
    dropUnwritableValues();

    const int now = nowSeconds();
    // A count of 1 alone does not prove a first launch, since the count changes only through
    // addLoginCount(). The missing first login time tells the first launch from later ones.
    if (loginCount_ == 1 && firstLoginTime_ == 0) {
        isFirstLogin_ = true;
        firstLoginTime_ = now;
        lastLoginTime_ = now;
        s.setIntegerForKey(key(kFirstLoginTime), now);
        PlatformInfo::incrementRoleLevelAchievements(1);
    }
    // Memory keeps the previous launch's time: the daily reward counts from it.
    s.setIntegerForKey(key(kLastLoginTime), now);

    selectLevelGuideDone_ = s.getBoolForKey(key(kSelectGuide), selectLevelGuideDone_);
    gameComfirmGuideDone_ = s.getBoolForKey(key(kComfirmGuide), gameComfirmGuideDone_);
    petStoreGuideDone_ = s.getBoolForKey(key(kPetStoreGuide), petStoreGuideDone_);
    storyTransitionShown_ = s.getBoolForKey(key(kStoryTransitionShown), storyTransitionShown_);
    // The launch times are saved at once: a first start killed before any other save
    // must not count as a first start again.
    s.flush();

    loadTranslationFile("information.plist");
    return true;
}

// Repairs memory only. The damaged entry stays in storage until a setter writes that value again.
void GameManager::dropUnwritableValues()
{
    // No setter stores these values; a damaged entry reads as the key's default.
    for (int* count : { &itemInvincibleCount_, &itemBoomCount_, &coinCount_, &highScore_, &totalKill_,
             &farthestDistance_ }) {
        if (*count < 0) *count = 0;
    }
    for (int& stars : levelStarCounts_) {
        if (stars < 0) stars = 0;
    }
    // The login count starts at 1, not 0, so its lower limit differs from the other counters.
    if (loginCount_ < 1) loginCount_ = 1;
}

std::string GameManager::key(const char* suffix) const
{
    return saveKey(deviceID_, suffix);
}

// For numbered entries such as the stars of one level; the number is the caller's, starting at 1.
std::string GameManager::key(const char* suffixPattern, int number) const
{
    return saveKey(deviceID_, suffixPattern, number);
}

// Each change is flushed by itself, so progress up to the last setter call is on disk if the game
// is killed.
void GameManager::saveInt(const std::string& key, int value)
{
    store().setIntegerForKey(key, value);
    store().flush();
}

void GameManager::saveBool(const std::string& key, bool value)
{
    store().setBoolForKey(key, value);
    store().flush();
}

void GameManager::setItemInvincibleCount(int count)
{
    // A negative count is stored as 0, so spending more than is there cannot leave a debt. The
    // coin and boom setters do the same.
    itemInvincibleCount_ = count < 0 ? 0 : count;
    saveInt(key(ProfileKeys::kItemInvincibleCount), itemInvincibleCount_);
}

void GameManager::setItemBoomCount(int count)
{
    itemBoomCount_ = count < 0 ? 0 : count;
    saveInt(key(ProfileKeys::kItemBoomCount), itemBoomCount_);
}

void GameManager::setCoinCount(int count)
{
    coinCount_ = count < 0 ? 0 : count;
    saveInt(key(ProfileKeys::kCoinCount), coinCount_);
}

int GameManager::getLevelStarCount(int level) const
{
    // Checks against the whole array, so levels whose stars live only in memory can be read too.
    if (level < 1 || level > static_cast<int>(levelStarCounts_.size())) return 0;
    return levelStarCounts_[level - 1];
}

void GameManager::setLevelStarCount(int level, int stars)
{
    // A result without stars changes nothing. Otherwise the new count replaces the old one, even
    // when it is lower.
    if (stars < 1 || level < 1 || level > kLevelCount) return;
    levelStarCounts_[level - 1] = stars;
    // Levels above kSavedLevelCount keep their stars in memory only and lose them when the game
    // restarts.
    if (level <= kSavedLevelCount) saveInt(key(ProfileKeys::kLevelStarCount, level), stars);
}

int GameManager::getTotalStarCount() const
{
    // Sums only the levels that are saved, so the total does not shrink after a restart.
    return std::accumulate(levelStarCounts_.begin(), levelStarCounts_.begin() + kSavedLevelCount, 0);
}

void GameManager::setHighSocre(int score)
{
    // An equal or lower score returns early, which also spares a write and a flush. The distance
    // setter follows the same rule.
    if (score <= highScore_) return;
    highScore_ = score;
    saveInt(key(ProfileKeys::kHighScore), score);
}

void GameManager::setFarthestDistance(int distance)
{
    if (distance <= farthestDistance_) return;
    farthestDistance_ = distance;
    saveInt(key(ProfileKeys::kFarthestDistance), distance);
}

void GameManager::addTotalKill(int kills)
{
    // Keeps the total from falling and gives addClamped() the positive value it needs.
    if (kills <= 0) return;
    totalKill_ = addClamped(totalKill_, kills);
    saveInt(key(ProfileKeys::kTotalKill), totalKill_);
}

void GameManager::setGotPetReward(bool got)
{
    gotPetReward_ = got;
    saveBool(key(ProfileKeys::kGotPetReward), got);
}

void GameManager::setGotKuangbaoReward(bool got)
{
    gotKuangbaoReward_ = got;
    saveBool(key(ProfileKeys::kGotKuangbaoReward), got);
}

bool GameManager::isGotCoinReward(int reward) const
{
    // The range is tested before the array is read, so an unknown reward number answers false.
    return reward >= 1 && reward <= kCoinRewardCount && gotCoinRewards_[reward - 1];
}

void GameManager::setGotCoinReward(int reward, bool got)
{
    // An unknown number is ignored; without this check it would write outside the array and create
    // a stray key.
    if (reward < 1 || reward > kCoinRewardCount) return;
    gotCoinRewards_[reward - 1] = got;
    saveBool(key(ProfileKeys::kGotCoinReward, reward), got);
}

bool GameManager::isGotInvincibleReward(int reward) const
{
    return reward >= 1 && reward <= kInvincibleRewardCount && gotInvincibleRewards_[reward - 1];
}

void GameManager::setGotInvincibleReward(int reward, bool got)
{
    if (reward < 1 || reward > kInvincibleRewardCount) return;
    gotInvincibleRewards_[reward - 1] = got;
    saveBool(key(ProfileKeys::kGotInvincibleReward, reward), got);
}

void GameManager::addLoginCount(int n)
{
    // The count can only rise, so the reward day derived from it never goes back.
    if (n <= 0) return;
    loginCount_ = addClamped(loginCount_, n);
    saveInt(key(ProfileKeys::kLoginCount), loginCount_);
}

bool GameManager::isLoginRewardDue() const
{
    // At a login count of 1 the reward is due without looking at the wait or the claim flag.
    if (loginCount_ == 1) return true;
    // Computed in long long because a damaged, strongly negative stored time could overflow an
    // int. If the clock was set back the wait is negative, and no reward is due until it catches
    // up.
    const long long waited = static_cast<long long>(nowSeconds()) - lastLoginTime_;
    return loginCount_ <= kLoginRewardDays && !gotLoginReward_ && waited >= kLoginRewardWait;
}

// Day 1 is the first entry, so day 3 gives 1500 coins; days outside the table, such as 0 or 9,
// give 0.
int GameManager::getLoginRewardCoins(int day)
{
    static constexpr int coins[kLoginRewardDays] = { 500, 1000, 1500, 2000, 2800, 3500, 5000, 7000 };
    return day >= 1 && day <= kLoginRewardDays ? coins[day - 1] : 0;
}

void GameManager::setSelectLevelGuideDone(bool done)
{
    selectLevelGuideDone_ = done;
    saveBool(key(ProfileKeys::kSelectGuide), done);
}

void GameManager::setGameComfirmGuideDone(bool done)
{
    gameComfirmGuideDone_ = done;
    saveBool(key(ProfileKeys::kComfirmGuide), done);
}

void GameManager::setPetStoreGuideDone(bool done)
{
    petStoreGuideDone_ = done;
    saveBool(key(ProfileKeys::kPetStoreGuide), done);
}

void GameManager::setStoryTransitionShown(bool shown)
{
    storyTransitionShown_ = shown;
    saveBool(key(ProfileKeys::kStoryTransitionShown), shown);
}

void GameManager::loadTranslationFile(const std::string& path)
{
    // Cleared first so that texts of a previously loaded file do not mix with the new ones.
    translations_.clear();
    const sk::Value table = sk::readPlistFile(path);
    for (const auto& [key, text] : table.asDictionary()) {
        // Entries of other types are skipped, so getString() treats them like missing keys.
        if (text.type() == sk::Value::Type::String) translations_[key] = text.asString();
    }
}

std::string GameManager::getString(const std::string& key) const
{
    const auto it = translations_.find(key);
    // A missing key gives an empty string, which callers cannot tell from a text that is itself
    // empty.
    return it == translations_.end() ? std::string() : it->second;
}
