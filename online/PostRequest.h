#pragma once
// The signed request layout shared by the analytics upload and the redemption client:
// a compact JSON object {"POST_DATA": ..., "POST_INFO": {common fields}} sent by POST.

#include "engine/net/HttpClient.h"
#include "online/kvDeviceInfo.h"

#include <json/value.h>

#include <functional>
#include <string>

// Lowercase hexadecimal MD5 of: post id, separator, package name, separator, password
// (the separator is the SignatureSeparator setting).
std::string requestSignature(
    const std::string& postId, const std::string& packageName, const std::string& password);

struct PostInfoIds {
    std::string postId;
    std::string postDeviceTime;
    // Whether the "device_id_type" field is sent (the analytics upload sends it).
    bool withDeviceIdType = true;
};

// The common fields. Names go through kvEncodeName and values through kvEncodeValue,
// except the "MD5" signature, which is sent as computed.
Json::Value buildPostInfo(const kvDeviceInfo& info, const PostInfoIds& ids, bool encoded);

// The request body, written compactly.
std::string buildPostBody(const Json::Value& postInfo, const Json::Value& postData, bool encoded);

// POST of `body` to `url`, exactly, with the JSON content type and the tag "answer".
sk::HttpRequest makePostRequest(
    std::string url, std::string body, std::function<void(const sk::HttpResponse&)> onComplete);
