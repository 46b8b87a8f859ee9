/*
 * Expands the profile suffixes into 72 logical keys for the id and stops at the first whose digest
 * is stored; values are not read, so a saved zero counts too.
 */
#include "persistence/ProfileOwner.h"

#include "engine/platform/UserDefault.h"
#include "persistence/ProfileKeys.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveKey.h"

#include <algorithm>

bool saveHoldsProfileOf(std::string_view deviceID)
{
    const sk::UserDefault& store = sk::UserDefault::shared();
    const std::vector<std::string> keys = expandSaveKeys(deviceID, ProfileKeys::kAll);
    return std::any_of(
        keys.begin(), keys.end(), [&](const std::string& key) { return store.hasKey(storedKeyFor(key)); });
}
