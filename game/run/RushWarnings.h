#pragma once
// The warning line and sign shown where a rush enemy is about to come down.
// A warning that has played stays on its layer, hidden, and the next rush
// reuses it with the actions it was built with, so a battle calling rush after
// rush allocates nothing for its warnings.

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

#include <vector>

class RushWarnings {
public:
    // The line down the whole screen at x narrows away in 1 s while the sign
    // near the top blinks five times; both on `layer`.
    void show(float x, sk::Node* layer);

private:
    struct Warning {
        sk::RefPtr<sk::Sprite> line;
        sk::RefPtr<sk::Sprite> sign;
        sk::RefPtr<sk::Action> narrowing;
        sk::RefPtr<sk::Action> blinking;
    };
    // A warning on `layer` that has played out, or a new one; null without pictures.
    Warning* idleWarning(sk::Node* layer);
    static void play(Warning& warning, float x);

    std::vector<Warning> warnings_;
};
