#pragma once
// Whether the save holds progress kept under a device id. Every profile key is the
// device id followed by a suffix and stored as the MD5 of that, so a candidate id is
// checked against the stored keys without any of them being readable.

#include <string_view>

bool saveHoldsProfileOf(std::string_view deviceID);
