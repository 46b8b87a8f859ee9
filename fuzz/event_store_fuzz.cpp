// A stored analytics event list: read as the store reads it (only an array is a list), an
// event appended and the list written back in the compact form, which must read back as a list
// of as many events (the upload counts them). Damaged text inside an event (bytes that are not
// UTF-8) may change when written; that is not checked.
#include "fuzz/FuzzScratch.h"
#include "online/CompactJson.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value list = parseJson(std::string(fuzz::text(data, size)));
    if (!list.isArray()) return 0;
    Json::Value event(Json::objectValue);
    event["start_time"] = "1700000000";
    list.append(event);
    const std::string written = writeCompactJson(list);
    const Json::Value reread = parseJson(written);
    if (!reread.isArray() || reread.size() != list.size()) std::abort();
    return 0;
}
