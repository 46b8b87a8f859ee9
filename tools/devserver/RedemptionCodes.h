#pragma once
// The development server's redemption codes and their answers.

#include "tools/devserver/EventStore.h"

#include <ctime>
#include <string>

namespace devserver {

// The answer body for `code` sent from `deviceId` at `now`: "result" "0" with the
// code's items the first time a device redeems a valid code; "1" for an unknown
// code, "2" for one already used, "3" for an expired one.
std::string redemptionAnswer(
    const std::string& code, const std::string& deviceId, std::time_t now, EventStore& store);

} // namespace devserver
