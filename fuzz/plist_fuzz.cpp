// Property lists (sheets, the translation table, particle files) from outside text.
#include "engine/io/Plist.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sk::Value value = sk::parsePlist(fuzz::text(data, size));
    (void)value.asString();
    return 0;
}
