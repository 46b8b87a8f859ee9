#pragma once
// Named sprite frames, loaded from sheet plists (docs/rendering.md describes the
// format): a dict with "texture" (the image's file name, in the plist's folder) and
// "frames" (frame name -> integers x, y, w, h, offsetX, offsetY, sourceW, sourceH
// and bool rotated).

#include "engine/scene/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace sk {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();
    // Drops every frame and every loaded-sheet record.
    static void purge() { shared().removeSpriteFrames(); }

    // Loads every frame of the sheet; a sheet already loaded is not read again.
    // False (one log line) when the plist or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Registers (or replaces) a frame under `name`.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (one log line) when no frame has that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames the sheet brought, so loading it again reads it again.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames nobody else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    // Resolved plist path -> the frame names it registered.
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

} // namespace sk
