#pragma once
// Actions built from other actions.
//
// Within a Sequence the next action starts in the same frame the previous one
// ends, with the time left over, so instant steps (calls) take no time and a
// run of them happens in one frame. RepeatForever restarts its action in the
// frame it ends, with the time left over.

#include "engine/actions/Action.h"

#include <vector>

namespace sk {

// One action after the other. Null entries (failed creates) are skipped.
class Sequence : public ActionInterval {
public:
    static RefPtr<Sequence> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void cancel() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    double currentStart_ = 0;
    bool currentStarted_ = false;
};

// The same action `times` times in a row.
class Repeat : public Sequence {
public:
    static RefPtr<Repeat> create(const RefPtr<FiniteTimeAction>& action, unsigned times);
    using Sequence::Sequence;
};

// All actions at once; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static RefPtr<Spawn> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void cancel() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action);
    explicit RepeatForever(RefPtr<ActionInterval> action)
        : inner_(std::move(action))
    {
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void cancel() override;

private:
    RefPtr<ActionInterval> inner_;
};

// Runs an action faster (rate > 1) or slower; the rate may change while it runs.
class Speed : public Action {
public:
    static RefPtr<Speed> create(RefPtr<ActionInterval> action, float rate);
    Speed(RefPtr<ActionInterval> action, float rate)
        : inner_(std::move(action))
        , rate_(rate)
    {
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    void cancel() override;
    float getSpeed() const { return rate_; }
    void setSpeed(float rate) { rate_ = rate; }

private:
    RefPtr<ActionInterval> inner_;
    float rate_;
};

} // namespace sk
