#pragma once
// The six achievements: their steps' states in the save store, and one
// listener told when a step is reached and when no reward waits any more.

#include "content/Achievement.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class AchievementDelegateProtocol {
public:
    virtual void onAchievementStepsUnlocked() = 0;
    virtual void onAchievementStepsGotReward() = 0;

protected:
    ~AchievementDelegateProtocol() = default;
};

class AchievementManager : public sk::Ref {
public:
    static AchievementManager* sharedAchievementManager();
    static void purgeAchievementManager();

    bool init();
    // Builds the six achievements with their texts and stored step states.
    void loadAchievementConfig();

    // The listener is not owned; null clears it.
    AchievementDelegateProtocol* getDelegate() const { return delegate; }
    void setDelegate(AchievementDelegateProtocol* value) { delegate = value; }

    const std::vector<sk::RefPtr<Achievement>>& getAchievements() const { return achievements; }
    // Null when there is no such achievement.
    Achievement* getAchievementByName(const std::string& name) const;
    Achievement* getAchievementByIndex(int index) const;

    // Queries by name; an unknown name gives an empty step / 0 (finished: true).
    AchievementStep getCurrentAchievementStep(const std::string& name) const;
    int getAchievementCurrentStep(const std::string& name) const;
    int getAchievementTotalStep(const std::string& name) const;
    bool isAchievementFinished(const std::string& name) const;
    AchievementState getCurrentAchievementStepState(int index) const;
    AchievementState getCurrentAchievementStepState(const std::string& name) const;

    // Locked -> unlocked, saved and flushed, then the listener is told.
    // A step already reached, an unknown name or step number changes nothing.
    void unlockAchievementStep(const std::string& name, int step);
    // Records that the reward of the current step was taken (the caller pays).
    void getRewardCurrentAchievementStep(const std::string& name);
    // -> rewarded, saved and flushed; moves to the next step; the listener is told
    // when no achievement's current step waits for its reward any more.
    void getRewardAchievementStep(const std::string& name, int step);

private:
    void saveStepState(const Achievement& achievement, int step);

    AchievementDelegateProtocol* delegate = nullptr; // not owned
    std::vector<sk::RefPtr<Achievement>> achievements;
    std::string deviceID;
};
