#pragma once
// The Java side of the desktop host: the same class / method / signature table the phone's Java
// classes offer, answered natively. Services the desktop has no use for (ads, leaderboard,
// sharing, ...) log one line and do nothing.

#include "platform/JavaCall.h"

#include <functional>
#include <map>
#include <string>

struct DesktopJavaSettings {
    std::string deviceId; // the host's --device-id; empty: a stable id kept in dataDir
    std::string dataDir; // the writable directory
    std::string screenResolution = "640x960";
};

class DesktopJavaCall final : public JavaCall {
public:
    explicit DesktopJavaCall(DesktopJavaSettings settings);

    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override;

private:
    using Handler = std::function<JavaValue(const JavaValue& argument)>;

    void addActivityMethods();
    void addDeviceDataMethods();
    void add(const char* classPath, const char* name, const char* signature, Handler handler);
    void addNoOp(const char* classPath, const char* name, const char* signature);
    void addText(const char* classPath, const char* name, std::string value);
    const std::string& deviceId();

    DesktopJavaSettings settings_;
    std::map<std::string, Handler> methods_;
};
