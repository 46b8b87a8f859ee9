#pragma once
// What sets one level-select map apart from the other: its layout, its levels, its one-off
// rewards, its bonus gates and its map-switch button with the arrows beside it.

#include <functional>
#include <string>
#include <vector>

// A one-off reward button: paid once the available level reaches `readyLevel`.
struct MapReward {
    std::string button; // widget name inside the map's scroll view
    int readyLevel = 0;
    std::string notReadyKey1; // dialog texts (translation keys) while it is not ready
    std::string notReadyKey2;
    std::string readyKey; // the offer once it is ready
    std::function<bool()> taken; // already paid (or nothing left to give)
    std::function<void()> pay;
};

// A bonus level opened by the total number of stars: its bonus button enters at once, its
// invincible button asks first.
struct BonusGate {
    int stars = 0;
    int bonusButton = 0; // number in "Button_bonus_%d"
    int invincibleButton = 0; // number in "Button_invincible_%d"
    int level = 0;
};

// The arrows beside the map-switch button; they run `step` points per beat from `startY`.
struct SwitchArrows {
    bool flipped = false;
    float startY = 0;
    float step = 0;
};

struct MapDescription {
    std::string layoutFile;
    std::vector<std::string> animations;
    int firstLevel = 1;
    int lastLevel = 1;
    std::string switchButton;
    SwitchArrows arrows;
    // Numbers of the map's "Button_invincible_%d", "Button_coin_%d" and "Button_bonus_%d".
    std::vector<int> invincibleButtons;
    std::vector<int> coinButtons;
    std::vector<int> bonusButtons;
    std::vector<MapReward> rewards;
    std::vector<BonusGate> gates;
};

// The first map (levels 1 to 30) and the second (31 to 42).
MapDescription firstMapDescription();
MapDescription secondMapDescription();
