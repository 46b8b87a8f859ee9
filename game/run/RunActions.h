/*
 * Wraps the engine's action factories so that a timed show can be written as a braced list of
 * steps. delay(), call() and eased() each make one step, and sequence() joins steps in the order
 * given and can itself be a step of another sequence.
 */
#pragma once
// Short spellings for the timed sequences the level run builds.

#include "engine/actions/Actions.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace run {

inline sk::RefPtr<sk::FiniteTimeAction> delay(float seconds)
{
    return sk::DelayTime::create(seconds);
}

inline sk::RefPtr<sk::FiniteTimeAction> call(std::function<void()> function)
{
    return sk::CallFunc::create(std::move(function));
}

inline sk::RefPtr<sk::Sequence> sequence(std::initializer_list<sk::RefPtr<sk::FiniteTimeAction>> steps)
{
    return sk::Sequence::create(std::vector<sk::RefPtr<sk::FiniteTimeAction>>(steps));
}

inline sk::RefPtr<sk::FiniteTimeAction> eased(sk::RefPtr<sk::ActionInterval> action, sk::Easing curve)
{
    return sk::EaseAction::create(std::move(action), curve);
}

} // namespace run
