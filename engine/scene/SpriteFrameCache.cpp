/*
 * Keeps sprite frames by name and, for each sheet file read, the names it brought in. Loading
 * resolves the plist path, loads the sheet's texture and registers a frame per entry; the lists of
 * names let a sheet be taken out again as a whole. Both maps are keyed so that lookups and
 * removals need no search through the frames.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

#include <filesystem>

namespace sk {
namespace {

// One entry of a sheet's "frames" dict.
RefPtr<SpriteFrame> frameFromEntry(Texture2D* texture, const Value& entry)
{
    const auto number = [&entry](const char* key) { return static_cast<float>(entry[key].asInt()); };
    const bool rotated = entry["rotated"].asBool();
    // Width and height are the stored ones: a rotated entry with w 50 and h 30 becomes an upright
    // rectangle of 30 by 50.
    const float w = number("w");
    const float h = number("h");
    // The texture holds a rotated picture turned on its side; the rect is sized upright.
    const Rect rect(number("x"), number("y"), rotated ? h : w, rotated ? w : h);
    return SpriteFrame::createWithTexture(texture, rect, rotated, Vec2(number("offsetX"), number("offsetY")),
        Size(number("sourceW"), number("sourceH")));
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    const std::string path = FileUtils::shared().fullPathForFilename(plist);
    if (path.empty()) {
        log("SpriteFrameCache: %s not found", plist.c_str());
        return false;
    }
    // Sheets are known by their full path, so different names for one file load it only once.
    if (sheets_.contains(path)) return true;

    const Value sheet = readPlistFile(path);
    const std::string textureFile = sheet["texture"].asString();
    // The texture is named relative to the sheet's own folder: ui/a.plist naming a.png loads
    // ui/a.png.
    const std::string texturePath = (std::filesystem::path(path).parent_path() / textureFile).string();
    Texture2D* texture = textureFile.empty() ? nullptr : TextureCache::shared().addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: no texture for %s", plist.c_str());
        return false;
    }
    // The sheet is entered only once its texture is there, so a failed load can be tried again.
    std::vector<std::string>& names = sheets_[path];
    for (const auto& [name, entry] : sheet["frames"].asDictionary()) {
        addSpriteFrame(frameFromEntry(texture, entry), name);
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) return;
    frame->setName(name);
    // A name already in use now refers to the new frame; sprites showing the old one keep it
    // through their own reference.
    frames_[name].reset(frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    const auto it = frames_.find(name);
    // The cache keeps ownership, so a caller that needs the frame beyond its removal must take a
    // reference.
    if (it != frames_.end()) return it->second;
    log("SpriteFrameCache: frame %s not found", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const auto it = sheets_.find(FileUtils::shared().fullPathForFilename(plist));
    if (it == sheets_.end()) return;
    for (const std::string& name : it->second)
        frames_.erase(name);
    // Comes after the loop, which reads the names from this entry. Forgetting the path lets the
    // same file be loaded again.
    sheets_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of one means that only this map still holds the frame; one shown by a sprite has
    // more and stays.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Both maps go together: a path left in sheets_ would make the next load return early with no
    // frames.
    frames_.clear();
    sheets_.clear();
}

} // namespace sk
