// Armature files: the first byte picks the ".xml" or the ".ExportJson" form, the rest is the file.
#include "engine/fx/detail/ArmatureFileReader.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const std::string_view text = fuzz::text(data + 1, size - 1);
    std::string error;
    const sk::Value tree
        = (data[0] & 1) ? sk::armatureXmlTree(text, error) : sk::armatureJsonTree(text, error);
    if (tree.isNull()) return 0;
    (void)sk::buildArmatureFile(tree, error);
    return 0;
}
