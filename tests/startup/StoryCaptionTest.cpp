// The story films under their captions: while a scene's caption box is fully shown, every
// picture that shows in the band under the box (between its lower edge and the bottom of
// the screen) reaches above the box as well. A picture seen only below and beside the box
// reads as a stray strip of something else rather than part of the scene. Checked on every
// frame of both films, played from start to end as the player sees them.
#include "tests/startup/StartupFixture.h"

#include "engine/fx/Bone.h"
#include "ui/startup/StoryBeginLayer.h"
#include "ui/startup/StoryTransitionLayer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace {

struct Film {
    const char* name;
    std::function<sk::RefPtr<BaseLayer>()> create;
};

const Film kFilms[] = {
    { "opening", [] { return StoryBeginLayer::create(false); } },
    { "second map", [] { return StoryTransitionLayer::create(); } },
};

// Failure messages name the film.
void PrintTo(const Film& film, std::ostream* out)
{
    *out << film.name;
}

// The caption bones are "text0", "text1", ...
bool isCaption(const sk::Bone& bone)
{
    return bone.getName().rfind("text", 0) == 0;
}

bool showing(const sk::Bone& bone)
{
    return bone.isShowingDisplay() && bone.getPose().opacity > 0;
}

// The bone's picture in design points, cut to the 640 x 960 area.
sk::Rect onScreen(const sk::Bone& bone)
{
    const sk::Sprite* display = bone.getDisplay();
    const sk::Rect box = bone.nodeToWorldTransform().apply(display->getBoundingBox());
    const float minX = std::max(box.getMinX(), 0.0f), maxX = std::min(box.getMaxX(), 640.0f);
    const float minY = std::max(box.getMinY(), 0.0f), maxY = std::min(box.getMaxY(), 960.0f);
    return { minX, minY, std::max(maxX - minX, 0.0f), std::max(maxY - minY, 0.0f) };
}

// The fully shown caption's box, if a caption is fully shown.
std::optional<sk::Rect> captionBox(const sk::Armature& film)
{
    for (const sk::Bone* bone : film.getBones())
        if (isCaption(*bone) && showing(*bone) && bone->getPose().opacity == 255) return onScreen(*bone);
    return std::nullopt;
}

class StoryCaptionTest : public StartupTest, public testing::WithParamInterface<Film> {
protected:
    StoryFilmLayer* story() const { return screenOf<StoryFilmLayer>(); }
};

TEST_P(StoryCaptionTest, NothingShowsOnlyUnderTheCaptionBox)
{
    launchInto(GetParam().create);
    StoryFilmLayer* layer = story();
    ASSERT_NE(layer, nullptr);
    sk::Armature* film = layer->getFilm();
    installLevelPack(); // where the second-map story ends
    // The first and last film frame each picture was seen only under the caption.
    std::map<std::string, std::pair<int, int>> strips;
    // 1700 film frames at most, 0.4 of one a frame.
    const bool ended = harness.runUntil(
        [&] {
            if (story() != layer) return true;
            const std::optional<sk::Rect> caption = captionBox(*film);
            if (!caption) return false;
            for (const sk::Bone* bone : film->getBones()) {
                if (isCaption(*bone) || !showing(*bone)) continue;
                const sk::Rect picture = onScreen(*bone);
                const bool under = picture.size.width > 0 && picture.getMinY() < caption->getMinY()
                    && picture.getMaxY() > 0;
                if (!under || picture.getMaxY() > caption->getMaxY()) continue;
                const int frame = film->getAnimation()->getCurrentFrameIndex();
                auto [seen, first] = strips.try_emplace(bone->getName(), frame, frame);
                if (!first) seen->second.second = frame;
            }
            return false;
        },
        4500);
    EXPECT_TRUE(ended) << "the film did not end";
    std::ostringstream seen;
    for (const auto& [name, frames] : strips)
        seen << " " << name << " (frames " << frames.first << "-" << frames.second << ")";
    EXPECT_TRUE(strips.empty()) << "only under the caption:" << seen.str();
}

INSTANTIATE_TEST_SUITE_P(
    Films, StoryCaptionTest, testing::ValuesIn(kFilms), [](const testing::TestParamInfo<Film>& info) {
        return std::string(info.param.name) == "opening" ? "Opening" : "SecondMap";
    });

} // namespace
