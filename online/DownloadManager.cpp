#include "online/DownloadManager.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "online/OnlineSettings.h"
#include "online/PackCheck.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"

#include <chrono>
#include <utility>

namespace {

constexpr const char* kDownloadedSuffix = "_DOWNLOADED";
constexpr unsigned int kConnectionTimeoutSeconds = 3;
// A cancelled transfer notices within a second; unpacking checks between blocks.
constexpr std::chrono::milliseconds kWorkerEndBound { 3000 };

sk::RefPtr<DownloadManager>& instance()
{
    static sk::RefPtr<DownloadManager> manager;
    return manager;
}

sk::GameThreadQueue*& reportQueue()
{
    static sk::GameThreadQueue* queue = nullptr;
    return queue;
}

} // namespace

DownloadManager* DownloadManager::sharedDownloadManager()
{
    auto& manager = instance();
    if (!manager) manager = sk::createWithInit<DownloadManager>();
    return manager.get();
}

bool DownloadManager::isDownloadRunning()
{
    const auto& manager = instance();
    return manager && manager->getIsDownloading();
}

void DownloadManager::setReportQueue(sk::GameThreadQueue* queue)
{
    auto& manager = instance();
    // The running download reports into the old queue: it ends before that queue may go.
    if (manager && queue != reportQueue()) {
        manager->cancelDownload();
        if (!manager->packageDownloader_->cancelAndWait(kWorkerEndBound))
            sk::log("DownloadManager: the download did not end in time");
    }
    reportQueue() = queue;
    if (manager) manager->packageDownloader_->setReportQueue(queue);
}

void DownloadManager::purgeDownloadManager()
{
    instance() = nullptr;
}

bool DownloadManager::init()
{
    deviceID_ = PlatformInfo::getDeviceID();
    auto& files = sk::FileUtils::shared();
    storagePath_ = files.getWritablePath() + "download";
    downloaded_ = UserDefaultEncrypt::sharedUserDefault()->getBoolForKey(
        saveKey(deviceID_, kDownloadedSuffix), false);

    packageDownloader_
        = AssetsManager320::create(OnlineSettings::packageUrl().c_str(), "", storagePath_.c_str());
    packageDownloader_->setDelegate(this);
    packageDownloader_->setConnectionTimeout(kConnectionTimeoutSeconds);
    packageDownloader_->setReportQueue(reportQueue());
    packageDownloader_->removeLeftovers();
    dropUnverifiedPack();

    // The pack's language folder, then its root, then the installed assets; also before
    // the pack is installed, so lookups simply fall through.
    files.addSearchPath(storagePath_, true);
    files.addSearchPath(storagePath_ + "/" + PlatformInfo::getLanguage(), true);
    return true;
}

void DownloadManager::setDownloaded(bool downloaded)
{
    downloaded_ = downloaded;
    auto* store = UserDefaultEncrypt::sharedUserDefault();
    store->setBoolForKey(saveKey(deviceID_, kDownloadedSuffix), downloaded);
    store->flush();
}

// A pack counts only while its files match its manifest; anything else in the storage
// directory (a damaged pack, files no checked pack put there) is removed, so it cannot
// shadow the installed assets.
void DownloadManager::dropUnverifiedPack()
{
    std::string why = "not installed";
    if (downloaded_ && verifyPack(storagePath_ + "/", why)) return;
    auto& files = sk::FileUtils::shared();
    if (downloaded_)
        sk::log("DownloadManager: the installed pack is damaged (%s), download it again", why.c_str());
    if (files.isDirectoryExist(storagePath_)) files.removeDirectory(storagePath_);
    if (downloaded_) setDownloaded(false);
}

// The installed pack (if any) stays until a new one has arrived and passed its check.
void DownloadManager::download()
{
    if (downloading_) return;
    lastError_.reset();
    packageDownloader_->deleteVersion();
    createDownloadedDir();
    packageDownloader_->update();
    // Stays false when the downloader could not start, so the player may try again.
    downloading_ = packageDownloader_->isUpdating();
}

void DownloadManager::cancelDownload()
{
    if (!downloading_) return;
    cancelling_ = true;
    packageDownloader_->cancel();
}

void DownloadManager::createDownloadedDir()
{
    AssetsManager320::createDirectory(storagePath_.c_str());
}

void DownloadManager::onProgress(int percent)
{
    if (delegate_) delegate_->onProgress(percent);
}

void DownloadManager::onSuccess()
{
    downloading_ = false;
    cancelling_ = false;
    setDownloaded(true);
    if (delegate_) delegate_->onSuccess();
}

// A failed download changed nothing on disk, so the installed flag keeps its value. A
// cancelled one ends quietly: whoever cancelled it knows.
void DownloadManager::onError(AssetsManager320::ErrorCode code)
{
    downloading_ = false;
    if (std::exchange(cancelling_, false)) return;
    lastError_ = code;
    if (delegate_) delegate_->onError(code);
}
