/*
 * Remembers a device ID in the encrypted store and tells whether saved profile data exists for a
 * given ID.
 */
#include "platform/desktop/DeviceIdSave.h"

#include "engine/io/UserDefault.h"
#include "persistence/ProfileKeys.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"

#include <algorithm>

namespace {

// A logical key of the encrypted store, without a device prefix.
constexpr const char* kSavedIdKey = "DESKTOP_DEVICE_ID";

} // namespace

bool DeviceIdSave::holdsProfileOf(const std::string& deviceID)
{
    const sk::UserDefault& store = sk::UserDefault::shared();
    const std::vector<std::string> keys = expandSaveKeys(deviceID, ProfileKeys::kAll);
    // One existing key is enough. The raw store is asked, so each logical key must first be turned
    // into its stored form.
    return std::any_of(
        keys.begin(), keys.end(), [&](const std::string& key) { return store.hasKey(storedKeyFor(key)); });
}

std::string DeviceIdSave::recordedId()
{
    // The key has no device prefix, so it can be read before the device ID is known.
    return UserDefaultEncrypt::sharedUserDefault()->getStringForKey(kSavedIdKey);
}

void DeviceIdSave::record(const std::string& deviceID)
{
    UserDefaultEncrypt* save = UserDefaultEncrypt::sharedUserDefault();
    save->setStringForKey(kSavedIdKey, deviceID);
    // Flushed at once so that the ID survives a sudden exit.
    save->flush();
}
