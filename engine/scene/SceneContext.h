#pragma once
// What scene objects take from the running engine when they are made: the
// scheduler and action manager that run a node's steps and actions, the input
// dispatchers a layer registers with, and the design area scenes cover. The
// frame loop's director provides them; this is the one place scene code looks
// them up, so nothing below the loop reaches for the director.

#include "engine/base/Geometry.h"

namespace sk {

class ActionManager;
class KeypadDispatcher;
class Scheduler;
class TouchDispatcher;

class SceneContext {
public:
    // The running engine's context (made on first use, as the director is).
    static SceneContext& current();

    virtual Scheduler& getScheduler() const = 0;
    virtual ActionManager& getActionManager() const = 0;
    virtual TouchDispatcher& getTouchDispatcher() const = 0;
    virtual KeypadDispatcher& getKeypadDispatcher() const = 0;
    // The design area.
    virtual Size getWinSize() const = 0;

protected:
    ~SceneContext() = default;
};

} // namespace sk
