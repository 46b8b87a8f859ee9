// progress-sim --seed S --skill pilot|weak --out DIR [--strategy balanced|pets|role|cheapest|none]
//              [--until LEVEL] [--no-bonus] [--budget RUNS] [--spend-until LEVEL] [--host SKYLARK2]
// A simulated player from a fresh install (a new data directory in DIR/profile) until
// LEVEL (default 42) and the bonus levels its stars open are passed, or RUNS runs
// (default 400) are spent; with --spend-until LEVEL it stops buying once LEVEL is
// passed. Writes DIR/runs.csv, DIR/levels.csv, DIR/levels.md and DIR/progress.png
// (the game's log lines go to DIR/host.log and DIR/visits.log). The last line printed:
// "reached level L in R runs; most attempts at one level: A (level K)".
// Exit status: 0 target reached, 1 budget spent first, 2 bad arguments or no game run.

#include "engine/base/Log.h"
#include "tools/progress-sim/ProgressPlot.h"
#include "tools/progress-sim/ProgressTables.h"
#include "tools/progress-sim/Simulator.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

template <class Int> std::optional<Int> number(std::string_view text)
{
    Int value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SimulationSettings> parse(int argc, char** argv)
{
    SimulationSettings s;
    s.host = SKYLARK_HOST;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--no-bonus") {
            s.bonusLevels = false;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        if (flag == "--seed") {
            const auto seed = number<uint32_t>(value);
            if (!seed || *seed > 100) return std::nullopt; // the start times stay within the clock's range
            s.seed = *seed;
        } else if (flag == "--skill") {
            if (value != "pilot" && value != "weak") return std::nullopt;
            s.skill = value;
        } else if (flag == "--strategy") {
            const auto strategy = strategyNamed(value);
            if (!strategy) return std::nullopt;
            s.strategy = *strategy;
        } else if (flag == "--until") {
            const auto level = number<int>(value);
            if (!level || *level < 1 || *level > 42) return std::nullopt;
            s.untilLevel = *level;
        } else if (flag == "--budget") {
            const auto runs = number<int>(value);
            if (!runs || *runs < 1) return std::nullopt;
            s.runBudget = *runs;
        } else if (flag == "--spend-until") {
            const auto level = number<int>(value);
            if (!level || *level < 0 || *level > 42) return std::nullopt;
            s.spendUntilLevel = *level;
        } else if (flag == "--out") {
            s.outDir = value;
        } else if (flag == "--host") {
            s.host = value;
        } else {
            return std::nullopt;
        }
    }
    if (s.outDir.empty()) return std::nullopt;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    const auto settings = parse(argc, argv);
    if (!settings) {
        std::fprintf(stderr,
            "usage: progress-sim --seed S (0-100) --skill pilot|weak --out DIR [--strategy "
            "balanced|pets|role|cheapest|none]\n"
            "                    [--until LEVEL] [--no-bonus] [--budget RUNS] [--spend-until LEVEL] [--host "
            "SKYLARK2]\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(settings->outDir, error);
    // The game's own log lines from the visits between runs go beside the host's.
    std::ofstream visitLog(settings->outDir + "/visits.log");
    sk::setLogSink([&visitLog](std::string_view tag, std::string_view line) {
        visitLog << tag << ": " << line << "\n";
    });
    std::printf("progress-sim: seed %u, skill %s, strategy %s, until level %d%s, budget %d runs\n",
        settings->seed, settings->skill.c_str(), strategyName(settings->strategy).c_str(),
        settings->untilLevel, settings->bonusLevels ? " and the bonus levels" : "", settings->runBudget);
    const Simulation sim = simulate(*settings);
    if (sim.failed)
        std::fprintf(
            stderr, "progress-sim: the game did not run (see %s/host.log)\n", settings->outDir.c_str());
    const std::vector<LevelProgress> levels = levelProgress(sim);
    const bool written = writeTables(settings->outDir, sim, levels)
        && writeProgressPlot(settings->outDir + "/progress.png", sim, levels);
    if (!written)
        std::fprintf(stderr, "progress-sim: cannot write the results into %s\n", settings->outDir.c_str());
    std::printf("%s\n", summaryLine(sim, levels).c_str());
    if (sim.failed || !written) return 2;
    return sim.reachedTarget ? 0 : 1;
}
