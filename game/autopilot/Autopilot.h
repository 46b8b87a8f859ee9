#pragma once
// A built-in pilot for the level run. It plays as a person would, with one
// finger through the director's touch input: it drags the role sideways to dodge
// barriers and the enemies it cannot shoot down in time, steers under coins and
// items, never presses an item button, and turns down paid relives.
// The level-run plan is AutopilotRun.cpp, its kill estimate AutopilotKills.cpp.
//
// In a boss battle it keeps the role under the boss, shooting, and slides out
// of the way of the boss's shots, its rush enemies and the boss itself
// (AutopilotBattle.cpp).
//
// Added to the run's scene; it finds the run (tag GameLayer::kTag) and an open
// battle (tag GameBossDialogLayer::kTag) each frame, so a restarted run is flown too.

#include "engine/scene/Node.h"
#include "game/autopilot/PilotSkill.h"

#include <deque>
#include <optional>
#include <random>
#include <vector>

class GameLayer;
class GameBossDialogLayer;
class Role;

class Autopilot : public sk::Node {
public:
    // Points a frame the pilot drags the role in the level run and in a boss battle.
    static constexpr float kRunFingerStep = 12;
    static constexpr float kBattleFingerStep = 20;
    // The height the role flies at in the level run.
    static constexpr float kCruiseY = 200;

    // The pilot at `skill`; the default skill plays exactly as the pilot always has.
    static sk::RefPtr<Autopilot> create(PilotSkill skill = {});
    bool init() override;
    void update(float dt) override;

    // Where the pilot drags the role toward in the level run: the first step
    // of its best path over the next frames (AutopilotRun.cpp); exposed for tests.
    static sk::Vec2 choosePoint(const GameLayer& run);
    // The same for a boss battle; it notes where the shots and enemies are, to
    // tell their speed next frame.
    float chooseBattleX(const GameBossDialogLayer& battle);

private:
    // Where a moving thing was last frame (identity only).
    struct Sighting {
        const void* what;
        sk::Vec2 at;
    };
    sk::Vec2 velocityOf(const void* what, sk::Vec2 at) const;

    // The point the pilot actually steers for, given its choice this frame: the choice
    // `reactionFrames` ago, off by the drifting aim spread; empty while it is still
    // reacting to the first frames of a run or battle (`battle` tells the two apart).
    std::optional<sk::Vec2> asPlayed(sk::Vec2 choice, bool battle);

    // Drags `role` toward `target`, at most `step` points a frame on each axis.
    void steer(Role* role, sk::Vec2 target, float step);
    void putFinger(sk::Vec2 point);
    void liftFinger();
    // Presses the answer to a relive offer on screen: no to paying, yes to the queen's free relive.
    void answerDialogs(sk::Node& scene);

    bool fingerDown_ = false;
    sk::Vec2 finger_;
    const void* flownRole_ = nullptr; // identity only: the role the finger was put down for
    bool answering_ = false; // a tap on a dialog button is half done
    std::vector<Sighting> sightings_;
    PilotSkill skill_;
    std::deque<sk::Vec2> choices_; // the latest choices, oldest first
    bool choicesInBattle_ = false;
    std::mt19937 aimRandom_;
    sk::Vec2 aimOffset_;
    int aimHeld_ = 0; // frames the current aim offset has been kept
};
