#include "online/RedemptionAnswer.h"

#include "online/CompactJson.h"

#include <climits>

namespace {

constexpr const char* kConnectWrong = "connectWrongContent";

// The number formed by the leading decimal digits (0 without any), capped at INT_MAX.
int leadingNumber(const std::string& text)
{
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(n);
}

std::string stringMember(const Json::Value& object, const char* name)
{
    const Json::Value& member = object[name];
    return member.isString() ? member.asString() : std::string();
}

RedemptionAnswer refusal(const char* textKey)
{
    return { .accepted = false, .items = {}, .textKey = textKey };
}

RedemptionAnswer acceptance(const Json::Value& items)
{
    // Items that are no JSON array are as unusable as missing ones.
    if (!items.isArray()) return refusal("redemptionCode5");
    RedemptionAnswer answer { .accepted = true, .items = {}, .textKey = "" };
    for (const Json::Value& element : items) {
        if (!element.isObject()) continue;
        answer.items.push_back(
            { stringMember(element, "id"), leadingNumber(stringMember(element, "count")) });
    }
    return answer;
}

} // namespace

RedemptionAnswer parseRedemptionAnswer(bool transferSucceeded, const std::string& body)
{
    if (!transferSucceeded) return refusal(kConnectWrong);
    const Json::Value root = parseJson(body);
    if (!root.isObject()) return refusal(kConnectWrong);
    // A result that is no string (missing, null, the number 0, anything else) is unusable.
    const Json::Value& result = root["result"];
    if (!result.isString()) return refusal(kConnectWrong);
    switch (leadingNumber(result.asString())) {
    case 0:
        return acceptance(root["items"]);
    case 1:
        return refusal("redemptionCode2");
    case 2:
        return refusal("redemptionCode3");
    case 3:
        return refusal("redemptionCode4");
    default:
        return refusal("");
    }
}
