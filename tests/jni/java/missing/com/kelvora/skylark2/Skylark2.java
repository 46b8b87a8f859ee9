package com.kelvora.skylark2;

import com.kelvora.test.CallLog;

// An activity that offers none of the bridge's methods as the bridge expects them: absent, with
// another signature, not static, or throwing. The device-data class is absent altogether.
public final class Skylark2 {
    static {
        System.load(System.getProperty("skylark2.library"));
    }

    public static int getDeviceID() { CallLog.record("getDeviceID()"); return 7; }
    public static void pushScore(String total) { CallLog.record("pushScore(" + total + ")"); }
    public boolean isMusicEnabled() { CallLog.record("isMusicEnabled()"); return false; }
    public static String getVersion() { CallLog.record("getVersion()"); throw new IllegalStateException("no version"); }
    public static int getNetworkState() { CallLog.record("getNetworkState()"); throw new IllegalStateException("no network"); }
}
