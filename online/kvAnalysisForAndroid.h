#pragma once
// Device descriptors for the analytics uploader, read from the Java device-data class
// "com/kelvora/DeviceUtil/AnalysisUtil". Each operation calls the Java method of the same name;
// a missing method gives "".

#include <string>

class kvAnalysisForAndroid {
public:
    kvAnalysisForAndroid() = delete;

    static std::string getDeviceID();
    static std::string getAndroidVersion();
    static std::string getPhoneModel();
    static std::string getOperator();
    // "UNKNOWN" when there is no network.
    static std::string getAccess();
    static std::string getCountry();
    static std::string getTimeZone();
    static std::string getLanguage();
    static std::string getIMSI();
    static std::string getDeviceIDType();
    static std::string getPackageName();
    static std::string getVersion();
    static std::string getScreenResolution();
    static std::string getChannelID();
    static std::string getChannelType();

private:
    static std::string getJavaString(std::string methodName);
};
