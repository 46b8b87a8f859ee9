/*
 * Sets up recording, replay or a journey and relays the frame loop's events to the drivers that
 * carry them out. prepare must run before start: it loads the replay and rewrites the options from
 * its header, and start then picks the drivers by what it finds there. start needs the final data
 * directory, because the content hash, the save and the device id depend on it. During the loop
 * the drivers are called in the order they were added, and finish combines their statuses into
 * one.
 */
#include "desktop/HostSession.h"

#include "desktop/JourneyRunner.h"
#include "desktop/ReplayPlayer.h"
#include "desktop/ReplayRecorder.h"
#include "desktop/ReplayStart.h"
#include "persistence/Md5.h"
#include "platform/desktop/DesktopDeviceId.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <stdlib.h>

namespace desktop {
namespace {

constexpr int kUsageStatus = 2;

// The command-line flags that decide how the game launches.
std::vector<std::string> launchFlags(const CommandLine& options)
{
    // The result has the form of real arguments, so prepare can pass a recorded list back through
    // parseCommandLine. Level 5 with autoplay becomes "--level", "5", "--autoplay".
    std::vector<std::string> flags;
    if (options.level) flags.insert(flags.end(), { "--level", std::to_string(*options.level) });
    if (options.autoplay) flags.emplace_back("--autoplay");
    if (options.downloadPack) flags.emplace_back("--download-pack");
    // The pairs point at the option fields instead of copying them; a URL that was not given adds
    // nothing.
    for (const auto& [flag, url] : { std::pair { "--analytics-url", &options.analyticsUrl },
             std::pair { "--redemption-url", &options.redemptionUrl },
             std::pair { "--content-url", &options.contentUrl } }) {
        if (*url) flags.insert(flags.end(), { flag, **url });
    }
    return flags;
}

std::string makeScratchDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "skylark2-replay-XXXXXX").string();
    // mkdtemp replaces the six X characters in the string's own buffer, so pattern holds the real
    // name afterwards. An empty result means that the directory could not be made.
    return mkdtemp(pattern.data()) ? pattern : "";
}

} // namespace

HostSession::~HostSession()
{
    // The name is set only when prepare made the directory itself, so a directory given by
    // --data-dir is not removed.
    if (scratchDir_.empty()) return;
    std::error_code error;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(scratchDir_, error);
}

int HostSession::prepare(CommandLine& options)
{
    // Recording needs a definite start time to store in the header, so the current time is fixed
    // here unless --time gave one.
    if (!options.record.empty() && !options.time) options.time = static_cast<int64_t>(std::time(nullptr));
    if (options.replay.empty()) return 0;
    ReplayReadResult read = readReplayFile(options.replay);
    if (!read.replay) {
        std::fprintf(stderr, "skylark2: %s\n", read.error.c_str());
        return kUsageStatus;
    }
    replay_ = std::move(read.replay);
    replayFile_ = options.replay;
    const ReplayHeader& header = replay_->header;
    // The recorded flags go through the same parser as typed ones, so they meet the same checks
    // before they are used.
    const ParseResult launch = parseCommandLine(header.launch);
    if (!launch.options) {
        std::fprintf(
            stderr, "skylark2: %s: bad launch options: %s\n", replayFile_.c_str(), launch.error.c_str());
        return kUsageStatus;
    }
    // The recorded pilot's touches are in the file; the pilot itself does not fly again.
    options.level = launch.options->level;
    // Autoplay is switched off just below, so a recorded autoplay run without a level gets level 1
    // set explicitly.
    if (launch.options->autoplay && !options.level) options.level = 1;
    options.autoplay = false;
    options.downloadPack = launch.options->downloadPack;
    options.analyticsUrl = launch.options->analyticsUrl;
    options.redemptionUrl = launch.options->redemptionUrl;
    options.contentUrl = launch.options->contentUrl;
    // The limits typed for this run are dropped, so neither a battle wait nor a frame count cuts
    // the replay short.
    options.battleSeconds.reset();
    options.frames.reset();
    options.time = header.time;
    options.deviceId = header.deviceId;
    options.frameSize = header.frameSize;
    // Without a given directory the replay gets a temporary one, since startReplay writes the
    // recorded save into the data directory. The destructor removes it again.
    if (options.dataDir.empty()) {
        scratchDir_ = makeScratchDir();
        if (scratchDir_.empty()) {
            std::fprintf(stderr, "skylark2: cannot make a data directory for the replay\n");
            return 1;
        }
        options.dataDir = scratchDir_;
    }
    return 0;
}

int HostSession::start(CommandLine& options, const std::string& dataDir)
{
    // Read after prepare, which clears the frame count for a replay.
    frameLimit_ = options.frames;
    if (replay_) return startReplay(*replay_, options, dataDir);
    if (!options.record.empty()) {
        // A recorder can be joined by a journey. It is added first, so its hooks run before the
        // journey's in each step.
        if (const int status = startRecorder(options, dataDir)) return status;
    }
    if (!options.journey.empty()) return startJourney(options);
    return 0;
}

int HostSession::startReplay(const Replay& replay, const CommandLine& options, const std::string& dataDir)
{
    const ReplayHeader& header = replay.header;
    const std::string content = contentHash(dataDir, options.assetsArchive);
    // Compared before the save is written, so a replay that does not match leaves the save in the
    // data directory untouched.
    if (content != header.content) {
        std::fprintf(stderr,
            "skylark2: %s was recorded with other game content (content %s, this game's is %s);"
            " record it again with this build\n",
            replayFile_.c_str(), header.content.c_str(), content.c_str());
        return kUsageStatus;
    }
    // A different build is only reported and the replay goes on; a content mismatch ends it.
    if (header.build != SKYLARK_VERSION)
        std::fprintf(stderr, "skylark2: %s was recorded by build %s (this is %s)\n", replayFile_.c_str(),
            header.build.c_str(), SKYLARK_VERSION);
    if (!writeSave(dataDir, header.save)) {
        std::fprintf(stderr, "skylark2: cannot put the recorded save in %s\n", dataDir.c_str());
        return 1;
    }
    drivers_.push_back(std::make_unique<ReplayPlayer>(replay));
    return 0;
}

int HostSession::startRecorder(CommandLine& options, const std::string& dataDir)
{
    // The id the platform side would report, fixed now so the replay can report it too.
    if (options.deviceId.empty()) options.deviceId = loadOrCreateDesktopDeviceId(dataDir);
    ReplayHeader header;
    header.build = SKYLARK_VERSION;
    header.content = contentHash(dataDir, options.assetsArchive);
    header.time = options.time.value_or(0);
    header.deviceId = options.deviceId;
    header.frameSize = options.frameSize;
    header.save = readSave(dataDir);
    // The text "none" marks a run that started without a save.
    header.saveHash = header.save ? md5(*header.save) : "none";
    header.launch = launchFlags(options);
    drivers_.push_back(std::make_unique<ReplayRecorder>(options.record, std::move(header)));
    return 0;
}

int HostSession::startJourney(const CommandLine& options)
{
    std::ifstream in(options.journey, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // One test after the copy covers a failed open, because copying does not clear the stream's
    // error state. An empty file sets the fail bit on text and not on in, so it reaches the parser
    // as empty text.
    if (!in) {
        std::fprintf(stderr, "skylark2: cannot read the journey %s\n", options.journey.c_str());
        return kUsageStatus;
    }
    JourneyParseResult parsed = parseJourney(text.str());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skylark2: journey %s:%s\n", options.journey.c_str(), parsed.error.c_str());
        return kUsageStatus;
    }
    if (!options.screenshotEachStep.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.screenshotEachStep, error);
    }
    drivers_.push_back(std::make_unique<JourneyRunner>(
        options.journey, std::move(parsed.steps),
        [this](const std::string& path) { return screenshot_ && screenshot_(path); },
        options.screenshotEachStep));
    return 0;
}

void HostSession::beforeStep(uint64_t step)
{
    for (const auto& driver : drivers_)
        driver->beforeFrame(step);
}

void HostSession::afterStep(uint64_t step)
{
    // Stored for finished, which compares it with the frame limit.
    stepsRun_ = step;
    for (const auto& driver : drivers_)
        driver->afterFrame(step);
}

void HostSession::noteLifecycle(bool background)
{
    for (const auto& driver : drivers_)
        driver->noteLifecycle(background);
}

bool HostSession::finished() const
{
    // Steps count from 1, so with a limit of 3 this turns true once step 3 has run. Without a
    // limit, the first driver that is done ends the loop.
    if (frameLimit_ && stepsRun_ >= *frameLimit_) return true;
    for (const auto& driver : drivers_) {
        if (driver->finished()) return true;
    }
    return false;
}

int HostSession::finish(uint64_t framesRun)
{
    int status = 0;
    for (const auto& driver : drivers_) {
        // Each driver is finished even after an earlier one has failed, and the first status that
        // is not 0 is kept: 0, 3, 1 gives 3.
        const int own = driver->finish(framesRun);
        if (status == 0) status = own;
    }
    return status;
}

} // namespace desktop
