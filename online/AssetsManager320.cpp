#include "online/AssetsManager320.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "online/PackageFiles.h"
#include "online/PackageUnzip.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace {

constexpr const char* kCurrentVersionKey = "current-version-code";
constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
constexpr const char* kTemporaryPackageName = "update-temp-package.zip";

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

struct AssetsManager320::UpdateJob {
    std::string packageUrl;
    std::string storagePath;
    std::string temporaryPath;
    TransferLimits limits;
    sk::GameThreadQueue* queue;
    std::shared_ptr<AssetsManager320*> self;
};

sk::RefPtr<AssetsManager320> AssetsManager320::create(
    const char* packageUrl, const char* versionFileUrl, const char* storagePath)
{
    auto manager = sk::makeRef<AssetsManager320>();
    manager->setPackageUrl(packageUrl);
    manager->setVersionFileUrl(versionFileUrl);
    manager->setStoragePath(storagePath);
    return manager;
}

AssetsManager320::~AssetsManager320()
{
    *self_ = nullptr;
}

void AssetsManager320::setStoragePath(const char* path)
{
    storagePath_ = path ? path : "";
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
    deleteVersion();
    sk::FileUtils::shared().removeDirectory(storagePath_);
}

// The storage path goes first unless it is on the search path already: the level pack's
// set-up puts its language folder before it, and that order must survive a download.
void AssetsManager320::setSearchPath()
{
    auto& files = sk::FileUtils::shared();
    const std::string storage = withoutTrailingSlash(storagePath_);
    const auto& paths = files.searchPaths();
    const bool present = std::any_of(
        paths.begin(), paths.end(), [&](const std::string& p) { return withoutTrailingSlash(p) == storage; });
    if (!present) files.addSearchPath(storagePath_, true);
}

std::string AssetsManager320::temporaryPackagePath() const
{
    return storagePath_ + kTemporaryPackageName;
}

bool AssetsManager320::checkUpdate()
{
    if (versionFileUrl_.empty()) return false;
    TransferLimits limits = limits_;
    limits.connectTimeoutSeconds = long(connectionTimeout_);
    std::string fetched;
    const bool ok = fetchUrl(
        versionFileUrl_, limits,
        [&fetched](const char* data, size_t size) {
            fetched.append(data, size);
            return true;
        },
        [](int64_t, int64_t) {});
    if (ok && fetched != getVersion()) {
        version_ = fetched;
        return true;
    }
    const ErrorCode code = ok ? ErrorCode::NoNewVersion : ErrorCode::Network;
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
    UpdateJob job { packageUrl_, storagePath_, temporaryPackagePath(), limits_, queue_, self_ };
    try {
        std::thread(runUpdate, std::move(job)).detach();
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
        if (AssetsManager320* manager = *self) step(*manager);
    });
}

// Worker thread: only the job, its transfer, the temporary file and the storage directory.
void AssetsManager320::runUpdate(const UpdateJob& job)
{
    auto fail = [&job](ErrorCode code) {
        post(job.queue, job.self, [code](AssetsManager320& manager) { manager.finishWithError(code); });
    };
    std::unique_ptr<FILE, FileCloser> file(PackageFiles::openForWriting(job.temporaryPath));
    if (!file) return fail(ErrorCode::CreateFile);
    const auto write
        = [&file](const char* data, size_t size) { return std::fwrite(data, 1, size, file.get()) == size; };
    const auto progress = [&job](int64_t received, int64_t expected) {
        if (expected <= 0) return;
        const int percent = int(double(received) / double(expected) * 100);
        if (lastPercent.exchange(percent) == percent) return;
        post(job.queue, job.self, [percent](AssetsManager320& manager) {
            if (manager.delegate_) manager.delegate_->onProgress(percent);
        });
    };
    const bool fetched = fetchUrl(job.packageUrl, job.limits, write, progress);
    const bool closed = std::fclose(file.release()) == 0;
    if (!fetched || !closed) return fail(ErrorCode::Network);

    post(job.queue, job.self, [](AssetsManager320& manager) {
        auto& store = sk::UserDefault::shared();
        store.setStringForKey(kDownloadedVersionKey + manager.packageUrl_, manager.version_);
        store.flush();
    });
    if (!unpackPackage(job.temporaryPath, job.storagePath)) return fail(ErrorCode::Uncompress);
    post(job.queue, job.self, [](AssetsManager320& manager) { manager.finishWithSuccess(); });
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

void AssetsManager320::finishWithSuccess()
{
    auto& store = sk::UserDefault::shared();
    store.setStringForKey(kCurrentVersionKey + packageUrl_, version_);
    store.setStringForKey(kDownloadedVersionKey + packageUrl_, "");
    store.flush();
    setSearchPath();
    std::remove(temporaryPackagePath().c_str());
    updating_ = false;
    if (delegate_) delegate_->onSuccess();
}
