/*
 * Holds the steps of one achievement in memory and works out which step is current; saving and
 * telling listeners is left to the caller.
 */
#include "content/Achievement.h"

#include <algorithm>

sk::RefPtr<Achievement> Achievement::create(
    const std::string& name, const std::vector<AchievementStep>& steps)
{
    return sk::createWithInit<Achievement>(name, steps);
}

bool Achievement::init(
    const std::string& achievementName, const std::vector<AchievementStep>& achievementSteps)
{
    name = achievementName;
    steps = achievementSteps;
    totalStep = static_cast<int>(steps.size());
    const auto open = std::find_if(steps.begin(), steps.end(),
        [](const AchievementStep& s) { return s.state != ACHIEVEMENT_GOT_REWARD; });
    // The index found is 0-based, hence the + 1: with two rewarded steps before an unlocked third,
    // open is at index 2 and currentStep is 3. With all steps rewarded it stays on the last one,
    // and with no steps it is 0.
    currentStep = open == steps.end() ? totalStep : static_cast<int>(open - steps.begin()) + 1;
    return true;
}

AchievementStep Achievement::getAchievementStep(int step) const
{
    return hasStep(step) ? steps[step - 1] : AchievementStep {};
}

bool Achievement::enterNextAchievementStep()
{
    if (currentStep >= totalStep) return false;
    ++currentStep;
    return true;
}

AchievementState Achievement::getAchievementStepState(int step) const
{
    return hasStep(step) ? steps[step - 1].state : ACHIEVEMENT_LOCKED;
}

void Achievement::setAchievementStepState(int step, AchievementState state)
{
    if (hasStep(step)) steps[step - 1].state = state;
}
