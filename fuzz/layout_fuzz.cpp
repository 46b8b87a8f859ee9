// Layout JSON as a pack may bring it: the widget tree and its animations.
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        sk::FileUtils::shared().setResourceRoots({ fuzz::scratchDir() });
        return true;
    }();
    (void)ready;
    fuzz::writeFile(fuzz::scratchDir() + "layout.json", data, size);
    (void)sk::LayoutReader::shared().widgetFromJsonFile("layout.json");
    return 0;
}
