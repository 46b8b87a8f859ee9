// Layout JSON as a pack may bring it: the widget tree and its animations.
#include "engine/ui/LayoutReader.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::writeReadableFile("layout.json", data, size);
    (void)sk::LayoutReader::shared().widgetFromJsonFile("layout.json");
    return 0;
}
