/*
 * Builds a small armature on disk for each test: a sprite sheet, its picture, and the same hero
 * described once as XML and once as JSON. The constructor writes these files under a data folder
 * made the resource root, then shows an empty root node for armatures to be added to. Nothing is
 * loaded until a test calls one of the two load methods, and the destructor empties the shared
 * managers that loading fills.
 */
#include "tests/fx/ArmatureFixture.h"

#include "engine/fx/ArmatureDataManager.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace {

// Three frames side by side, neither rotated nor trimmed: body from x = 0 to 20, arm to 30, hat to
// 38. Their different shapes let a drawing test tell which picture a bone is showing.
const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>texture</key><string>hero.png</string>
<key>frames</key><dict>
<key>body.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
<key>w</key><integer>20</integer><key>h</key><integer>10</integer><key>offsetX</key><integer>0</integer>
<key>offsetY</key><integer>0</integer><key>sourceW</key><integer>20</integer><key>sourceH</key><integer>10</integer>
<key>rotated</key><false/></dict>
<key>arm.png</key><dict><key>x</key><integer>20</integer><key>y</key><integer>0</integer>
<key>w</key><integer>10</integer><key>h</key><integer>30</integer><key>offsetX</key><integer>0</integer>
<key>offsetY</key><integer>0</integer><key>sourceW</key><integer>10</integer><key>sourceH</key><integer>30</integer>
<key>rotated</key><false/></dict>
<key>hat.png</key><dict><key>x</key><integer>30</integer><key>y</key><integer>0</integer>
<key>w</key><integer>8</integer><key>h</key><integer>8</integer><key>offsetX</key><integer>0</integer>
<key>offsetY</key><integer>0</integer><key>sourceW</key><integer>8</integer><key>sourceH</key><integer>8</integer>
<key>rotated</key><false/></dict>
</dict></dict></plist>
)";

// Fills the whole picture with opaque white, so a drawn frame shows up as bright pixels wherever
// it lands. 64 by 32 holds the frames, which reach 38 across and 30 down.
void writeSheetPicture(const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

} // namespace

// "walk" loops a body slide; "wave" holds, then eases the arm round and swaps its
// picture; "fade" blends in over 10 frames. The hat shows nothing at rest.
const char* const kHeroXml = R"(<armatureFile>
  <armature name="hero">
    <bone name="body"><display frame="body.png"/></bone>
    <bone name="arm" parent="body" position="20,0" z="-1"><display frame="arm.png"/><display frame="hat.png"/></bone>
    <bone name="hat" display="-1" color="255,0,0"><display frame="hat.png"/></bone>
    <movement name="walk" duration="10" loop="true">
      <track bone="body"><key frame="0"/><key frame="10" position="100,0"/></track>
    </movement>
    <movement name="wave" duration="60" tween="hold">
      <track bone="arm">
        <key frame="0"/>
        <key frame="30" rotation="90" display="1" tween="sineIn"/>
        <key frame="60" rotation="180" scale="2,0.5"/>
      </track>
    </movement>
    <movement name="fade" duration="100" durationTo="10">
      <track bone="body"><key frame="0" position="50,50"/><key frame="100" opacity="0"/></track>
    </movement>
  </armature>
</armatureFile>
)";

// The same hero as in kHeroXml, so a change to one has to be made in the other as well. This form
// names its own sheet, without the folder, and writes positions, scales and colours as arrays.
const char* const kHeroJson = R"({"sheets": [{"file": "hero.plist"}],
 "armatures": [{"name": "hero",
  "bones": [{"name": "body", "displays": [{"frame": "body.png"}]},
            {"name": "arm", "parent": "body", "position": [20, 0], "z": -1,
             "displays": [{"frame": "arm.png"}, {"frame": "hat.png"}]},
            {"name": "hat", "display": -1, "color": [255, 0, 0], "displays": [{"frame": "hat.png"}]}],
  "movements": [
   {"name": "walk", "duration": 10, "loop": true,
    "tracks": [{"bone": "body", "keys": [{"frame": 0}, {"frame": 10, "position": [100, 0]}]}]},
   {"name": "wave", "duration": 60, "tween": "hold",
    "tracks": [{"bone": "arm", "keys": [{"frame": 0},
      {"frame": 30, "rotation": 90, "display": 1, "tween": "sineIn"},
      {"frame": 60, "rotation": 180, "scale": [2, 0.5]}]}]},
   {"name": "fade", "duration": 100, "durationTo": 10,
    "tracks": [{"bone": "body", "keys": [{"frame": 0, "position": [50, 50]}, {"frame": 100, "opacity": 0}]}]}]}]}
)";

// The resource root is set first, so the load methods can use paths relative to the data folder.
// The plist is written before the picture because IMG_SavePNG doesn't create folders and hero/
// must exist by then.
ArmatureFixture::ArmatureFixture()
{
    sk::FileUtils::shared().setResourceRoots({ data.path() });
    data.writeFile("hero/hero.plist", kSheet);
    writeSheetPicture(data.path() + "hero/hero.png");
    data.writeFile("hero/hero.xml", kHeroXml);
    data.writeFile("hero/hero.ExportJson", kHeroJson);
    root = sk::Node::create();
    harness.show(root);
}

// Both formats define an armature called "hero", so one left in the shared manager could answer
// for the other in a later test. This body runs before the fixture's members are destroyed.
ArmatureFixture::~ArmatureFixture()
{
    sk::ArmatureDataManager::purge();
    sk::SpriteFrameCache::purge();
    sk::TextureCache::purge();
}

// The XML doesn't name its sheet, so the picture and plist are passed along with it. Tests should
// check the result before creating the hero.
bool ArmatureFixture::loadXml()
{
    return sk::ArmatureDataManager::shared().addArmatureFileInfo(
        "hero/hero.png", "hero/hero.plist", "hero/hero.xml");
}

// One path is enough here, since the file lists its sheet itself.
bool ArmatureFixture::loadJson()
{
    return sk::ArmatureDataManager::shared().addArmatureFileInfo("hero/hero.ExportJson");
}
