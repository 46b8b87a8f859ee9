/*
 * Turns gameplay events into text records in the shared event store and posts whatever is pending
 * there, along with a description of the device. Most pushes only record; the launch and share
 * paths also start an upload. An upload builds its body from the device fields and the store's
 * lists, then hands the HTTP client a callback that removes the carried events after a "0" answer.
 * kvConfig() must run before the first upload, because it fills the address, the signing password
 * and the device fields.
 */
#include "online/kvAnalysis.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "online/KvEncoding.h"
#include "online/OnlineSettings.h"
#include "online/PostRequest.h"
#include "online/kvAnalysisForAndroid.h"

#include <array>

namespace {

// Returned by reference so that the accessor can fill the pointer and the purge can clear it. The
// static is built on first use, which avoids depending on the initialization order of other
// globals.
sk::RefPtr<kvAnalysis>& instance()
{
    static sk::RefPtr<kvAnalysis> uploader;
    return uploader;
}

kvDataVector& store()
{
    return *kvDataVector::sharedkvDataVector();
}

// Kinds in the order the upload lists them.
constexpr std::array<kvEventKind, kvEventKindCount> kUploadOrder {
    kvEventKind::GameStart,
    kvEventKind::LevelsInfo,
    kvEventKind::ItemsInfo,
    kvEventKind::ShareInfo,
    kvEventKind::CoinsInfo,
    kvEventKind::HeroInfo,
};

} // namespace

// Creates the uploader on demand, so a call after a purge yields a new one with default settings
// that needs kvConfig() again.
kvAnalysis* kvAnalysis::sharedkvAnalysis()
{
    if (!instance()) instance() = create();
    return instance().get();
}

void kvAnalysis::purgekvAnalysis()
{
    // Drops only this reference. A request still in flight holds its own, so its callback can
    // finish on the old object.
    instance() = nullptr;
}

sk::RefPtr<kvAnalysis> kvAnalysis::create()
{
    return sk::createWithInit<kvAnalysis>();
}

// Takes a snapshot of the device values; later changes on the device do not reach info_ until this
// runs again. It also resets kvFlag_ to false, so setKvFlag(true) has to come after it.
void kvAnalysis::kvConfig()
{
    serverURL_ = OnlineSettings::analyticsUrl();
    kvFlag_ = false;
    info_.passWord = OnlineSettings::signingPassword();
    info_.deviceID = kvAnalysisForAndroid::getDeviceID();
    info_.osVersion = kvAnalysisForAndroid::getAndroidVersion();
    info_.phoneModel = kvAnalysisForAndroid::getPhoneModel();
    info_.operators = kvAnalysisForAndroid::getOperator();
    info_.access = kvAnalysisForAndroid::getAccess();
    info_.country = kvAnalysisForAndroid::getCountry();
    info_.timeZone = kvAnalysisForAndroid::getTimeZone();
    info_.language = kvAnalysisForAndroid::getLanguage();
    info_.isDebug = "NO";
    info_.idfv = "";
    info_.idfa = "";
    info_.imsi = kvAnalysisForAndroid::getIMSI();
    info_.deviceIdType = kvAnalysisForAndroid::getDeviceIDType();
    info_.appPackageName = kvAnalysisForAndroid::getPackageName();
    info_.version = kvAnalysisForAndroid::getVersion();
    info_.sdkVersion = "5";
    info_.resolution = kvAnalysisForAndroid::getScreenResolution();
    info_.channelID = kvAnalysisForAndroid::getChannelID();
    info_.channelType = kvAnalysisForAndroid::getChannelType();
}

void kvAnalysis::gameLanched()
{
    // Set before any level event is recorded, because the store copies this time into each
    // levels_info event as "stp".
    launchTime_ = getTime_stamp();
    game_start_push(launchTime_);
    // Comes after the push so that the request carries this launch as well as events left
    // unconfirmed by earlier runs.
    uploadRequest();
}

unsigned long kvAnalysis::getTime_stamp()
{
    return static_cast<unsigned long>(sk::Clock::shared().now().seconds);
}

void kvAnalysis::game_start_push(unsigned long launchTime)
{
    store().push_vector_game_start(std::to_string(launchTime));
}

void kvAnalysis::levels_info_push(
    unsigned long start, unsigned long end, int flag, int level, unsigned long runtime)
{
    store().push_vector_levels_info(std::to_string(start), std::to_string(end), std::to_string(flag),
        std::to_string(level), std::to_string(runtime));
}

void kvAnalysis::items_info_push(
    int id, int num, int usetype, int level, const std::string& scene, unsigned long time)
{
    store().push_vector_items_info(std::to_string(id), std::to_string(num), std::to_string(usetype),
        std::to_string(level), scene, std::to_string(time));
}

void kvAnalysis::share_info_push(
    const std::string& id, int level, const std::string& scene, unsigned long time)
{
    store().push_vector_share_info(id, std::to_string(level), scene, std::to_string(time));
    uploadRequest();
}

void kvAnalysis::hero_info_push(
    const std::string& id, int level, const std::string& state, unsigned long time)
{
    store().push_vector_hero_info(id, std::to_string(level), state, std::to_string(time));
}

// The fraction is cut off, not rounded: 12.9 is stored as "12". NaN fails the first comparison and
// so also ends up as "0". The upper bound lies just under 2^64, about 1.845e19.
void coins_info_push(int id, int num, float time)
{
    // Negative or non-finite times have no whole-second value; they are sent as 0.
    const auto seconds = time >= 0 && time < 1.8e19f ? static_cast<unsigned long>(time) : 0UL;
    kvDataVector::sharedkvDataVector()->push_vector_coins_info(
        std::to_string(id), std::to_string(num), std::to_string(seconds));
}

Json::Value kvAnalysis::get_post_info(const std::string& postId, unsigned long deviceTime) const
{
    return buildPostInfo(info_, { .postId = postId, .postDeviceTime = std::to_string(deviceTime) }, kvFlag_);
}

Json::Value kvAnalysis::get_post_data() const
{
    Json::Value data(Json::objectValue);
    for (kvEventKind kind : kUploadOrder) {
        Json::Value list = store().getList(kind);
        // A kind without pending events has a null list and gets no member at all. getList()
        // returns a copy, so moving from it leaves the store intact.
        if (!list.isNull()) data[kvMD5Encode(kvEventKindName(kind))] = std::move(list);
    }
    return data;
}

std::string kvAnalysis::kvMD5Encode(const std::string& name) const
{
    return kvEncodeName(kvFlag_, name);
}

std::string kvAnalysis::kvToEncode(const std::string& text) const
{
    return kvEncodeValue(kvFlag_, text);
}

void kvAnalysis::uploadRequest()
{
    // One reading of the clock serves both the post ID and the device time, so the two agree.
    // Device "abc" at second 500 gives the ID "abc_500".
    const unsigned long now = getTime_stamp();
    const std::string postId = info_.deviceID + "_" + std::to_string(now);
    const std::string body = buildPostBody(get_post_info(postId, now), get_post_data(), kvFlag_);
    // The body carries the signature but never the password or the separator.
    if (logFlag_) sk::log("jsonData:%s", body.c_str());
    sk::HttpClient* client = sk::HttpClient::shared();
    // Without a client the events simply stay in the store for a later upload.
    if (!client) return;
    // The mark is taken in the same call that built the body, with no push in between, so it
    // counts exactly the events sent. The captured reference keeps the uploader alive until the
    // response arrives.
    client->send(makePostRequest(serverURL_, body,
        [self = sk::RefPtr<kvAnalysis>(this), carried = store().markUpload()](
            const sk::HttpResponse& response) { self->uploadRequest_Finished(response, carried); }));
}

void kvAnalysis::uploadRequest_Finished(const sk::HttpResponse& response, const kvUploadMark& carried)
{
    if (logFlag_) {
        sk::log("request type %d", static_cast<int>(response.request.method));
        if (!response.request.tag.empty()) sk::log("%s ------>oked", response.request.tag.c_str());
        sk::log("response code: %d", static_cast<int>(response.responseCode));
    }
    // A failed request removes nothing; its events go out again with the next upload.
    if (!response.succeed) {
        if (logFlag_) sk::log("error");
        return;
    }
    if (logFlag_) sk::log("the str is %s", response.body.c_str());
    // The body must equal "0" exactly; with any other text the events are kept and sent again.
    if (response.body == "0") store().removeUploaded(carried);
}

std::string kvAnalysis::get_access()
{
    // Asks the device anew instead of returning info_.access, which dates from kvConfig().
    return kvAnalysisForAndroid::getAccess();
}
