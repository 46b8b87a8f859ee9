/*
 * Answers a redemption request from a fixed table of codes, with the event store remembering which
 * device has used which code. The tests run from unknown to expired to used, and only a request
 * that passes them all gets items. Refusals carry a result number alone.
 */
#include "tools/devserver/RedemptionCodes.h"

#include "online/CompactJson.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace devserver {

namespace {

struct Code {
    const char* code;
    std::initializer_list<std::pair<const char*, int>> items; // reward id, count
    std::time_t expires; // 0: never
    bool usedUp; // already used by everyone
};

const std::array<Code, 5> kCodes { {
    { "SKYLARK-COINS", { { "01", 500 } }, 0, false },
    { "SKYLARK-ITEMS", { { "02", 3 }, { "03", 2 } }, 0, false },
    { "SKYLARK-WELCOME", { { "01", 1000 }, { "02", 1 }, { "03", 1 } }, 0, false },
    { "SKYLARK-USED", { { "01", 100 } }, 0, true },
    { "SKYLARK-OLD", { { "01", 100 } }, 1500000000, false },
} };

std::string result(const char* number)
{
    Json::Value answer(Json::objectValue);
    answer["result"] = number;
    return writeCompactJson(answer);
}

} // namespace

std::string redemptionAnswer(
    const std::string& code, const std::string& deviceId, std::time_t now, EventStore& store)
{
    for (const Code& entry : kCodes) {
        if (code != entry.code) continue;
        // The expiry second itself already counts as expired: SKYLARK-OLD fails from 1500000000
        // on.
        if (entry.expires != 0 && now >= entry.expires) return result("3");
        // This must come after the expiry test, because `markRedeemed` writes the record as it
        // checks. A used-up code stops before the call and leaves no row.
        if (entry.usedUp || !store.markRedeemed(code, deviceId)) return result("2");
        Json::Value answer(Json::objectValue);
        answer["result"] = "0";
        Json::Value& items = answer["items"] = Json::Value(Json::arrayValue);
        for (const auto& [id, count] : entry.items) {
            Json::Value item(Json::objectValue);
            item["id"] = id;
            // Counts travel as JSON strings, so 500 coins are sent as "500".
            item["count"] = std::to_string(count);
            items.append(item);
        }
        return writeCompactJson(answer);
    }
    return result("1");
}

} // namespace devserver
