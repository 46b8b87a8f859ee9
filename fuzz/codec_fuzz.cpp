// Base64 and the save store's value codec: decoding any text is safe, and encoding then
// decoding gives back what was encoded.
#include "fuzz/FuzzScratch.h"
#include "persistence/Base64.h"
#include "persistence/SaveCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = fuzz::text(data, size);
    (void)Base64Decode(input);
    (void)decodeStoredValue(input);
    if (Base64Decode(Base64Encode(input)) != input) std::abort();
    if (decodeStoredValue(encodeStoredValue(input)) != input) std::abort();
    return 0;
}
