package com.kelvora.skylark2;

import com.kelvora.test.CallLog;

// The phone shell's activity for the phone build's tests: loads the library as the app does,
// gives a stable device id and the system music setting (on), and records the services the
// screens ask for. Methods it lacks are skipped by the library.
public final class Skylark2 {
    static {
        System.load(System.getProperty("skylark2.library"));
    }

    public static native void shareSuccess(String platform);

    public static String getDeviceID() { return "phone-shell"; }
    public static String getVersion() { return "2.0.0-phone"; }
    public static boolean isMusicEnabled() { return true; }
    public static void showBannerAd() { CallLog.record("showBannerAd()"); }
    public static void hideBannerAd() { CallLog.record("hideBannerAd()"); }
}
