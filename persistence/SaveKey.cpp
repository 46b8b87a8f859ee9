/*
 * Builds logical keys by plain concatenation and fills in the number afterwards; expandSaveKeys
 * applies this to a whole suffix table.
 */
#include "persistence/SaveKey.h"

std::string saveKey(std::string_view deviceID, std::string_view suffix)
{
    std::string key(deviceID);
    key += suffix;
    return key;
}

std::string saveKey(std::string_view deviceID, std::string_view suffixPattern, int number)
{
    std::string key = saveKey(deviceID, suffixPattern);
    // The search starts behind the id: id "a%d" with "_L_%d" and 5 gives "a%d_L_5".
    const size_t at = key.find("%d", deviceID.size());
    if (at != std::string::npos) key.replace(at, 2, std::to_string(number));
    return key;
}

std::vector<std::string> expandSaveKeys(std::string_view deviceID, std::span<const SaveKeySuffix> suffixes)
{
    std::vector<std::string> keys;
    for (const SaveKeySuffix& s : suffixes) {
        if (std::string_view(s.pattern).find("%d") == std::string_view::npos) {
            keys.push_back(saveKey(deviceID, s.pattern));
            continue;
        }
        // Both ends are included; a range with first above last yields no keys.
        for (int n = s.first; n <= s.last; ++n)
            keys.push_back(saveKey(deviceID, s.pattern, n));
    }
    return keys;
}
