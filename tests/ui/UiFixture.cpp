/*
 * Gives each UI test its resource folders and, when the test ends, empties the engine's shared
 * caches so that nothing loaded carries over into the next one.
 */
#include "tests/ui/UiFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BMFontConfiguration.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string assetsDir()
{
    // Without the variable the assets are looked up below the working directory.
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    return std::string(source ? source : ".") + "/assets/";
}

} // namespace

UiTest::UiTest()
{
    // The temporary folder comes first, so a fixture file hides an asset of the same name.
    sk::FileUtils::shared().setResourceRoots({ files_.path(), assetsDir() });
}

void UiTest::copyAsset(const std::string& asset, const std::string& name) const
{
    std::ifstream in(assetsDir() + asset, std::ios::binary);
    // A failed assertion leaves this function but not the test that called it.
    ASSERT_TRUE(in) << asset;
    write(name, std::string(std::istreambuf_iterator<char>(in), {}));
}

UiTest::~UiTest()
{
    // The members outlive this body, so the harness and the temporary folder still exist during
    // the purges.
    sk::LayoutReader::purge();
    sk::BMFontConfiguration::purgeCache();
    sk::SpriteFrameCache::purge();
    sk::TextureCache::purge();
    sk::FileUtils::purge();
}

size_t UiTest::logCount(const std::string& text) const
{
    const auto lines = harness_.logLines();
    return std::count_if(lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
