/*
 * Layers typed access over the engine's string store. Each typed getter and setter converts to or
 * from text and goes through the string pair, the one place where keys are hashed and values
 * encoded. The object has no fields of its own, so the data lives in sk::UserDefault, and setters
 * reach the file through flush() there.
 */
#include "persistence/UserDefaultEncrypt.h"

#include "engine/base/NumberText.h"
#include "engine/io/UserDefault.h"
#include "persistence/SaveCodec.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<UserDefaultEncrypt>& instance()
{
    static std::unique_ptr<UserDefaultEncrypt> store;
    return store;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

std::string intText(int value)
{
    return std::to_string(value);
}

// The first snprintf only measures, because "%f" has no fixed length: 1.5 needs 8 characters
// ("1.500000"), 1e300 over 300. The second writes its terminator onto the string's own.
std::string doubleText(double value)
{
    const int size = std::snprintf(nullptr, 0, "%f", value);
    std::string text(size_t(size), '\0');
    std::snprintf(text.data(), text.size() + 1, "%f", value);
    return text;
}

} // namespace

UserDefaultEncrypt* UserDefaultEncrypt::sharedUserDefault()
{
    auto& store = instance();
    if (!store) {
        store = std::make_unique<UserDefaultEncrypt>();
        store->init();
    }
    return store.get();
}

// Destroys only this wrapper, not the engine store's values; pointers obtained from
// sharedUserDefault() earlier must not be used afterwards.
void UserDefaultEncrypt::purgeSharedUserDefault()
{
    instance().reset();
}

std::string UserDefaultEncrypt::getStringForKey(const std::string& key)
{
    return getStringForKey(key, "");
}

std::string UserDefaultEncrypt::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    // The default goes through the same encoding, so an absent key gives it back exactly.
    return decodeStoredValue(
        sk::UserDefault::shared().getStringForKey(storedKeyFor(key), encodeStoredValue(defaultValue)));
}

// The default travels as text too, so an absent key yields it, while a stored "1" or "TRUE" reads
// as false.
bool UserDefaultEncrypt::getBoolForKey(const std::string& key, bool defaultValue)
{
    return getStringForKey(key, boolText(defaultValue)) == "true";
}

int UserDefaultEncrypt::getIntegerForKey(const std::string& key, int defaultValue)
{
    return sk::leadingInt(getStringForKey(key, intText(defaultValue)));
}

float UserDefaultEncrypt::getFloatForKey(const std::string& key, float defaultValue)
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

// Six decimals survive, for stored values and defaults alike: 0.1234567 comes back as 0.123457,
// and 0.0000001 as 0.
double UserDefaultEncrypt::getDoubleForKey(const std::string& key, double defaultValue)
{
    return std::strtod(getStringForKey(key, doubleText(defaultValue)).c_str(), nullptr);
}

void UserDefaultEncrypt::setStringForKey(const std::string& key, const std::string& value)
{
    sk::UserDefault::shared().setStringForKey(storedKeyFor(key), encodeStoredValue(value));
}

void UserDefaultEncrypt::setBoolForKey(const std::string& key, bool value)
{
    setStringForKey(key, boolText(value));
}

void UserDefaultEncrypt::setIntegerForKey(const std::string& key, int value)
{
    setStringForKey(key, intText(value));
}

void UserDefaultEncrypt::setFloatForKey(const std::string& key, float value)
{
    setDoubleForKey(key, value);
}

void UserDefaultEncrypt::setDoubleForKey(const std::string& key, double value)
{
    setStringForKey(key, doubleText(value));
}

void UserDefaultEncrypt::flush()
{
    sk::UserDefault::shared().flush();
}

std::string UserDefaultEncrypt::getXMLFilePath()
{
    return sk::UserDefault::shared().getXMLFilePath();
}

bool UserDefaultEncrypt::isXMLFileExist()
{
    return sk::UserDefault::shared().isXMLFileExist();
}
