#pragma once
// One achievement: an ordered list of steps, each reached once and rewarded once.

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// Stored as its number.
enum AchievementState : int {
    ACHIEVEMENT_LOCKED = 0,
    ACHIEVEMENT_UNLOCKED = 1, // reached, reward not yet taken
    ACHIEVEMENT_GOT_REWARD = 2,
};

struct AchievementStep {
    std::string description; // translated once, when the configuration is built
    int reward = 0; // coins
    AchievementState state = ACHIEVEMENT_LOCKED;
};

// Step numbers are 1-based. `currentStep` is the step the screen shows and
// whose reward is taken next: the first step not yet rewarded, or the last one.
class Achievement : public sk::Ref {
public:
    static sk::RefPtr<Achievement> create(const std::string& name, const std::vector<AchievementStep>& steps);
    bool init(const std::string& name, const std::vector<AchievementStep>& steps);

    // Copies; an empty step for a number outside 1..totalStep.
    AchievementStep getCurrentAchievementStep() const { return getAchievementStep(currentStep); }
    AchievementStep getAchievementStep(int step) const;
    // Moves to the next step unless this is the last one.
    bool enterNextAchievementStep();

    AchievementState getCurrentAchievementStepState() const { return getAchievementStepState(currentStep); }
    // ACHIEVEMENT_LOCKED for a number outside 1..totalStep.
    AchievementState getAchievementStepState(int step) const;
    void setCurrentAchievementStepState(AchievementState state)
    {
        setAchievementStepState(currentStep, state);
    }
    // Ignored for a number outside 1..totalStep.
    void setAchievementStepState(int step, AchievementState state);

    // Plain accessors: replacing the steps does not recompute the step counters.
    const std::vector<AchievementStep>& getAchievementSteps() const { return steps; }
    void setAchievementSteps(const std::vector<AchievementStep>& value) { steps = value; }
    const std::string& getAchievementName() const { return name; }
    void setAchievementName(const std::string& value) { name = value; }
    int getCurrentStep() const { return currentStep; }
    int getTotalStep() const { return totalStep; }

private:
    // Within 1..totalStep, and held (replaced steps may be fewer than totalStep).
    bool hasStep(int step) const
    {
        return step >= 1 && step <= totalStep && step <= static_cast<int>(steps.size());
    }

    std::vector<AchievementStep> steps;
    std::string name;
    int currentStep = 0;
    int totalStep = 0;
};
