// Each online setting: compiled-in default, overridden by its environment variable,
// overridden in turn by the command line; dropping an override restores the layer below.
#include "online/OnlineSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Setting = OnlineSettings::Setting;

TEST(OnlineSettings, CommandLineBeatsEnvironmentBeatsDefault)
{
    const struct {
        Setting setting;
        const char* variable;
        const char* defaultValue;
    } settings[] = {
        { Setting::AnalyticsUrl, "SKYLARK_ANALYTICS_URL", "http://127.0.0.1:8765/analytics/" },
        { Setting::RedemptionUrl, "SKYLARK_REDEMPTION_URL", "http://127.0.0.1:8765/redemption/" },
        { Setting::ContentUrl, "SKYLARK_CONTENT_URL", OnlineSettings::defaultValue(Setting::ContentUrl) },
        { Setting::SigningPassword, "SKYLARK_SIGNING_PASSWORD", "kV7sLq2x" },
        { Setting::SignatureSeparator, "SKYLARK_SIGNATURE_SEPARATOR", "#sk2k#" },
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.variable);
        EXPECT_STREQ(OnlineSettings::environmentVariable(s.setting), s.variable);
        unsetenv(s.variable);
        EXPECT_EQ(OnlineSettings::value(s.setting), s.defaultValue);
        setenv(s.variable, "from-environment", 1);
        EXPECT_EQ(OnlineSettings::value(s.setting), "from-environment");
        OnlineSettings::setOverride(s.setting, "from-command-line");
        EXPECT_EQ(OnlineSettings::value(s.setting), "from-command-line");
        OnlineSettings::setOverride(s.setting, std::nullopt);
        EXPECT_EQ(OnlineSettings::value(s.setting), "from-environment");
        unsetenv(s.variable);
    }
    // The content URL defaults to the pack bundled with the build.
    EXPECT_EQ(std::string(OnlineSettings::defaultValue(Setting::ContentUrl)).rfind("file://", 0), 0u);
    EXPECT_EQ(OnlineSettings::signingPassword().size(), 8u);
    EXPECT_EQ(OnlineSettings::signatureSeparator().size(), 6u);
}

} // namespace
