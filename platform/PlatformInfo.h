#pragma once

#include <functional>
#include <string>

// The one bridge from the game core to the phone's Java activity class. Every operation is a
// static call into "com/kelvora/skylark2/Skylark2"; a missing class or method is skipped and the
// documented default is returned. No state besides the two start-up settings below.
class PlatformInfo {
public:
    // Size of the device's drawing frame in pixels (the real surface, not the design resolution).
    struct FrameSize {
        float width = 0;
        float height = 0;
    };

    PlatformInfo() = delete;

    static std::string getDeviceID();
    static std::string getChannel();
    static std::string getVersion();
    static int getNetworkState();
    static std::string getLanguage();

    static void jump2Url(const char* url);

    static void loadFullAd();
    static void showFullAd();
    static void showBannerAd();
    static void hideBannerAd();

    static void sendTotalKilled(int total);
    static void showLeaderBoards();
    static void unlockLevelAchievements(int level);
    static void unlockElfAchievements(int n);
    static void incrementKilledAchievements(int kills);
    static void incrementRoleLevelAchievements(int levels);

    static void share();
    static void shareIOS();
    // The platform side's call back once a share completed (defined with the reward and
    // the analytics it pays and records: online/ShareSuccess.cpp).
    static void shareSuccess(const std::string& platform);
    static void shareSuccessIOS(const std::string& platform);

    static void moregame();
    static bool isMusicEnabled();
    static void exitGame();
    static void showKefuDialog();

    // Start-up wiring: the app hands over where the frame size comes from (the director) and,
    // optionally, the page jump2Url(nullptr) opens (the maker's home page by default).
    static void setFrameSizeProvider(std::function<FrameSize()> provider);
    static void setHomePage(std::string url);
};
