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

#include <random>
#include <vector>

class GameLayer;
class GameBossDialogLayer;
class Role;

class Autopilot : public sk::Node {
public:
    // What the pilot goes by: the things it has noticed, and where it believes the role is.
    struct View {
        std::vector<const void*> unnoticed; // in view, but too new to react to
        sk::Vec2 roleError; // the role is believed to be this far from where she is
    };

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
    // of its best path over the next frames (AutopilotRun.cpp), as `view` shows
    // the run; exposed for tests.
    static sk::Vec2 choosePoint(const GameLayer& run, const View& view = {});
    // The same for a boss battle, with the role believed `roleError` off; it notes where
    // the shots and enemies are, to tell their speed next frame, and leaves out those the
    // pilot has not noticed yet.
    float chooseBattleX(const GameBossDialogLayer& battle, sk::Vec2 roleError = {});

private:
    // Where a moving thing was last frame (identity only), and for how many frames it has been in view.
    struct Sighting {
        const void* what;
        sk::Vec2 at;
        int age;
    };
    const Sighting* lastSighting(const void* what) const;
    // Adds `what` at `at` to this frame's sightings `seen`, a frame older than its sighting of
    // last frame (0 when it is new); returns that sighting of last frame, null when new.
    const Sighting* note(const void* what, sk::Vec2 at, std::vector<Sighting>& seen) const;
    sk::Vec2 velocityOf(const Sighting* last, sk::Vec2 at) const;
    // Whether a thing in view for `age` frames is still too new for the pilot to react to.
    bool tooNew(int age) const { return age < skill_.reactionFrames; }
    // Notes the run's barriers, pickups and enemies: how the pilot sees the run this frame.
    View viewRun(const GameLayer& run);

    // How far off the pilot believes the role to be this frame: the aim spread, drifting.
    sk::Vec2 roleError();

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
    std::mt19937 aimRandom_;
    sk::Vec2 aimOffset_;
    int aimHeld_ = 0; // frames the current aim offset has been kept
};
