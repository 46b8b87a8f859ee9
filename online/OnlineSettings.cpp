#include "online/OnlineSettings.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

struct SettingInfo {
    const char* environmentVariable;
    const char* defaultValue;
};

// Indexed by OnlineSettings::Setting.
constexpr std::array<SettingInfo, 5> kSettings { {
    { "SKYLARK_ANALYTICS_URL", "http://127.0.0.1:8765/analytics/" },
    { "SKYLARK_REDEMPTION_URL", "http://127.0.0.1:8765/redemption/" },
    { "SKYLARK_CONTENT_URL", "http://127.0.0.1:8765/" },
    { "SKYLARK_SIGNING_PASSWORD", "kV7sLq2x" },
    { "SKYLARK_SIGNATURE_SEPARATOR", "#sk2k#" },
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

const char* OnlineSettings::environmentVariable(Setting setting)
{
    return kSettings[indexOf(setting)].environmentVariable;
}

const char* OnlineSettings::defaultValue(Setting setting)
{
    return kSettings[indexOf(setting)].defaultValue;
}
