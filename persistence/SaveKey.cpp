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
    const size_t at = key.find("%d", deviceID.size());
    if (at != std::string::npos) key.replace(at, 2, std::to_string(number));
    return key;
}
