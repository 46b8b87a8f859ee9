#pragma once
// The save store: typed values over the engine's string store, with every key
// replaced by its MD5 digest and every value by Base64(Base64(text)), so the file
// shows neither key names nor numbers. Values are durable once flush() returns.
//
// Text forms: string as is; bool "true"/"false" (only exactly "true" reads true);
// int "%d" read with atoi semantics; double "%f" read with strtod; float as double.

#include <string>

class UserDefaultEncrypt {
public:
    // The singleton, created on first call.
    static UserDefaultEncrypt* sharedUserDefault();
    static void purgeSharedUserDefault();

    UserDefaultEncrypt() = default;
    virtual ~UserDefaultEncrypt() = default;
    virtual bool init() { return true; }

    std::string getStringForKey(const std::string& key);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);

    void setStringForKey(const std::string& key, const std::string& value);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);

    // Writes the engine store's file atomically.
    void flush();

    std::string getXMLFilePath();
    bool isXMLFileExist();
};
