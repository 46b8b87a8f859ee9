// The engine's key/value file (the save store's XML) as found on the device.
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "fuzz/FuzzScratch.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        sk::FileUtils::shared().setWritablePath(fuzz::scratchDir());
        return true;
    }();
    (void)ready;
    fuzz::writeFile(fuzz::scratchDir() + "UserDefault.xml", data, size);
    sk::UserDefault::purge();
    sk::UserDefault& store = sk::UserDefault::shared();
    (void)store.getStringForKey("icon@2x");
    (void)store.getBoolForKey("icon@2x", false);
    sk::UserDefault::purge();
    return 0;
}
