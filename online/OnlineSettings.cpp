#include "online/OnlineSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace {

struct SettingInfo {
    const char* environmentVariable;
    const char* defaultValue;
};

// Indexed by OnlineSettings::Setting. The content URL defaults to the pack bundled
// with the build (SKYLARK_PACK_BASE_URL, a file:// URL), so the download works offline.
constexpr std::array<SettingInfo, 6> kSettings { {
    { "SKYLARK_ANALYTICS_URL", "http://127.0.0.1:8765/analytics/" },
    { "SKYLARK_REDEMPTION_URL", "http://127.0.0.1:8765/redemption/" },
    { "SKYLARK_CONTENT_URL", SKYLARK_PACK_BASE_URL },
    { "SKYLARK_SIGNING_PASSWORD", "kV7sLq2x" },
    { "SKYLARK_SIGNATURE_SEPARATOR", "#sk2k#" },
    { "SKYLARK_REDEMPTION_ITEM_LIMIT", "100" },
} };

size_t indexOf(OnlineSettings::Setting setting)
{
    return static_cast<size_t>(setting);
}

std::array<std::optional<std::string>, kSettings.size()>& commandLineValues()
{
    static std::array<std::optional<std::string>, kSettings.size()> values;
    return values;
}

} // namespace

std::string OnlineSettings::value(Setting setting)
{
    if (const auto& set = commandLineValues()[indexOf(setting)]) return *set;
    if (const char* env = std::getenv(environmentVariable(setting))) return env;
    return defaultValue(setting);
}

void OnlineSettings::setOverride(Setting setting, std::optional<std::string> value)
{
    commandLineValues()[indexOf(setting)] = std::move(value);
}

size_t OnlineSettings::redemptionItemLimit()
{
    const std::string text = value(Setting::RedemptionItemLimit);
    const bool number = !text.empty()
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    return std::strtoull(number ? text.c_str() : defaultValue(Setting::RedemptionItemLimit), nullptr, 10);
}

const char* OnlineSettings::environmentVariable(Setting setting)
{
    return kSettings[indexOf(setting)].environmentVariable;
}

const char* OnlineSettings::defaultValue(Setting setting)
{
    return kSettings[indexOf(setting)].defaultValue;
}
