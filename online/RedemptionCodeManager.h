#pragma once
// The redemption-code client: sends a typed code to the redemption server in the
// signed request layout of the analytics upload (PostRequest.h) and grants the
// rewards the answer names. Everything the player sees goes through the installed
// RedemptionCodeUi, so the input and message dialogs live in the UI layer.

#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "online/RedemptionAnswer.h"
#include "online/kvDeviceInfo.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

// The player-facing side of the redemption flow, implemented by the UI layer.
class RedemptionCodeUi {
public:
    virtual ~RedemptionCodeUi() = default;
    // Opens the code input dialog; its confirm calls requestCheckRedemptionCode.
    virtual void showCodeDialog() = 0;
    // A request is under way (a dialog without buttons showing `text`).
    virtual void showWaiting(const std::string& text) = 0;
    // Closes what showWaiting opened; called once per showWaiting, on every path.
    virtual void closeWaiting() = 0;
    // A text for the player (a one-button dialog). `success`: the code was accepted
    // and `text` summarises the rewards granted.
    virtual void showResult(const std::string& text, bool success) = 0;
};

class RedemptionCodeManager : public sk::Ref {
public:
    using RedemptionItem = ::RedemptionItem;

    // Built and set up on first use; kvAnalysis must be configured before.
    static RedemptionCodeManager* sharedRedemptionCodeManager();
    static void purgeRedemptionCodeManager();
    // Installs the UI side (null: nothing is shown). It outlives the manager.
    static void installUi(std::unique_ptr<RedemptionCodeUi> ui);

    // Copies the device description from kvAnalysis and fixes the post id for this run.
    virtual bool init();

    void showRedemptionCodeDialog();
    // Sends `code` and shows the waiting text.
    void requestCheckRedemptionCode(const std::string& code);
    // Grants coins ("01"), invincible ("02") and bomb ("03") items and shows the summary.
    void addItems(const std::vector<RedemptionItem>& items);

    Json::Value getPostInfo() const;
    Json::Value getPostData(const std::string& code) const;
    // Device id, "_", the post device time.
    std::string getPostID() const { return info_.deviceID + "_" + postDeviceTime_; }
    std::string MD5Encode(const std::string& name) const;
    std::string EncryptionEncode(const std::string& text) const;

    std::string getSeverURL() const { return serverURL_; }
    void setSeverURL(std::string url) { serverURL_ = std::move(url); }
    bool getEncryptionFlag() const { return encryptionFlag_; }
    void setEncryptionFlag(bool encrypted) { encryptionFlag_ = encrypted; }
    bool getLogFlag() const { return logFlag_; }
    void setLogFlag(bool log) { logFlag_ = log; }
    std::string getPostDeviceTime() const { return postDeviceTime_; }

private:
    void onRequestCheckRedemptionCodeFinished(const sk::HttpResponse& response);

    std::string serverURL_;
    bool encryptionFlag_ = false;
    bool logFlag_ = true;
    kvDeviceInfo info_;
    std::string postDeviceTime_;
    // Whether the waiting text is up.
    bool waiting_ = false;
};
