#include "tests/ui/UiFixture.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/BMFontConfiguration.h"
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <cstdlib>

UiTest::UiTest()
{
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    sk::FileUtils::shared().setResourceRoots(
        { files_.path(), std::string(source ? source : ".") + "/assets" });
}

UiTest::~UiTest()
{
    sk::LayoutReader::purge();
    sk::BMFontConfiguration::purgeCache();
    sk::FileUtils::purge();
}

size_t UiTest::logCount(const std::string& text) const
{
    const auto lines = harness_.logLines();
    return std::count_if(lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
