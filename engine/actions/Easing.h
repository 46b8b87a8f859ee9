#pragma once
// Eased timing of an interval action: the inner action sees reshaped progress.
// Every curve starts at 0 and ends at exactly 1; back and elastic overshoot
// in between.

#include "engine/actions/Action.h"

namespace sk {

enum class Easing {
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    SineIn,
    SineOut,
    SineInOut,
    BounceOut,
    BackIn,
    BackOut,
    ElasticOut, // period 0.3
};

// The curve itself: progress 0..1 to eased progress.
float ease(Easing curve, float t);

class EaseAction : public ActionInterval {
public:
    static RefPtr<EaseAction> create(RefPtr<ActionInterval> action, Easing curve);
    EaseAction(RefPtr<ActionInterval> action, Easing curve);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    void cancel() override;

private:
    RefPtr<ActionInterval> inner_;
    Easing curve_;
};

} // namespace sk
