// Every gallery screen at every shape against its committed reference (docs/gallery/, half
// resolution). On a mismatch the reference, the new picture and a difference picture are
// written to "gallery-mismatch/" in the test's working directory. With
// SKYLARK_GALLERY_UPDATE=1 the references are written instead (tools/gallery.sh).
#include "engine/render/OffscreenRenderer.h"
#include "tests/gallery/GalleryScreens.h"
#include "tests/gallery/PictureCompare.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// One test case. `screen` points into the static table of galleryScreens(), so it stays valid for
// the whole run.
struct Shot {
    const GalleryScreen* screen;
    sk::Size shape;
};

// For example "map-1-top-720x1280". Reference files, mismatch files and test names all come from
// this stem, so changing its form orphans the committed references.
std::string stemOf(const Shot& shot)
{
    return std::string(shot.screen->name) + "-" + std::to_string(static_cast<int>(shot.shape.width)) + "x"
        + std::to_string(static_cast<int>(shot.shape.height));
}

// Test names and failure messages show a shot by its picture's name.
void PrintTo(const Shot& shot, std::ostream* out)
{
    *out << stemOf(shot);
}

std::vector<Shot> allShots()
{
    std::vector<Shot> shots;
    // The loop variable must be a reference: its address is stored, and a copy would be gone after
    // the loop.
    for (const GalleryScreen& screen : galleryScreens())
        for (const sk::Size shape : kGalleryShapes)
            shots.push_back({ &screen, shape });
    return shots;
}

bool updating()
{
    const char* update = std::getenv("SKYLARK_GALLERY_UPDATE");
    // Only the exact value "1" switches to writing; unset, empty or "true" still compares.
    return update && std::string(update) == "1";
}

class GalleryTest : public GalleryDriver, public testing::WithParamInterface<Shot> {
protected:
    // The state's last frame, drawn with the software renderer, halved.
    SurfacePtr picture()
    {
        sk::OffscreenRenderer renderer(shape);
        harness.setRenderer(&renderer);
        harness.runFrames(1);
        // The renderer is local to this method, so the harness has to let go of it before it is
        // destroyed. The halved picture is made while the renderer still exists.
        harness.setRenderer(nullptr);
        return halved(renderer.getSurface());
    }
};

TEST_P(GalleryTest, MatchesItsReference)
{
    const Shot& shot = GetParam();
    // Set before reach(), because the launch inside it takes the shape once.
    shape = shot.shape;
    shot.screen->reach(*this);
    const SurfacePtr actual = picture();
    ASSERT_TRUE(actual);
    const char* source = std::getenv("SKYLARK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path reference = fs::path(source) / "docs" / "gallery" / (stemOf(shot) + ".jpg");
    if (updating()) {
        fs::create_directories(reference.parent_path());
        ASSERT_TRUE(saveReference(actual.get(), reference.string(), shot.screen->jpegQuality)) << reference;
        // Writing ends the test here, so an update run compares nothing.
        return;
    }
    const SurfacePtr expected = loadSurface(reference.string());
    ASSERT_TRUE(expected) << "no reference " << reference << "; tools/gallery.sh writes it";
    const Comparison comparison = comparePictures(expected.get(), actual.get());
    // The size check stands beside the share, so a picture of another size is a mismatch whatever
    // its share says. A share exactly at the limit still matches.
    const bool matches = comparison.sameSize && comparison.differingShare <= kDifferingShare;
    if (!matches) {
        const fs::path out = fs::current_path() / "gallery-mismatch";
        fs::create_directories(out);
        IMG_SavePNG(expected.get(), (out / (stemOf(shot) + "-reference.png")).c_str());
        IMG_SavePNG(actual.get(), (out / (stemOf(shot) + "-new.png")).c_str());
        // The comparison may come without a difference picture; the other two files are written
        // regardless.
        if (comparison.difference)
            IMG_SavePNG(comparison.difference.get(), (out / (stemOf(shot) + "-difference.png")).c_str());
    }
    EXPECT_TRUE(comparison.sameSize) << stemOf(shot) << ": the picture changed size";
    EXPECT_LE(comparison.differingShare, kDifferingShare) << stemOf(
        shot) << ": pictures written to gallery-mismatch/; tools/gallery.sh accepts an intended change";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GalleryTest, testing::ValuesIn(allShots()), [](const testing::TestParamInfo<Shot>& info) {
        // GoogleTest allows only letters, digits and underscores here, so "boss-9-change-768x1024"
        // becomes "boss_9_change_768x1024". Names must be unique, so two screens may not differ
        // only in '-' against '_'.
        std::string name = stemOf(info.param);
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

} // namespace
