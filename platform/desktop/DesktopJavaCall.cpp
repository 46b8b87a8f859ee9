/*
 * Answers calls from a map filled once, in the constructor, with one handler per class, method and
 * signature. A call builds its key from the three strings and runs the handler it finds; a key
 * with no entry gives nullopt, which javaResultOr turns into the caller's default. The device id
 * is fetched on first request.
 */
#include "platform/desktop/DesktopJavaCall.h"

#include "engine/base/Log.h"
#include "platform/desktop/DesktopDeviceId.h"

namespace {

constexpr const char* kActivity = "com/kelvora/skylark2/Skylark2";
constexpr const char* kDeviceData = "com/kelvora/DeviceUtil/AnalysisUtil";
constexpr const char* kStringGetter = "()Ljava/lang/String;";

// The signature is part of the key, so a call with another signature misses: the channel is found
// only as com/kelvora/skylark2/Skylark2.getChannel()Ljava/lang/String;.
std::string key(const std::string& classPath, const std::string& name, const std::string& signature)
{
    return classPath + "." + name + signature;
}

// The int 12 gives "(12)", so the log reads "desktop: pushScore(12)"; no argument, and likewise a
// float, gives an empty text.
std::string argumentText(const JavaValue& argument)
{
    if (const int* number = std::get_if<int>(&argument)) return "(" + std::to_string(*number) + ")";
    if (const bool* flag = std::get_if<bool>(&argument)) return *flag ? "(true)" : "(false)";
    if (const std::string* text = std::get_if<std::string>(&argument)) return "(" + *text + ")";
    return "";
}

} // namespace

DesktopJavaCall::DesktopJavaCall(DesktopJavaSettings settings)
    : settings_(std::move(settings))
{
    addActivityMethods();
    addDeviceDataMethods();
}

std::optional<JavaValue> DesktopJavaCall::callStatic(const JavaMethod& method, const JavaValue& argument)
{
    const auto found = methods_.find(key(method.classPath, method.name, method.signature));
    if (found == methods_.end()) return std::nullopt;
    return found->second(argument);
}

void DesktopJavaCall::addActivityMethods()
{
    // The handler captures this, so the object must stay at the address where it was constructed;
    // a copy would carry handlers that still point at the first object.
    add(kActivity, "getDeviceID", kStringGetter, [this](const JavaValue&) { return deviceId(); });
    addText(kActivity, "getChannel", "desktop");
    addText(kActivity, "getVersion", SKYLARK_VERSION);
    add(kActivity, "getNetworkState", "()I", [](const JavaValue&) { return 1; });
    add(kActivity, "isMusicEnabled", "()Z", [](const JavaValue&) { return true; });
    for (const char* name : { "showFullAd", "showBannerAd", "hideBannerAd", "showLeaderBoards", "share",
             "moregame", "exitGame", "showKefuDialog" }) {
        addNoOp(kActivity, name, "()V");
    }
    for (const char* name : { "pushScore", "unlockLevelAchievements", "unlockElfAchievements",
             "incrementKilledAchievements", "incrementRoleLevelAchievements" }) {
        addNoOp(kActivity, name, "(I)V");
    }
    addNoOp(kActivity, "openUrl", "(Ljava/lang/String;)V");
}

void DesktopJavaCall::addDeviceDataMethods()
{
    add(kDeviceData, "getDeviceID", kStringGetter, [this](const JavaValue&) { return deviceId(); });
    addText(kDeviceData, "getAndroidVersion", "desktop");
    addText(kDeviceData, "getPhoneModel", "desktop");
    addText(kDeviceData, "getOperator", "");
    addText(kDeviceData, "getAccess", "WIFI");
    addText(kDeviceData, "getCountry", "US");
    addText(kDeviceData, "getTimeZone", "GMT+00:00");
    addText(kDeviceData, "getLanguage", "en");
    addText(kDeviceData, "getIMSI", "");
    addText(kDeviceData, "getDeviceIDType", "desktop");
    addText(kDeviceData, "getPackageName", "com.kelvora.skylark2");
    addText(kDeviceData, "getVersion", SKYLARK_VERSION);
    addText(kDeviceData, "getScreenResolution", settings_.screenResolution);
    addText(kDeviceData, "getChannelID", "desktop");
    addText(kDeviceData, "getChannelType", "desktop");
}

void DesktopJavaCall::add(const char* classPath, const char* name, const char* signature, Handler handler)
{
    methods_[key(classPath, name, signature)] = std::move(handler);
}

void DesktopJavaCall::addNoOp(const char* classPath, const char* name, const char* signature)
{
    // The name is captured as a pointer and read at call time, so callers must pass text that
    // outlives the table, as the string literals do.
    add(classPath, name, signature, [name](const JavaValue& argument) {
        sk::log("desktop: %s%s", name, argumentText(argument).c_str());
        return JavaValue {};
    });
}

void DesktopJavaCall::addText(const char* classPath, const char* name, std::string value)
{
    add(classPath, name, kStringGetter, [value = std::move(value)](const JavaValue&) { return value; });
}

// A given id is returned without touching the disk; only an empty one loads or creates the file in
// dataDir, and the result is stored so that both getDeviceID methods agree for the whole run.
const std::string& DesktopJavaCall::deviceId()
{
    if (settings_.deviceId.empty()) settings_.deviceId = loadOrCreateDesktopDeviceId(settings_.dataDir);
    return settings_.deviceId;
}
