#pragma once
// What the online requests tell the servers about the device and the application,
// plus the signing password. Filled once by kvAnalysis::kvConfig().

#include <string>

struct kvDeviceInfo {
    std::string appPackageName;
    std::string version;
    // A secret shared with the servers: only ever mixed into a signature.
    std::string passWord;
    std::string osVersion;
    std::string deviceID;
    std::string phoneModel;
    std::string operators;
    std::string channelType;
    std::string channelID;
    std::string sdkVersion;
    std::string imsi;
    std::string deviceIdType;
    std::string access;
    std::string idfv;
    std::string idfa;
    std::string country;
    std::string language;
    std::string resolution;
    std::string isDebug;
    std::string timeZone;
};
