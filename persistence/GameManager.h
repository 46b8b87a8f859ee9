#pragma once
// The player profile: coins, items, stars per level, records, one-time reward and
// guide flags, the daily login counters, the settings that last until exit and the
// translation table. Everything is loaded once by init(); afterwards memory is the
// truth and every setter writes its value back to the save store and flushes.
// Save keys are the device id followed by a fixed suffix (ProfileKeys.h, SaveKey.h).

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

class GameManager : public sk::Ref {
public:
    static constexpr int kLevelCount = 48; // 1-42 regular, 43-47 bonus, 48 endless
    static constexpr int kSavedLevelCount = 42; // stars of bonus and endless levels are not saved
    static constexpr int kCoinRewardCount = 7;
    static constexpr int kInvincibleRewardCount = 8;
    static constexpr int kLoginRewardDays = 8;
    static constexpr int kLoginRewardWait = 86400; // seconds since the previous launch

    // The singleton, built and loaded on first call; null only if loading failed.
    static GameManager* sharedGameManager();
    // Releases the singleton; the next sharedGameManager() loads a new one.
    virtual void purgeGameManager();

    virtual bool getSoundEnable() { return soundEnable_; }
    virtual void setSoundEnable(bool enable) { soundEnable_ = enable; }
    // 0 slow, 1 normal, 2 fast.
    virtual int getTouchSpeed() { return touchSpeed_; }
    virtual void setTouchSpeed(int speed) { touchSpeed_ = speed; }
    // True only during the very first start of the game on the device.
    virtual bool getIsFirstLogin() { return isFirstLogin_; }
    virtual void setIsFirstLogin(bool first) { isFirstLogin_ = first; }

    virtual bool init();

    std::string getDeviceID() const { return deviceID_; }

    int getItemInvincibleCount() const { return itemInvincibleCount_; }
    void setItemInvincibleCount(int count);
    int getItemBoomCount() const { return itemBoomCount_; }
    void setItemBoomCount(int count);
    int getCoinCount() const { return coinCount_; }
    void setCoinCount(int count);

    int getLevelStarCount(int level) const;
    void setLevelStarCount(int level, int stars);
    int getTotalStarCount() const;

    int getHighScore() const { return highScore_; }
    void setHighSocre(int score);
    int getFarthestDistance() const { return farthestDistance_; }
    void setFarthestDistance(int distance);
    int getTotalKill() const { return totalKill_; }
    void addTotalKill(int kills);

    bool isGotPetReward() const { return gotPetReward_; }
    void setGotPetReward(bool got);
    bool isGotKuangbaoReward() const { return gotKuangbaoReward_; }
    void setGotKuangbaoReward(bool got);
    bool isGotCoinReward(int reward) const;
    void setGotCoinReward(int reward, bool got);
    bool isGotInvincibleReward(int reward) const;
    void setGotInvincibleReward(int reward, bool got);

    int getLoginCount() const { return loginCount_; }
    void addLoginCount(int n);
    int getFirstLoginTime() const { return firstLoginTime_; }
    // The start time of the previous launch (of this one on the very first start).
    int getLastLoginTime() const { return lastLoginTime_; }
    bool isGotLoginReward() const { return gotLoginReward_; }
    void setGotLoginReward(bool got) { gotLoginReward_ = got; }
    // Whether the daily reward for day getLoginCount() is to be offered now: day 1 at
    // once, days 2-8 once per launch and only 24 hours after the previous launch.
    bool isLoginRewardDue() const;
    // Coins of the daily reward of a day (1-8); 0 for any other day.
    static int getLoginRewardCoins(int day);

    bool isSelectLevelGuideDone() const { return selectLevelGuideDone_; }
    void setSelectLevelGuideDone(bool done);
    bool isGameComfirmGuideDone() const { return gameComfirmGuideDone_; }
    void setGameComfirmGuideDone(bool done);
    bool isPetStoreGuideDone() const { return petStoreGuideDone_; }
    void setPetStoreGuideDone(bool done);
    bool isStoryTransitionShown() const { return storyTransitionShown_; }
    void setStoryTransitionShown(bool shown);

    // Replaces the translation table with the dictionary of a plist file; a missing
    // or unreadable file leaves the table empty.
    void loadTranslationFile(const std::string& path);
    // The translated text of `key`; "" when the key or the table is missing.
    std::string getString(const std::string& key) const;

private:
    void dropUnwritableValues();
    std::string key(const char* suffix) const;
    std::string key(const char* suffixFormat, int number) const;
    void saveInt(const std::string& key, int value);
    void saveBool(const std::string& key, bool value);

    bool soundEnable_ = true;
    int touchSpeed_ = 1;
    bool isFirstLogin_ = false;
    std::string deviceID_;
    std::map<std::string, std::string> translations_;
    int itemInvincibleCount_ = 0;
    int itemBoomCount_ = 0;
    int coinCount_ = 0;
    std::vector<int> levelStarCounts_ = std::vector<int>(kLevelCount, 0);
    int highScore_ = 0;
    int farthestDistance_ = 0;
    int totalKill_ = 0;
    bool gotPetReward_ = false;
    bool gotKuangbaoReward_ = false;
    std::vector<bool> gotCoinRewards_ = std::vector<bool>(kCoinRewardCount, false);
    std::vector<bool> gotInvincibleRewards_ = std::vector<bool>(kInvincibleRewardCount, false);
    int loginCount_ = 1;
    int firstLoginTime_ = 0;
    int lastLoginTime_ = 0;
    bool selectLevelGuideDone_ = false;
    bool gameComfirmGuideDone_ = false;
    bool petStoreGuideDone_ = false;
    bool gotLoginReward_ = false;
    bool storyTransitionShown_ = false;
};
