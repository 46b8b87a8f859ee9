#include "engine/scene/detail/TtfFont.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <set>

namespace sk {

namespace {

bool ensureTtf()
{
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

bool endsWith(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string resolveFontFile(const std::string& fontName)
{
    if (endsWith(fontName, ".ttf")) {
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
    auto key = std::make_pair(path, points);
    if (const auto it = fonts().find(key); it != fonts().end()) return it->second.get();

    _TTF_Font* font = path.empty() || !ensureTtf() ? nullptr : TTF_OpenFont(path.c_str(), points);
    if (!font) {
        // One line per name, not one per label.
        static std::set<std::string> reported;
        if (reported.insert(fontName).second) log("font %s cannot be opened", fontName.c_str());
        return nullptr;
    }
    auto& slot = fonts()[std::move(key)];
    slot = std::make_unique<TtfFont>(font);
    return slot.get();
}

void TtfFont::purgeCache()
{
    fonts().clear();
}

TtfFont::TtfFont(_TTF_Font* font)
    : font_(font)
{
}

TtfFont::~TtfFont()
{
    TTF_CloseFont(font_);
}

float TtfFont::lineHeight() const
{
    return static_cast<float>(TTF_FontLineSkip(font_));
}

float TtfFont::width(std::string_view text) const
{
    if (text.empty()) return 0;
    int w = 0;
    int h = 0;
    const std::string copy(text); // SDL_ttf wants a terminated string
    if (TTF_SizeUTF8(font_, copy.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

} // namespace sk

namespace sk {

SDL_Surface* TtfFont::renderLine(std::string_view text) const
{
    if (text.empty()) return nullptr;
    const std::string copy(text);
    return TTF_RenderUTF8_Blended(font_, copy.c_str(), SDL_Color { 255, 255, 255, 255 });
}

} // namespace sk
