#pragma once
// The downloadable level pack: its installed flag (kept in the save store under the device id
// + "_DOWNLOADED"), its storage directory (writable directory + "download"), the search-path
// set-up that lets the pack's files shadow the installed assets, and one listener that hears
// of a running download's progress and end. All of it lives on the game thread.

#include "engine/base/GameThreadQueue.h"
#include "engine/base/Ref.h"
#include "online/AssetsManager320.h"

#include <optional>
#include <string>

// The screen that shows a download (the first map while it is on screen).
class DownloadManagerDelegateProtocol {
public:
    virtual ~DownloadManagerDelegateProtocol() = default;
    virtual void onError(AssetsManager320::ErrorCode code) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

class DownloadManager : public sk::Ref, public AssetsManagerDelegateProtocol320 {
public:
    // The singleton, built and set up on first call.
    static DownloadManager* sharedDownloadManager();
    // Where download reports are delivered (the director's queue); set at start-up, before
    // the first download. Also applied to an existing singleton. Changing it (the exit step
    // clears it) cancels a running download and waits, a few seconds at most, for it to end.
    static void setReportQueue(sk::GameThreadQueue* queue);
    // Whether a download runs, without building the singleton (which sets search paths).
    static bool isDownloadRunning();

    virtual void purgeDownloadManager();
    void onError(AssetsManager320::ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    virtual bool getIsDownloading() { return downloading_; }
    virtual void setIsDownloading(bool downloading) { downloading_ = downloading; }
    virtual bool init();

    bool isDownloaded() const { return downloaded_; }
    // Sets the installed flag and writes it to the save store at once.
    void setDownloaded(bool downloaded);
    // Sets or clears (null) the listener; not owned.
    void setDelegate(DownloadManagerDelegateProtocol* delegate) { delegate_ = delegate; }
    // Fetches a fresh copy of the pack; it replaces the storage directory once it has passed
    // its manifest check. Ignored while a download runs.
    void download();
    // Stops the running download (the player gave up, or the game is closing): it ends
    // within about a second, leaves the installed pack and flag as they were and tells the
    // listener nothing. Ignored when none runs.
    void cancelDownload();
    void createDownloadedDir();

    // Why the last download failed; empty while one runs and after a success.
    std::optional<AssetsManager320::ErrorCode> getLastError() const { return lastError_; }

    const std::string& getStoragePath() const { return storagePath_; }
    // The package downloader (tests tune its stall abort through it).
    AssetsManager320* getPackageDownloader() const { return packageDownloader_.get(); }

private:
    void dropUnverifiedPack();

    bool downloading_ = false;
    bool cancelling_ = false;
    std::string deviceID_;
    bool downloaded_ = false;
    std::optional<AssetsManager320::ErrorCode> lastError_;
    std::string storagePath_;
    DownloadManagerDelegateProtocol* delegate_ = nullptr; // not owned
    sk::RefPtr<AssetsManager320> packageDownloader_;
};
