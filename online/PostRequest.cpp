/*
 * Builds the signed JSON request in steps: buildPostInfo fills the common fields and adds the
 * signature from requestSignature, buildPostBody joins them with the caller's data, and
 * makePostRequest wraps the text for the HTTP client. The same `encoded` value has to go to both
 * builders, because it decides how names are written at each level.
 */
#include "online/PostRequest.h"

#include "online/CompactJson.h"
#include "online/KvEncoding.h"
#include "online/OnlineSettings.h"
#include "persistence/Md5.h"

#include <utility>

std::string requestSignature(
    const std::string& postId, const std::string& packageName, const std::string& password)
{
    const std::string separator = OnlineSettings::signatureSeparator();
    return md5(postId + separator + packageName + separator + password);
}

Json::Value buildPostInfo(const kvDeviceInfo& info, const PostInfoIds& ids, bool encoded)
{
    Json::Value fields(Json::objectValue);
    const auto set = [&](const char* name, const std::string& value) {
        fields[kvEncodeName(encoded, name)] = kvEncodeValue(encoded, value);
    };
    set("post_id", ids.postId);
    set("post_device_time", ids.postDeviceTime);
    set("appname", info.appPackageName);
    // Bypasses `set`, which would encode the value. The signature covers the plain post id and
    // package name, the same two strings given to `set` above, so a change to either has to reach
    // both places.
    fields[kvEncodeName(encoded, "MD5")] = requestSignature(ids.postId, info.appPackageName, info.passWord);
    set("os_type", "android");
    set("os_version", info.osVersion);
    set("device_id", info.deviceID);
    set("phone_model", info.phoneModel);
    set("operators", info.operators);
    set("channel_type", info.channelType);
    set("channel_id", info.channelID);
    set("version", info.version);
    set("sdk_version", info.sdkVersion);
    set("imsi", info.imsi);
    if (ids.withDeviceIdType) set("device_id_type", info.deviceIdType);
    set("access", info.access);
    set("idfv", info.idfv);
    set("idfa", info.idfa);
    set("country", info.country);
    set("language", info.language);
    set("resolution", info.resolution);
    set("isdebug", info.isDebug);
    set("time_zone", info.timeZone);
    return fields;
}

// Encodes just the two outer names; `postInfo` and `postData` must come in with their own names
// and values already encoded.
std::string buildPostBody(const Json::Value& postInfo, const Json::Value& postData, bool encoded)
{
    Json::Value body(Json::objectValue);
    body[kvEncodeName(encoded, "POST_INFO")] = postInfo;
    body[kvEncodeName(encoded, "POST_DATA")] = postData;
    return writeCompactJson(body);
}

sk::HttpRequest makePostRequest(
    std::string url, std::string body, std::function<void(const sk::HttpResponse&)> onComplete)
{
    return sk::HttpRequest {
        .method = sk::HttpMethod::Post,
        .url = std::move(url),
        .headers = { "Content-Type: application/json; charset=utf-8" },
        .body = std::move(body),
        .tag = "answer",
        .maxBodyBytes = size_t(OnlineSettings::limit(OnlineSettings::Limit::AnswerBytes)),
        .onComplete = std::move(onComplete),
    };
}
