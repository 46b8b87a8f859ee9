#pragma once
// Settings of the online clients: the three server base URLs, the request signing
// password and the signature separator. Each has a
// compiled-in default (analytics and redemption point at the development server, tools/devserver, on its
// default port; content at the pack bundled with the build), which the environment overrides, which the
// host's command line overrides in turn. The password and the separator are secrets: never log them.

#include <cstdint>
#include <optional>
#include <string>

class OnlineSettings {
public:
    enum class Setting {
        AnalyticsUrl,
        RedemptionUrl,
        ContentUrl,
        SigningPassword,
        SignatureSeparator,
    };

    // The command-line override if set, else the environment variable if set, else the default.
    static std::string value(Setting setting);
    // Sets (or, with nullopt, drops) the command-line override.
    static void setOverride(Setting setting, std::optional<std::string> value);

    static const char* environmentVariable(Setting setting);
    static const char* defaultValue(Setting setting);

    static std::string analyticsUrl() { return value(Setting::AnalyticsUrl); }
    static std::string redemptionUrl() { return value(Setting::RedemptionUrl); }
    // The base URL under which the level pack lies at "sklk/2/download.zip".
    static std::string contentUrl() { return value(Setting::ContentUrl); }
    // The level-pack archive: the content URL + "sklk/2/download.zip".
    static std::string packageUrl() { return contentUrl() + "sklk/2/download.zip"; }
    static std::string signingPassword() { return value(Setting::SigningPassword); }
    static std::string signatureSeparator() { return value(Setting::SignatureSeparator); }
    // Bounds on what servers and packs may make the game take in; numbers with the same
    // override order as the settings above (docs/online.md lists them).
    enum class Limit {
        AnswerBytes, // body of an analytics or redemption answer
        DownloadBytes, // the level-pack archive
        DownloadSeconds, // the whole level-pack transfer
        UnpackedBytes, // all files of the pack together
        UnpackEntries, // entries of the pack's archive
        UnpackPathDepth, // name components of one entry
        UnpackRatio, // unpacked bytes per archive byte
        RedemptionItems, // items of one redemption answer; more are refused whole
    };
    // The override if set, else the environment variable if it holds a whole number, else the default.
    static uint64_t limit(Limit limit);
    static void setLimitOverride(Limit limit, std::optional<uint64_t> value);
    static const char* environmentVariable(Limit limit);
    static uint64_t defaultValue(Limit limit);

    // The host's --analytics-url, --redemption-url and --content-url.
    static void setAnalyticsUrl(std::string url) { setOverride(Setting::AnalyticsUrl, std::move(url)); }
    static void setRedemptionUrl(std::string url) { setOverride(Setting::RedemptionUrl, std::move(url)); }
    static void setContentUrl(std::string url) { setOverride(Setting::ContentUrl, std::move(url)); }
};
