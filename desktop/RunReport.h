#pragma once
// The run report the host writes at exit (--report FILE): one JSON object with
// level, endless, result ("passed", "failed", "running" or "not started"), stars,
// score, coins, distance, kills, frames, saved and boss. In the endless run the level is the
// table being flown. A run that downloaded the level pack adds pack ("installed", "failed" or
// "running") and, for a failure with a known cause, pack_error (the downloader's error code).

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct RunReport {
    int level = 0;
    bool endless = false;
    std::string result = "running";
    int stars = 0;
    int score = 0;
    int coins = 0;
    int distance = 0;
    int kills = 0;
    uint64_t frames = 0;
    bool saved = true; // false when the save store could not be written
    int boss = 0; // the type of the boss being fought in the last frame, 0 outside a battle
    std::optional<std::string> pack; // the level-pack download's state, when one was asked for
    std::optional<int> packError;
};

std::string runReportJson(const RunReport& report);
// False (and one line on stderr) when the file cannot be written.
bool writeRunReport(const std::string& path, const RunReport& report);

} // namespace desktop
