#pragma once
// What a completed share pays: 1000 coins into the profile at once, and a class-wide flag the
// level-passed dialog checks so it can show the bonus (it clears the flag once shown).

class ShareReward {
public:
    static constexpr int kCoins = 1000;

    ShareReward() = delete;

    // Adds the coins and raises the flag; works whether or not a dialog is open.
    static void grant();
    static bool isPending();
    static void clearPending();
};
