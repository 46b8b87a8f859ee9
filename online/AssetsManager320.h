#pragma once
// Downloads a zip package and unpacks it into a storage directory on a detached worker thread.
// The archive is fetched into "<storage>-update-temp-package.zip" and unpacked into the
// staging directory "<storage>-new/"; only a pack that passes its manifest check replaces the
// storage directory (on the game thread, by renames). A failed or cancelled update removes
// both and leaves the storage directory as it was. The worker touches only its own transfer
// handle, the temporary package file and the staging directory; every report to the listener
// and every store change is posted to the game-thread queue and happens when the game thread
// drains it. Store keys (engine store, plain):
// "current-version-code" + package URL and "downloaded-version-code" + package URL.

#include "engine/base/GameThreadQueue.h"
#include "engine/base/Ref.h"
#include "online/PackageTransfer.h"
#include "online/PackageUnzip.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class AssetsManagerDelegateProtocol320;

class AssetsManager320 : public sk::Ref {
public:
    enum class ErrorCode {
        CreateFile = 0, // the temporary package file cannot be created
        Network = 1, // the transfer failed or stalled
        NoNewVersion = 2, // the version file names the installed version
        Uncompress = 3, // the archive cannot be unpacked
    };

    static sk::RefPtr<AssetsManager320> create(
        const char* packageUrl, const char* versionFileUrl, const char* storagePath);
    AssetsManager320() = default;
    ~AssetsManager320() override;

    // Fetches the version file on the calling thread (connecting bounded by the connection
    // time-out, stalls by the low-speed abort) and compares it with the stored current
    // version. True when it names another version; otherwise error 2 or 1 is reported.
    virtual bool checkUpdate();
    // Starts download and unpacking on a worker thread; ignored while an update runs and
    // when the package URL is empty or names no ".zip" (then nothing is reported). The
    // download and unpack limits of the online settings are read here.
    virtual void update();
    // Stops the running update within about a second: it cleans up and ends with error 1.
    // Also done when the manager is destroyed (then nothing is reported).
    void cancel();
    // cancel(), then waits (at most `bound`) until the worker has cleaned up and posted its
    // last report. True when no worker runs any more. For the exit step, before the
    // report queue goes away.
    bool cancelAndWait(std::chrono::milliseconds bound);

    void setDelegate(AssetsManagerDelegateProtocol320* delegate) { delegate_ = delegate; }
    // Where the worker's reports go; must outlive every update it runs. Without one,
    // update() does nothing.
    void setReportQueue(sk::GameThreadQueue* queue) { queue_ = queue; }
    void setConnectionTimeout(unsigned int seconds) { connectionTimeout_ = seconds; }
    unsigned int getConnectionTimeout() const { return connectionTimeout_; }
    // The stall abort of the transfer (1 byte/s for 5 s unless changed).
    void setLowSpeedAbort(long bytesPerSecond, long seconds);

    const char* getPackageUrl() const { return packageUrl_.c_str(); }
    void setPackageUrl(const char* url) { packageUrl_ = url ? url : ""; }
    const char* getStoragePath() const { return storagePath_.c_str(); }
    void setStoragePath(const char* path);
    const char* getVersionFileUrl() const { return versionFileUrl_.c_str(); }
    void setVersionFileUrl(const char* url) { versionFileUrl_ = url ? url : ""; }
    bool isUpdating() const { return updating_; }

    std::string getVersion();
    void deleteVersion();
    static bool createDirectory(const char* path);
    void setSearchPath();
    void createStoragePath();
    void destroyStoragePath();
    // Removes what an interrupted update may have left: the temporary package and the
    // staging directory. Only while no update runs.
    void removeLeftovers();
    std::string stagingPath() const;

private:
    // Everything a worker needs, copied on the game thread when the update starts.
    struct UpdateJob;

    using Step = std::function<void(AssetsManager320&)>;

    static void runUpdate(const UpdateJob& job);
    static bool fetchAndUnpack(const UpdateJob& job, ErrorCode& failure);
    // Runs `step` on this manager when the game thread drains `queue`, if it is still alive.
    static void post(sk::GameThreadQueue* queue, const std::shared_ptr<AssetsManager320*>& self, Step step);
    std::string temporaryPackagePath() const;
    void reportError(ErrorCode code);
    void finishWithError(ErrorCode code);
    void finishWithSuccess();
    bool installStaged();

    std::string storagePath_;
    std::string version_;
    std::string packageUrl_;
    std::string versionFileUrl_;
    std::string downloadedVersion_;
    unsigned int connectionTimeout_ = 0;
    AssetsManagerDelegateProtocol320* delegate_ = nullptr; // not owned
    bool updating_ = false;
    sk::GameThreadQueue* queue_ = nullptr; // not owned
    TransferLimits limits_;
    // What the game thread and the running update's worker share; each update gets its own.
    struct WorkerState;
    std::shared_ptr<WorkerState> worker_;
    // Posted reports reach this manager through the cell; the destructor empties it, so
    // reports that arrive later are dropped. Read and written on the game thread only.
    std::shared_ptr<AssetsManager320*> self_ = std::make_shared<AssetsManager320*>(this);
};

// The listener of an AssetsManager320; every call arrives on the game thread.
class AssetsManagerDelegateProtocol320 {
public:
    virtual ~AssetsManagerDelegateProtocol320() = default;
    virtual void onError(AssetsManager320::ErrorCode code) { }
    virtual void onProgress(int percent) { }
    virtual void onSuccess() { }
};
