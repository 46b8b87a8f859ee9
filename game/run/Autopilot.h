#pragma once
// A built-in pilot for the level run. It plays as a person would, with one
// finger through the director's touch input: it drags the role sideways to dodge
// barriers and the enemies it cannot shoot down in time, steers under coins and
// items, never presses an item button, and turns down paid relives.
//
// Added to the run's scene; it finds the run (tag GameLayer::kTag) each frame,
// so a restarted run is flown too.

#include "engine/scene/Node.h"

class GameLayer;

class Autopilot : public sk::Node {
public:
    static sk::RefPtr<Autopilot> create();
    bool init() override;
    void update(float dt) override;

    // Where the pilot wants the role to be this frame (the best of a row of
    // candidate positions); exposed for tests.
    static float chooseX(const GameLayer& run);

private:
    void fly(GameLayer& run);
    void putFinger(sk::Vec2 point);
    void liftFinger();
    // Presses the answer to a relive offer on screen: no to paying, yes to the queen's free relive.
    void answerDialogs(sk::Node& scene);

    bool fingerDown_ = false;
    sk::Vec2 finger_;
    const void* flownRole_ = nullptr; // identity only: the role the finger was put down for
    bool answering_ = false; // a tap on a dialog button is half done
};
