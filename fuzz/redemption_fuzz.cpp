// The redemption server's answer body.
#include "fuzz/FuzzScratch.h"
#include "online/RedemptionAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)parseRedemptionAnswer(true, std::string(fuzz::text(data, size)));
    return 0;
}
