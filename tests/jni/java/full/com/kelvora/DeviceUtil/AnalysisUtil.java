package com.kelvora.DeviceUtil;

import com.kelvora.test.CallLog;

// Stand-in for the device-data class: each getter records its call and answers "AnalysisUtil.<name>".
public final class AnalysisUtil {
    private static String answer(String name) {
        CallLog.record(name + "()");
        return "AnalysisUtil." + name;
    }

    public static String getDeviceID() { return answer("getDeviceID"); }
    public static String getAndroidVersion() { return answer("getAndroidVersion"); }
    public static String getPhoneModel() { return answer("getPhoneModel"); }
    public static String getOperator() { return answer("getOperator"); }
    public static String getAccess() { return answer("getAccess"); }
    public static String getCountry() { return answer("getCountry"); }
    public static String getTimeZone() { return answer("getTimeZone"); }
    public static String getLanguage() { return answer("getLanguage"); }
    public static String getDeviceIDType() { return answer("getDeviceIDType"); }
    public static String getPackageName() { return answer("getPackageName"); }
    public static String getVersion() { return answer("getVersion"); }
    public static String getScreenResolution() { return answer("getScreenResolution"); }
    public static String getChannelID() { return answer("getChannelID"); }
    public static String getChannelType() { return answer("getChannelType"); }
    // A phone without a SIM card has no subscriber identity.
    public static String getIMSI() { CallLog.record("getIMSI()"); return null; }
}
