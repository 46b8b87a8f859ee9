/*
 * Carries a package update from the version check to the installed pack. update() copies what the
 * download needs into a job for a detached thread, which fetches the archive, unpacks it into the
 * staging directory and checks it. The outcome goes back through the queue as a step for the game
 * thread, where the pack is renamed into place and its version stored. That version is the one
 * checkUpdate() last fetched, so checkUpdate() has to come before update().
 */
#include "online/AssetsManager320.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/OnlineSettings.h"
#include "online/PackCheck.h"
#include "online/PackageFiles.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr const char* kCurrentVersionKey = "current-version-code";
constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
constexpr const char* kTemporaryPackageName = "-update-temp-package.zip";
constexpr const char* kStagingSuffix = "-new/";
constexpr const char* kReplacedSuffix = "-old";

// The last percent reported, shared by every download of the process; written by workers only.
std::atomic<int> lastPercent { 0 };

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

// Owned jointly by the manager and the job, so the worker can still signal its end after the
// manager is gone. The cancel flag is atomic and read without the lock, while `finished` is
// guarded by the mutex.
struct AssetsManager320::WorkerState {
    std::atomic<bool> cancel = false;
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;

    void finish()
    {
        // Setting the flag under the lock keeps a waiter from testing it just before the change,
        // missing the notification and sleeping on until its time is up.
        std::lock_guard lock(mutex);
        finished = true;
        ended.notify_all();
    }
};

// The worker reads these copies and not the manager's members. `self` is only handed on to posted
// steps and is not followed on the worker thread.
struct AssetsManager320::UpdateJob {
    std::string packageUrl;
    std::string stagingPath;
    std::string temporaryPath;
    TransferLimits limits;
    UnpackLimits unpackLimits;
    sk::GameThreadQueue* queue;
    std::shared_ptr<AssetsManager320*> self;
    std::shared_ptr<WorkerState> worker;
};

namespace {

// The limits of the online settings, read when an update starts.
UnpackLimits unpackLimitsFromSettings()
{
    using Limit = OnlineSettings::Limit;
    // The depth is clamped before it is narrowed: a setting of 5000000000 becomes 4096, where a
    // plain conversion to a 32-bit unsigned would wrap to an unrelated number.
    return UnpackLimits {
        .totalBytes = OnlineSettings::limit(Limit::UnpackedBytes),
        .entries = OnlineSettings::limit(Limit::UnpackEntries),
        .pathDepth = unsigned(std::min<uint64_t>(OnlineSettings::limit(Limit::UnpackPathDepth), 4096)),
        .compressionRatio = OnlineSettings::limit(Limit::UnpackRatio),
    };
}

TransferLimits withSettingsLimits(TransferLimits limits)
{
    using Limit = OnlineSettings::Limit;
    // A long may have only 32 bits, so a larger setting is cut to LONG_MAX rather than wrapping.
    limits.totalSeconds = long(std::min<uint64_t>(OnlineSettings::limit(Limit::DownloadSeconds), LONG_MAX));
    limits.maxBytes = OnlineSettings::limit(Limit::DownloadBytes);
    return limits;
}

} // namespace

sk::RefPtr<AssetsManager320> AssetsManager320::create(
    const char* packageUrl, const char* versionFileUrl, const char* storagePath)
{
    auto manager = sk::makeRef<AssetsManager320>();
    manager->setPackageUrl(packageUrl);
    manager->setVersionFileUrl(versionFileUrl);
    manager->setStoragePath(storagePath);
    return manager;
}

// The worker is told to stop but not waited for: it owns its job and a share of the common state,
// and the steps it still posts find the cell empty.
AssetsManager320::~AssetsManager320()
{
    *self_ = nullptr;
    cancel();
}

void AssetsManager320::cancel()
{
    if (worker_) worker_->cancel = true;
}

bool AssetsManager320::cancelAndWait(std::chrono::milliseconds bound)
{
    if (!worker_) return true;
    cancel();
    std::unique_lock lock(worker_->mutex);
    // The predicate is tested before any waiting. As worker_ is kept after an update ends, a later
    // call finds `finished` set and returns true at once.
    return worker_->ended.wait_for(lock, bound, [this] { return worker_->finished; });
}

void AssetsManager320::setStoragePath(const char* path)
{
    storagePath_ = path ? path : "";
    // An empty path stays empty, since a slash alone would name the root of the file system.
    if (!storagePath_.empty() && storagePath_.back() != '/') storagePath_ += '/';
}

void AssetsManager320::setLowSpeedAbort(long bytesPerSecond, long seconds)
{
    limits_.lowSpeedBytesPerSecond = bytesPerSecond;
    limits_.lowSpeedSeconds = seconds;
}

std::string AssetsManager320::getVersion()
{
    return sk::UserDefault::shared().getStringForKey(kCurrentVersionKey + packageUrl_);
}

void AssetsManager320::deleteVersion()
{
    sk::UserDefault::shared().setStringForKey(kCurrentVersionKey + packageUrl_, "");
}

bool AssetsManager320::createDirectory(const char* path)
{
    return path && PackageFiles::makeDirectory(path);
}

void AssetsManager320::createStoragePath()
{
    createDirectory(storagePath_.c_str());
}

void AssetsManager320::destroyStoragePath()
{
    // The version goes together with the files; if it stayed, checkUpdate() would report no new
    // version although the pack is gone.
    deleteVersion();
    sk::FileUtils::shared().removeDirectory(storagePath_);
}

// The storage path goes first unless it is on the search path already: the level pack's
// set-up puts its language folder before it, and that order must survive a download.
void AssetsManager320::setSearchPath()
{
    auto& files = sk::FileUtils::shared();
    // Both sides are compared without their trailing slash, so "data/pack" and "data/pack/" count
    // as the same path.
    const std::string storage = withoutTrailingSlash(storagePath_);
    const auto& paths = files.searchPaths();
    const bool present = std::any_of(
        paths.begin(), paths.end(), [&](const std::string& p) { return withoutTrailingSlash(p) == storage; });
    if (!present) files.addSearchPath(storagePath_, true);
}

std::string AssetsManager320::temporaryPackagePath() const
{
    return withoutTrailingSlash(storagePath_) + kTemporaryPackageName;
}

// For the storage path "data/pack/" this gives "data/pack-new/". As a sibling of the storage
// directory it can take that directory's place by a rename, without copying files.
std::string AssetsManager320::stagingPath() const
{
    return withoutTrailingSlash(storagePath_) + kStagingSuffix;
}

void AssetsManager320::removeLeftovers()
{
    // During an update the worker is writing to these very paths. With an empty storage path the
    // names would shrink to bare suffixes in the working directory.
    if (updating_ || storagePath_.empty()) return;
    std::remove(temporaryPackagePath().c_str());
    auto& files = sk::FileUtils::shared();
    files.removeDirectory(stagingPath());
    files.removeDirectory(withoutTrailingSlash(storagePath_) + kReplacedSuffix);
}

bool AssetsManager320::checkUpdate()
{
    if (versionFileUrl_.empty()) return false;
    // The connection time-out goes into a copy, so it applies to this fetch and not to the package
    // download, which starts from limits_.
    TransferLimits limits = limits_;
    limits.connectTimeoutSeconds = long(connectionTimeout_);
    std::string fetched;
    const bool ok = fetchUrl(
        versionFileUrl_, limits,
        [&fetched](const char* data, size_t size) {
            fetched.append(data, size);
            return true;
        },
        [](int64_t, int64_t) {}, std::atomic<bool> { false });
    // The texts are compared for difference, not for order: with 1.3 stored, a file that says 1.2
    // also counts as a new version.
    if (ok && fetched != getVersion()) {
        version_ = fetched;
        return true;
    }
    const ErrorCode code = ok ? ErrorCode::NoNewVersion : ErrorCode::Network;
    // Even here the error takes the queue, so the listener hears of it when the queue is drained
    // and not inside this call. Without a queue it is dropped.
    post(queue_, self_, [code](AssetsManager320& manager) { manager.reportError(code); });
    return false;
}

void AssetsManager320::update()
{
    if (updating_) return;
    if (packageUrl_.empty() || packageUrl_.find(".zip") == std::string::npos) return;
    if (!queue_) {
        sk::log("AssetsManager320: no game-thread queue, update skipped");
        return;
    }
    downloadedVersion_ = sk::UserDefault::shared().getStringForKey(kDownloadedVersionKey + packageUrl_);
    // Has to run before the staging directory is made, because it deletes that directory, and
    // before updating_ is set, because it then does nothing.
    removeLeftovers();
    if (!PackageFiles::makeDirectory(withoutTrailingSlash(stagingPath()))) {
        sk::log("AssetsManager320: cannot make the staging directory");
        return;
    }
    auto worker = std::make_shared<WorkerState>();
    UpdateJob job { packageUrl_, stagingPath(), temporaryPackagePath(), withSettingsLimits(limits_),
        unpackLimitsFromSettings(), queue_, self_, worker };
    // The members change only once the thread has started, so a failed start leaves the manager
    // free for another update(). A very quick worker cannot clear updating_ too early, as its
    // reports wait until the game thread drains the queue.
    try {
        std::thread(runUpdate, std::move(job)).detach();
        worker_ = std::move(worker);
        updating_ = true;
    } catch (const std::system_error& error) {
        sk::log("AssetsManager320: cannot start the download thread: %s", error.what());
    }
}

void AssetsManager320::post(
    sk::GameThreadQueue* queue, const std::shared_ptr<AssetsManager320*>& self, Step step)
{
    if (!queue) return;
    queue->post([self, step = std::move(step)] {
        // The cell is read when the step runs, not when it is posted, and the captured shared
        // pointer keeps the cell itself alive after the manager.
        if (AssetsManager320* manager = *self) step(*manager);
    });
}

// Worker thread: only the job, its transfer, the temporary file and the staging directory.
// Whatever happens, the temporary file is gone at the end, and so is the staging directory
// unless it holds a checked pack for the game thread to install.
void AssetsManager320::runUpdate(const UpdateJob& job)
{
    ErrorCode failure = ErrorCode::Network;
    const bool ok = fetchAndUnpack(job, failure);
    std::remove(job.temporaryPath.c_str());
    if (ok) {
        post(job.queue, job.self, [](AssetsManager320& manager) { manager.finishWithSuccess(); });
    } else {
        PackageFiles::removeTree(job.stagingPath);
        post(job.queue, job.self, [failure](AssetsManager320& manager) { manager.finishWithError(failure); });
    }
    // Stays last, because cancelAndWait() takes this signal to mean that the cleanup is done and
    // the final report is in the queue.
    job.worker->finish();
}

bool AssetsManager320::fetchAndUnpack(const UpdateJob& job, ErrorCode& failure)
{
    std::unique_ptr<FILE, FileCloser> file(PackageFiles::openForWriting(job.temporaryPath));
    if (!file) {
        failure = ErrorCode::CreateFile;
        return false;
    }
    const auto write
        = [&file](const char* data, size_t size) { return std::fwrite(data, 1, size, file.get()) == size; };
    const auto progress = [&job](int64_t received, int64_t expected) {
        if (expected <= 0) return;
        // The fraction is cut off, so 412 and 419 of 1000 bytes both give 41 and the second is not
        // posted; 999 of 1000 is still 99.
        const int percent = int(double(received) / double(expected) * 100);
        if (lastPercent.exchange(percent) == percent) return;
        post(job.queue, job.self, [percent](AssetsManager320& manager) {
            if (manager.delegate_) manager.delegate_->onProgress(percent);
        });
    };
    const bool fetched = fetchUrl(job.packageUrl, job.limits, write, progress, job.worker->cancel);
    // A failed close may have lost buffered bytes: the archive is not what arrived.
    const bool closed = std::fclose(file.release()) == 0;
    if (!fetched || !closed) {
        failure = ErrorCode::Network;
        return false;
    }

    // The downloaded mark is stored once the archive is complete, before unpacking. Only
    // finishWithSuccess() clears it, so it remains after a failed unpacking.
    post(job.queue, job.self, [](AssetsManager320& manager) {
        auto& store = sk::UserDefault::shared();
        store.setStringForKey(kDownloadedVersionKey + manager.packageUrl_, manager.version_);
        store.flush();
    });
    // Stands for a failure of the unpacking and of the manifest check alike. A cancel during
    // unpacking is turned back into Network, the error a cancelled transfer ends with.
    failure = ErrorCode::Uncompress;
    if (!unpackPackage(job.temporaryPath, job.stagingPath, job.unpackLimits, job.worker->cancel)) {
        if (job.worker->cancel) failure = ErrorCode::Network;
        return false;
    }
    std::string why;
    if (!verifyPack(job.stagingPath, why)) {
        sk::log("AssetsManager320: pack refused: %s", why.c_str());
        return false;
    }
    return true;
}

void AssetsManager320::reportError(ErrorCode code)
{
    if (delegate_) delegate_->onError(code);
}

// The running mark is cleared before the listener hears of the end, so the listener may
// start the next update at once.
void AssetsManager320::finishWithError(ErrorCode code)
{
    updating_ = false;
    reportError(code);
}

// Works with the manager's present package URL and storage path, not the job's copies, so both
// must stay unchanged while an update runs.
void AssetsManager320::finishWithSuccess()
{
    updating_ = false;
    if (!installStaged()) {
        // Takes effect only because updating_ is already false at this point.
        removeLeftovers();
        reportError(ErrorCode::Uncompress);
        return;
    }
    auto& store = sk::UserDefault::shared();
    // Stored only after the pack stands in place; any earlier, a failed install would pass for up
    // to date at the next checkUpdate().
    store.setStringForKey(kCurrentVersionKey + packageUrl_, version_);
    store.setStringForKey(kDownloadedVersionKey + packageUrl_, "");
    store.flush();
    setSearchPath();
    if (delegate_) delegate_->onSuccess();
}

// The checked pack takes the storage directory's place; the one it replaces is kept aside
// until the new one stands, and put back if it cannot.
bool AssetsManager320::installStaged()
{
    auto& files = sk::FileUtils::shared();
    const std::string storage = withoutTrailingSlash(storagePath_);
    const std::string replaced = storage + kReplacedSuffix;
    // An older copy must go first, since a directory cannot be renamed onto one that still has
    // files in it.
    files.removeDirectory(replaced);
    // On a first install there is nothing to set aside, so a failed rename below has nothing to
    // put back.
    const bool hadOne = PackageFiles::isRealDirectory(storage);
    if (hadOne && std::rename(storage.c_str(), replaced.c_str()) != 0) return false;
    if (std::rename(withoutTrailingSlash(stagingPath()).c_str(), storage.c_str()) != 0) {
        if (hadOne) std::rename(replaced.c_str(), storage.c_str());
        sk::log("AssetsManager320: cannot install the pack");
        return false;
    }
    files.removeDirectory(replaced);
    return true;
}
