#pragma once
// Base64-wrapped strings in the engine's plain key/value store (UserDefault).

#include <string>

// Base64 text of the bytes.
std::string kestoSaveData(const unsigned char* bytes, unsigned int length);
// The bytes of Base64 text; decoding stops at the first "=" or character outside the alphabet.
std::string kestoParseData(const std::string& text);

class KestoIO {
public:
    // Stores kestoSaveData(value) under `key` and flushes the store.
    void saveDataByKeyValue(const std::string& key, const std::string& value);
    // kestoParseData of the text under `key` ("" when absent).
    std::string loadDataByKey(const std::string& key);
    // False on the first call on a device, true on every later one.
    bool isHaveSaveFile();
};
