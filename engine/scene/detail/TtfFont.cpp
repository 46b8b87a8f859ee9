/*
 * Finds or opens the font for a name and size and keeps it in one cache for the whole process. get
 * resolves the name to a path, looks for that path and size in fonts(), and on a miss reads the
 * file and hands its bytes to a rasterizer. The cache owns the fonts, so pointers from get dangle
 * after purgeCache.
 */
#include "engine/scene/detail/TtfFont.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <cmath>
#include <map>
#include <set>

namespace sk {
namespace {

std::string resolveFontFile(const std::string& fontName)
{
    if (fontName.ends_with(".ttf")) {
        std::string path = FileUtils::shared().fullPathForFilename(fontName);
        if (!path.empty()) return path;
    }
    return FileUtils::shared().fullPathForFilename(TtfFont::kBundledFont);
}

std::map<std::pair<std::string, int>, std::unique_ptr<TtfFont>>& fonts()
{
    static std::map<std::pair<std::string, int>, std::unique_ptr<TtfFont>> cache;
    return cache;
}

} // namespace

TtfFont* TtfFont::get(const std::string& fontName, float fontSize)
{
    const int points = std::max(1, static_cast<int>(std::lround(fontSize)));
    const std::string path = resolveFontFile(fontName);
    // The key holds the resolved path, so "arial" and "" share one font; sizes 13.6 and 14.4 both
    // become 14.
    auto key = std::make_pair(path, points);
    if (const auto it = fonts().find(key); it != fonts().end()) return it->second.get();

    auto bytes = path.empty() ? std::nullopt : FileUtils::shared().getDataFromFile(path);
    std::unique_ptr<FontRasterizer> rasterizer
        = bytes ? openFreeTypeRasterizer(std::move(*bytes), points) : nullptr;
    // Failures are not cached: the next call tries to open the file again.
    if (!rasterizer) {
        // One line per name, not one per label.
        static std::set<std::string> reported;
        if (reported.insert(fontName).second) log("font %s cannot be opened", fontName.c_str());
        return nullptr;
    }
    auto& slot = fonts()[std::move(key)];
    slot = std::make_unique<TtfFont>(std::move(rasterizer));
    return slot.get();
}

void TtfFont::purgeCache()
{
    fonts().clear();
}

TtfFont::TtfFont(std::unique_ptr<FontRasterizer> rasterizer)
    : rasterizer_(std::move(rasterizer))
{
}

} // namespace sk
