/*
 * Builds the list of logical keys by which save-inspect can name the entries of a save file. Two
 * suffix tables, the profile's and the managers', are expanded for one device ID and joined, then
 * one fixed key is added. The result goes to inspectSave, and an entry whose key is not in it is
 * printed under its digest, so a newly saved key needs its suffix in one of the two tables.
 */
#include "tools/save-inspect/KnownSaveKeys.h"

#include "persistence/ProfileKeys.h"
#include "persistence/SaveKey.h"

namespace {

// The managers' suffixes, as their save tables list them.
constexpr SaveKeySuffix kManagerSuffixes[] = {
    { "_AVAILABLE_LEVEL" },
    { "_CURRRENT_ROLE_TYPE" },
    { "_LADY_ROLE_LEVEL" },
    { "_PRINCESS_ROLE_LEVEL" },
    { "_QUEEN_ROLE_LEVEL" },
    { "_SWEET_ROLE_LEVEL" },
    { "_ROLE_LADY_ISGOT" },
    { "_ROLE_PRINCESS_ISGOT" },
    { "_ROLE_QUEEN_ISGOT" },
    { "_ROLE_SWEET_ISGOT" },
    { "_LEFT_PET_TYPE" },
    { "_RIGHT_PET_TYPE" },
    { "_PET_ICE_LEVEL" },
    { "_PET_BOMB_LEVEL" },
    { "_PET_POWER_LEVEL" },
    { "_PET_LIGHT_LEVEL" },
    { "_PET_CANDY_LEVEL" },
    { "_PET_ICE_ISGOT" },
    { "_PET_BOMB_ISGOT" },
    { "_PET_POWER_ISGOT" },
    { "_PET_LIGHT_ISGOT" },
    { "_PET_CANDY_ISGOT" },
    { "_ACHIEVEMENT_PASS_LEVEL_%d", 1, 42 },
    { "_ACHIEVEMENT_ROLE_LV_%d", 1, 6 },
    { "_ACHIEVEMENT_ADOPT_ELF_%d", 1, 5 },
    { "_ACHIEVEMENT_UNLOCK_ROLE_%d", 1, 3 },
    { "_ACHIEVEMENT_KILL_ENEMY_%d", 1, 6 },
    { "_ACHIEVEMENT_STAR_COUNT_%d", 1, 6 },
    { "_DOWNLOADED" },
};

} // namespace

std::vector<std::string> knownSaveKeys(std::string_view deviceID)
{
    std::vector<std::string> keys = expandSaveKeys(deviceID, ProfileKeys::kAll);
    const std::vector<std::string> managers = expandSaveKeys(deviceID, kManagerSuffixes);
    // Appended after the profile's keys, so the order is profile, managers, then the fixed key.
    keys.insert(keys.end(), managers.begin(), managers.end());
    keys.push_back("DESKTOP_DEVICE_ID"); // the desktop host's copy of its id, without a prefix
    return keys;
}
