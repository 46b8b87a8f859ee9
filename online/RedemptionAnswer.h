#pragma once
// What a redemption server's answer means for the player. The answer is JSON:
// "result" a string holding a number ("0" accepted; "1", "2", "3" refused, each with
// its own text) and, when accepted, "items": [{"id": "01", "count": "500"}, ...].

#include <string>
#include <vector>

struct RedemptionItem {
    std::string id; // "01" coins, "02" invincible items, "03" bomb items
    int count = 0;
};

struct RedemptionAnswer {
    // The code was accepted: grant `items` and show their summary.
    bool accepted = false;
    std::vector<RedemptionItem> items;
    // Otherwise the translation key of the text to show; empty for none.
    std::string textKey;
};

// `transferSucceeded` is false when the request failed or the status was not 2xx.
RedemptionAnswer parseRedemptionAnswer(bool transferSucceeded, const std::string& body);
