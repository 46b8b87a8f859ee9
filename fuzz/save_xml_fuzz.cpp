// The engine's key/value file (the save store's XML) as found on the device.
#include "engine/io/UserDefault.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::writeReadableFile("UserDefault.xml", data, size);
    sk::UserDefault::purge();
    sk::UserDefault& store = sk::UserDefault::shared();
    (void)store.getStringForKey("icon@2x");
    (void)store.getBoolForKey("icon@2x", false);
    sk::UserDefault::purge();
    return 0;
}
