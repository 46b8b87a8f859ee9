#pragma once
// Counts the seconds of a level for the analytics: its owner schedules
// updateLevelTime once per second while the level runs.

#include "engine/scene/Node.h"

class levelTimer : public sk::Node {
public:
    static sk::RefPtr<levelTimer> create();

    unsigned long getLevelTime() const { return levelTime_; }
    void setLevelTime(unsigned long seconds) { levelTime_ = seconds; }
    // One more second, whatever `dt` says: each call is one scheduled second.
    void updateLevelTime(float dt);

private:
    unsigned long levelTime_ = 0;
};
