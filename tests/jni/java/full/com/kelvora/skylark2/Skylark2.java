package com.kelvora.skylark2;

import com.kelvora.test.CallLog;

// Stand-in for the activity: records each call and answers with values the defaults never have.
public final class Skylark2 {
    static {
        System.load(System.getProperty("skylark2.library"));
    }

    public static native void shareSuccess(String platform);

    // The share SDK's completion, as the real activity reports it on the rendering thread.
    public static void completeShare(String platform) {
        shareSuccess(platform);
    }

    public static String getDeviceID() { CallLog.record("getDeviceID()"); return "device-42"; }
    public static String getChannel() { CallLog.record("getChannel()"); return "store"; }
    public static String getVersion() { CallLog.record("getVersion()"); return "2.0.0-test"; }
    public static int getNetworkState() { CallLog.record("getNetworkState()"); return 3; }
    public static boolean isMusicEnabled() { CallLog.record("isMusicEnabled()"); return false; }
    public static void openUrl(String url) { CallLog.record("openUrl(" + url + ")"); }
    public static void showFullAd() { CallLog.record("showFullAd()"); }
    public static void showBannerAd() { CallLog.record("showBannerAd()"); }
    public static void hideBannerAd() { CallLog.record("hideBannerAd()"); }
    public static void pushScore(int total) { CallLog.record("pushScore(" + total + ")"); }
    public static void showLeaderBoards() { CallLog.record("showLeaderBoards()"); }
    public static void unlockLevelAchievements(int level) { CallLog.record("unlockLevelAchievements(" + level + ")"); }
    public static void unlockElfAchievements(int n) { CallLog.record("unlockElfAchievements(" + n + ")"); }
    public static void incrementKilledAchievements(int kills) { CallLog.record("incrementKilledAchievements(" + kills + ")"); }
    public static void incrementRoleLevelAchievements(int levels) { CallLog.record("incrementRoleLevelAchievements(" + levels + ")"); }
    public static void share() { CallLog.record("share()"); }
    public static void moregame() { CallLog.record("moregame()"); }
    public static void exitGame() { CallLog.record("exitGame()"); }
    public static void showKefuDialog() { CallLog.record("showKefuDialog()"); }
}
