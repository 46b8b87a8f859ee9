#include "online/DownloadManager.h"

#include "engine/io/FileUtils.h"
#include "online/OnlineSettings.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/PlatformInfo.h"

namespace {

constexpr const char* kDownloadedSuffix = "_DOWNLOADED";
constexpr unsigned int kConnectionTimeoutSeconds = 3;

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
    reportQueue() = queue;
    if (auto& manager = instance()) manager->packageDownloader_->setReportQueue(queue);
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

void DownloadManager::download()
{
    if (downloading_) return;
    lastError_.reset();
    packageDownloader_->destroyStoragePath();
    createDownloadedDir();
    packageDownloader_->update();
    // Stays false when the downloader could not start, so the player may try again.
    downloading_ = packageDownloader_->isUpdating();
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
    finish(true);
    if (delegate_) delegate_->onSuccess();
}

void DownloadManager::onError(AssetsManager320::ErrorCode code)
{
    lastError_ = code;
    finish(false);
    if (delegate_) delegate_->onError(code);
}

void DownloadManager::finish(bool downloaded)
{
    downloading_ = false;
    setDownloaded(downloaded);
}
