#include "tools/progress-sim/Simulator.h"

#include "content/LevelNumbers.h"
#include "game/run/RunRules.h"
#include "tools/progress-sim/GameProcess.h"
#include "tools/progress-sim/MapRewards.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>

namespace {

constexpr int kRunsPerDay = 8;
constexpr int64_t kFirstLaunch = 1700000000; // seed 0; each seed starts a little over 11 days later
constexpr int64_t kSeedSpacing = 1000003;
constexpr int64_t kBetweenRuns = 20; // seconds on the maps and the pre-game screen
constexpr int64_t kNextDay = 86400 + 600;
const char* const kDeviceId = "progress-sim";
constexpr int kFirstSecondMapBonusLevel = 46;

struct Player {
    Player(const SimulationSettings& s, HostCall c)
        : settings(s)
        , call(std::move(c))
    {
    }

    const SimulationSettings& settings;
    HostCall call;
    bool packInstalled = false;
    std::set<int> bonusPassed;
    std::vector<int> openBonus;
    int day = 1;
    int runsToday = 0;
    int attemptsHere = 0;
    int lastLevel = 0;

    // The visit after a run (or before the first one): rewards, spending, the open gates;
    // then the level pack once the second map is open. The host downloads it with the
    // profile closed here, so the visit's save does not write over the host's.
    ProfileSnapshot visit(RunRecord* record)
    {
        const ProfileSnapshot after = visitProfile(record);
        if (after.availableLevel > levels::kLastFirstMapLevel && !packInstalled) {
            call.time += kBetweenRuns;
            packInstalled = downloadPack(call);
        }
        return after;
    }

    ProfileSnapshot visitProfile(RunRecord* record)
    {
        ProfileVisit profile(call.dataDir, kDeviceId, call.time);
        if (!profile.isOpen()) return {};
        const int available = profile.snapshot().availableLevel;
        const MapVisit map = visitMaps(packInstalled);
        openBonus = map.openBonusLevels;
        const int reserve = run::relivePrice(1, available);
        const bool frozen = settings.spendUntilLevel && available > settings.spendUntilLevel;
        const int spent = frozen ? 0 : spendCoins(settings.strategy, reserve);
        if (record) {
            record->mapCoins = map.coins;
            record->spent = spent;
        }
        return profile.snapshot();
    }

    // The available level moves past every level passed; the last one stays open.
    static int highestPassed(const ProfileSnapshot& s)
    {
        return s.lastLevelPassed ? levels::kLastRegularLevel : s.availableLevel - 1;
    }

    // The next level to fly: an open bonus level not passed yet, else the highest open level.
    int nextLevel(const ProfileSnapshot& s) const
    {
        for (const int level : openBonus) {
            if (!bonusPassed.count(level) && canEnter(level)) return level;
        }
        return s.availableLevel;
    }

    bool done(int passed) const
    {
        if (passed < settings.untilLevel) return false;
        if (!settings.bonusLevels) return true;
        return std::all_of(openBonus.begin(), openBonus.end(),
            [&](int level) { return bonusPassed.count(level) || !canEnter(level); });
    }

    // The second map's bonus levels are entered from that map, which needs the pack.
    bool canEnter(int level) const { return level < kFirstSecondMapBonusLevel || packInstalled; }

    void nextRunTime(uint64_t frames)
    {
        call.time += static_cast<int64_t>(frames / 60) + kBetweenRuns;
        if (++runsToday < kRunsPerDay) return;
        runsToday = 0;
        ++day;
        call.time += kNextDay;
    }
};

} // namespace

Simulation simulate(const SimulationSettings& settings)
{
    const std::string dataDir = settings.outDir + "/profile";
    std::error_code error;
    std::filesystem::remove_all(dataDir, error);
    std::filesystem::create_directories(dataDir, error);
    Player player { settings,
        { settings.host, dataDir, kDeviceId, settings.outDir + "/host.log",
            kFirstLaunch + settings.seed * kSeedSpacing } };
    std::filesystem::remove(player.call.log, error);

    Simulation sim;
    ProfileSnapshot now = player.visit(nullptr);
    while (!(sim.reachedTarget = player.done(sim.highestPassed))
        && static_cast<int>(sim.runs.size()) < settings.runBudget) {
        RunRecord record;
        record.run = static_cast<int>(sim.runs.size()) + 1;
        record.day = player.day;
        record.level = player.nextLevel(now);
        player.attemptsHere = record.level == player.lastLevel ? player.attemptsHere + 1 : 1;
        player.lastLevel = record.level;
        record.attempt = player.attemptsHere;
        record.before = now;
        const RunOutcome outcome
            = flyLevel(player.call, record.level, settings.skill, settings.seed * 100000u + record.run);
        if (!outcome.started) {
            sim.failed = true;
            break;
        }
        record.passed = outcome.passed;
        record.stars = outcome.stars;
        record.kills = outcome.kills;
        record.runCoins = outcome.coins;
        if (outcome.passed && record.level >= levels::kFirstBonusLevel)
            player.bonusPassed.insert(record.level);
        player.nextRunTime(outcome.frames);
        now = player.visit(&record);
        record.after = now;
        sim.highestPassed = player.highestPassed(now);
        sim.runs.push_back(record);
        std::printf("run %d: level %d attempt %d %s, %d stars, coins %d -> %d, role Lv.%d\n", record.run,
            record.level, record.attempt, record.passed ? "passed" : "failed", record.stars,
            record.before.coins, record.after.coins, record.after.roleLevel);
        std::fflush(stdout);
    }
    return sim;
}
