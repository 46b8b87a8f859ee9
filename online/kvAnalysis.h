#pragma once
// The analytics uploader: describes the device, records gameplay events into the
// event store (kvDataVector) and sends everything recorded so far in one signed
// request. Only the answer "0" confirms receipt; the confirmed events (and only
// those: events recorded while the request was in flight stay) are then removed.
// Request layout: PostRequest.h. Settings: OnlineSettings.h.

#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "online/kvDataVector.h"
#include "online/kvDeviceInfo.h"

#include <json/value.h>

#include <string>

class kvAnalysis : public sk::Ref {
public:
    static kvAnalysis* sharedkvAnalysis();
    static void purgekvAnalysis();
    // A separate instance (the game uses the singleton).
    static sk::RefPtr<kvAnalysis> create();
    virtual bool init() { return true; }

    // Fills the settings from the analytics setting and the Java device-data class.
    void kvConfig();
    // Launch: records the launch time as a "game_start" event and uploads.
    void gameLanched();
    // Seconds since 1970-01-01 by the game clock.
    static unsigned long getTime_stamp();

    void game_start_push(unsigned long launchTime);
    void levels_info_push(unsigned long start, unsigned long end, int flag, int level, unsigned long runtime);
    void items_info_push(
        int id, int num, int usetype, int level, const std::string& scene, unsigned long time);
    // Records the share, then uploads.
    void share_info_push(const std::string& id, int level, const std::string& scene, unsigned long time);
    void hero_info_push(const std::string& id, int level, const std::string& state, unsigned long time);

    // Builds the request from the store and sends it through the shared HttpClient
    // (nothing is sent while no client is set up).
    void uploadRequest();
    Json::Value get_post_info(const std::string& postId, unsigned long deviceTime) const;
    Json::Value get_post_data() const;

    std::string kvMD5Encode(const std::string& name) const;
    std::string kvToEncode(const std::string& text) const;

    std::string getKvSeverURL() const { return serverURL_; }
    void setKvSeverURL(std::string url) { serverURL_ = std::move(url); }
    bool getKvFlag() const { return kvFlag_; }
    void setKvFlag(bool encoded) { kvFlag_ = encoded; }
    bool getKvLogFlag() const { return logFlag_; }
    void setKvLogFlag(bool log) { logFlag_ = log; }
    const kvDeviceInfo& getDeviceInfo() const { return info_; }
    // The home screen's back key compares it with the translated "chinamobile".
    std::string getKvOperators() const { return info_.operators; }
    // The device's network access type, asked of the Java side now; "UNKNOWN" without a network.
    static std::string get_access();
    // False when the device reports no network ("UNKNOWN" access).
    static bool hasNetwork() { return get_access() != "UNKNOWN"; }

    unsigned long getLaunchTime() const { return launchTime_; }
    // When the current level run was built (the level run sets it).
    unsigned long getLevelStartTime() const { return levelStartTime_; }
    void setLevelStartTime(unsigned long time) { levelStartTime_ = time; }

private:
    void uploadRequest_Finished(const sk::HttpResponse& response, const kvUploadMark& carried);

    unsigned long levelStartTime_ = 0;
    unsigned long launchTime_ = 0;
    std::string serverURL_;
    bool kvFlag_ = false;
    bool logFlag_ = false;
    kvDeviceInfo info_;
};

// Records a "coins_info" event; the time is truncated to whole seconds.
void coins_info_push(int id, int num, float time);
