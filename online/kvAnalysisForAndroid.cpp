/*
 * Reads device descriptors by calling static Java methods through JavaCall. Each getter passes its
 * Java method name to getJavaString(), which builds the call and turns the result into a string.
 * Nothing is cached here, so every call goes to the Java side again.
 */
#include "online/kvAnalysisForAndroid.h"

#include "platform/JavaCall.h"

namespace {

// Written with slashes, the form in which JNI names classes.
constexpr const char* kPackagePath = "com/kelvora/DeviceUtil";
constexpr const char* kClassName = "AnalysisUtil";

} // namespace

// Works only for static Java methods that take no arguments and return a String, as the fixed
// signature says.
std::string kvAnalysisForAndroid::getJavaString(std::string methodName)
{
    const std::string classPath = std::string(kPackagePath) + "/" + kClassName;
    // The fallback "" also covers a result that is not a string, so callers need no error
    // handling.
    return javaResultOr<std::string>(
        JavaCall::shared().callStatic({ classPath, std::move(methodName), "()Ljava/lang/String;" }, {}), "");
}

std::string kvAnalysisForAndroid::getDeviceID()
{
    return getJavaString("getDeviceID");
}

std::string kvAnalysisForAndroid::getAndroidVersion()
{
    return getJavaString("getAndroidVersion");
}

std::string kvAnalysisForAndroid::getPhoneModel()
{
    return getJavaString("getPhoneModel");
}

std::string kvAnalysisForAndroid::getOperator()
{
    return getJavaString("getOperator");
}

// Used both for the snapshot in kvConfig() and for live network checks through get_access().
std::string kvAnalysisForAndroid::getAccess()
{
    return getJavaString("getAccess");
}

std::string kvAnalysisForAndroid::getCountry()
{
    return getJavaString("getCountry");
}

std::string kvAnalysisForAndroid::getTimeZone()
{
    return getJavaString("getTimeZone");
}

std::string kvAnalysisForAndroid::getLanguage()
{
    return getJavaString("getLanguage");
}

std::string kvAnalysisForAndroid::getIMSI()
{
    return getJavaString("getIMSI");
}

std::string kvAnalysisForAndroid::getDeviceIDType()
{
    return getJavaString("getDeviceIDType");
}

std::string kvAnalysisForAndroid::getPackageName()
{
    return getJavaString("getPackageName");
}

std::string kvAnalysisForAndroid::getVersion()
{
    return getJavaString("getVersion");
}

std::string kvAnalysisForAndroid::getScreenResolution()
{
    return getJavaString("getScreenResolution");
}

std::string kvAnalysisForAndroid::getChannelID()
{
    return getJavaString("getChannelID");
}

std::string kvAnalysisForAndroid::getChannelType()
{
    return getJavaString("getChannelType");
}
