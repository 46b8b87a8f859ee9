#pragma once
// The simulated player opening the game between runs: the profile and the managers are
// loaded from the data directory as a launch at `now` loads them, and saved and
// dropped when the visit ends, so the next run's host reads what was bought.

#include <array>
#include <cstdint>
#include <string>

// What the tables show of the profile at one moment.
struct ProfileSnapshot {
    int coins = 0;
    int availableLevel = 1;
    int totalStars = 0;
    int roleLevel = 1; // the flying role's
    std::array<int, 2> petLevels {}; // left and right slot; 0 for an empty slot
    int petsOwned = 0;
    bool lastLevelPassed = false; // the last regular level has stars
};

class ProfileVisit {
public:
    ProfileVisit(const std::string& dataDir, const std::string& deviceId, int64_t now);
    ~ProfileVisit();
    ProfileVisit(const ProfileVisit&) = delete;
    ProfileVisit& operator=(const ProfileVisit&) = delete;

    // False when the profile could not be loaded.
    bool isOpen() const { return open_; }
    ProfileSnapshot snapshot() const;

private:
    bool open_ = false;
};
