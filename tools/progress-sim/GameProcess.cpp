/*
 * Starts the game host as a child process, waits for it and turns its JSON report into a result.
 * flyLevel and downloadPack add their own options and share runHost, which supplies the common
 * ones and signals failure with a null value. Calls block until the host ends.
 */
#include "tools/progress-sim/GameProcess.h"

#include <json/json.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr int kPackFrames = 1200; // the bundled pack unpacks in well under this

// Runs the host with `args` and reads the report it leaves at `report`; null on any failure.
Json::Value runHost(const HostCall& call, std::vector<std::string> args)
{
    const std::string report = call.dataDir + "/last-run.json";
    // Without this, a host that dies early would leave the previous run's report to be read as its
    // own.
    std::remove(report.c_str());
    args.insert(args.begin(),
        { call.host, "--headless", "--data-dir", call.dataDir, "--device-id", call.deviceId, "--time",
            std::to_string(call.time), "--report", report });
    const pid_t child = fork();
    if (child < 0) return Json::nullValue;
    if (child == 0) {
        const int out = open(call.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit leaves the parent's buffered output and exit handlers
        // alone; the parent then finds no report and returns null.
        _exit(127);
    }
    int status = 0;
    // A host ended by a signal counts as failed, while a nonzero exit status does not: the report
    // decides.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return Json::nullValue;
    std::ifstream in(report);
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string errors;
    if (!in || !Json::parseFromStream(reader, in, &root, &errors) || !root.isObject()) return Json::nullValue;
    return root;
}

} // namespace

RunOutcome flyLevel(const HostCall& call, int level, const std::string& skill, uint32_t pilotSeed)
{
    const Json::Value report = runHost(call,
        { "--autoplay", "--level", std::to_string(level), "--pilot-skill", skill, "--pilot-seed",
            std::to_string(pilotSeed) });
    // The default outcome has `started` false, which tells a failed launch from a lost run.
    if (report.isNull()) return {};
    RunOutcome outcome;
    outcome.started = true;
    // A member absent from the report reads as an empty string or 0, so a missing result counts as
    // not passed.
    outcome.passed = report["result"].asString() == "passed";
    outcome.stars = report["stars"].asInt();
    outcome.kills = report["kills"].asInt();
    outcome.coins = report["coins"].asInt();
    outcome.frames = report["frames"].asUInt64();
    return outcome;
}

bool downloadPack(const HostCall& call)
{
    const Json::Value report = runHost(call, { "--download-pack", "--frames", std::to_string(kPackFrames) });
    return !report.isNull() && report["pack"].asString() == "installed";
}
