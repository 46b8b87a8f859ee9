/*
 * Resolves each setting and limit at the moment it is asked for: first the override table, then
 * the environment, then the compiled-in row. Nothing is cached, so a changed override takes effect
 * on the next call. Settings and limits run through parallel sets of functions, and they differ in
 * one point: a setting takes the environment text as it is, a limit takes it only if it parses as
 * a number.
 */
#include "online/OnlineSettings.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace {

// A table with too few rows still compiles and ends in null pointers, so a new enumerator needs
// its row at the same position and a larger array size.
struct SettingInfo {
    const char* environmentVariable;
    const char* defaultValue;
};

// Indexed by OnlineSettings::Setting. The content URL defaults to the pack bundled
// with the build (SKYLARK_PACK_BASE_URL, a file:// URL), so the download works offline.
constexpr std::array<SettingInfo, 5> kSettings { {
    { "SKYLARK_ANALYTICS_URL", "http://127.0.0.1:8765/analytics/" },
    { "SKYLARK_REDEMPTION_URL", "http://127.0.0.1:8765/redemption/" },
    { "SKYLARK_CONTENT_URL", SKYLARK_PACK_BASE_URL },
    { "SKYLARK_SIGNING_PASSWORD", "kV7sLq2x" },
    { "SKYLARK_SIGNATURE_SEPARATOR", "#sk2k#" },
} };

struct LimitInfo {
    const char* environmentVariable;
    uint64_t defaultValue;
};

// Indexed by OnlineSettings::Limit. The shipped pack is under 2 MiB in 21 files.
constexpr std::array<LimitInfo, 8> kLimits { {
    { "SKYLARK_ANSWER_LIMIT_BYTES", 1u << 20 },
    { "SKYLARK_DOWNLOAD_LIMIT_BYTES", 64u << 20 },
    { "SKYLARK_DOWNLOAD_LIMIT_SECONDS", 600 },
    { "SKYLARK_UNPACK_LIMIT_BYTES", 256u << 20 },
    { "SKYLARK_UNPACK_LIMIT_ENTRIES", 4096 },
    { "SKYLARK_UNPACK_LIMIT_DEPTH", 16 },
    { "SKYLARK_UNPACK_LIMIT_RATIO", 100 },
    { "SKYLARK_REDEMPTION_ITEM_LIMIT", 100 },
} };

std::array<std::optional<uint64_t>, kLimits.size()>& limitOverrides()
{
    static std::array<std::optional<uint64_t>, kLimits.size()> values;
    return values;
}

size_t indexOf(OnlineSettings::Limit limit)
{
    return static_cast<size_t>(limit);
}

// Demanding a leading digit shuts out what strtoull would accept by itself: blanks, "+" and "-",
// where "-1" would wrap to the largest value. So "600" gives 600, while "600s", "-1" and "" give
// null.
std::optional<uint64_t> wholeNumber(const char* text)
{
    if (!text || *text < '0' || *text > '9') return std::nullopt;
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE would
    // reject a good number.
    errno = 0;
    const unsigned long long n = std::strtoull(text, &end, 10);
    if (errno == ERANGE || *end != '\0') return std::nullopt;
    return uint64_t(n);
}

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
    // An override holding an empty string still counts as set; only nullopt lets the environment
    // through.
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

uint64_t OnlineSettings::limit(Limit limit)
{
    if (const auto& set = limitOverrides()[indexOf(limit)]) return *set;
    // Unusable text in the variable falls through to the default, but "0" is a number and is
    // returned as 0.
    if (const auto env = wholeNumber(std::getenv(environmentVariable(limit)))) return *env;
    return defaultValue(limit);
}

void OnlineSettings::setLimitOverride(Limit limit, std::optional<uint64_t> value)
{
    limitOverrides()[indexOf(limit)] = value;
}

const char* OnlineSettings::environmentVariable(Limit limit)
{
    return kLimits[indexOf(limit)].environmentVariable;
}

uint64_t OnlineSettings::defaultValue(Limit limit)
{
    return kLimits[indexOf(limit)].defaultValue;
}
