/*
 * Values pass through Base64 on their way into the shared UserDefault store and back out of it.
 * The class has no fields, so every KestoIO sees the same data.
 */
#include "online/KestoIO.h"

#include "engine/io/UserDefault.h"
#include "persistence/Base64.h"

#include <string_view>

namespace {

// Remembers across runs that this device has used the store before.
constexpr const char* kSeenKey = "icon@2x";

} // namespace

std::string kestoSaveData(const unsigned char* bytes, unsigned int length)
{
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes), length));
}

std::string kestoParseData(const std::string& text)
{
    return Base64Decode(text);
}

void KestoIO::saveDataByKeyValue(const std::string& key, const std::string& value)
{
    auto& store = sk::UserDefault::shared();
    store.setStringForKey(key,
        kestoSaveData(
            reinterpret_cast<const unsigned char*>(value.data()), static_cast<unsigned>(value.size())));
    store.flush();
}

std::string KestoIO::loadDataByKey(const std::string& key)
{
    return kestoParseData(sk::UserDefault::shared().getStringForKey(key));
}

bool KestoIO::isHaveSaveFile()
{
    auto& store = sk::UserDefault::shared();
    const bool seen = store.getBoolForKey(kSeenKey, false);
    // Asking changes the answer: an unseen device gets its flag written and flushed here, yet this
    // call still returns the old false and the next one returns true.
    if (!seen) {
        store.setBoolForKey(kSeenKey, true);
        store.flush();
    }
    return seen;
}
