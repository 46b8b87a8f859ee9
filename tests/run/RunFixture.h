#pragma once
// A level run on the real director: fixture level tables written to the
// harness's data directory (first on the search path), a chosen role and pets,
// and the managers dropped after each test.

#include "content/PetProperty.h"
#include "content/RoleProperty.h"
#include "game/run/GameLayer.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

class RunTest : public testing::Test {
protected:
    RunTest();
    ~RunTest() override;

    // The table of `level`: CSV rows (distance, role speed, five lane codes, then
    // speed, hit points and bar per enemy lane).
    void writeLevel(int level, const std::string& rows) const;
    void choosePets(PetType left, int leftLevel, PetType right = PET_NONE, int rightLevel = 0) const;
    // Builds the run of `level` and plays its start sequence until play begins.
    GameLayer* startRun(int level, RoleType role = ROLE_LADY);
    // The run the harness shows now (a restart replaces it).
    GameLayer* shownRun() const;

    // Places objects as a table row would, but at a chosen point.
    Enemy* placeEnemy(sk::Vec2 at, int type = ENEMY_NORMAL_1, int hp = 1, int speed = 0) const;
    BarrierItem* placeItem(sk::Vec2 at, int type) const;
    // Taps the widget of that name (a dialog's button) as a finger would; false when there is none.
    bool tapWidget(const std::string& name);
    bool effectPlayed(const std::string& file) const;
    std::string lastEffect() const;
    // Holds the role still at `at` (the test plays the finger).
    void moveRole(sk::Vec2 at) const;

    GameHarness harness;
    sk::RefPtr<GameLayer> run;
};

// A row with the given lane codes and, per enemy lane, speed 0, `hp` and no bar.
std::string row(int distance, int speed, std::array<int, 5> lanes, int hp = 1);

// A lane code that places nothing.
constexpr int kNothing = 40;
// Hit points no shot brings down within a test.
constexpr int kTough = 100000;
// Where the tests hold the role: the middle lane, low on the screen.
constexpr sk::Vec2 kRolePoint { 320, 170 };
