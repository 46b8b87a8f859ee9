#pragma once
// The redemption client with a translation table and a UI side that writes down
// what the player would see.

#include "online/RedemptionCodeManager.h"
#include "tests/online/OnlineFixture.h"

#include <string>
#include <vector>

class RedemptionTest : public OnlineTest {
protected:
    // The analytics uploader is configured first, as at start-up.
    RedemptionTest();

    // Sends `code` to `url` and finishes the request.
    void redeem(const std::string& url, const std::string& code);
    // What the UI showed since the last call: "wait:<text>", "close", "result:<text>" or "granted:<text>".
    std::vector<std::string> takeShown();

    // Inventory totals: coins, invincible items, bomb items.
    static std::vector<int> inventory();

private:
    std::vector<std::string> shown_;
};
