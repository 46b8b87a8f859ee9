// fontbake RECIPE FONT_FILE OUT_STEM
// Renders the recipe's characters with FreeType, styles them, packs them into
// OUT_STEM.png and writes the BMFont text description OUT_STEM.fnt.
#include "tools/contentkit/BmfontWriter.h"
#include "tools/contentkit/ImageFiles.h"
#include "tools/contentkit/RectPacker.h"
#include "tools/fontbake/Recipe.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <filesystem>

using namespace contentkit;

namespace {

// One character on its way to the page: `record` gets its place there only after packing.
struct Baked {
    GlyphRecord record;
    Image image;
};

Coverage coverageOf(const FT_Bitmap& bitmap)
{
    Coverage c { static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {} };
    // Rows lie `pitch` bytes apart, which can be more than the width, so the padding is left out
    // of the copy.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.values.push_back(bitmap.buffer[y * bitmap.pitch + x]);
    return c;
}

// Renders and styles every glyph first, since packing needs all the sizes, then draws the page and
// writes both files. The face must already have its pixel size set. Returns the exit status of the
// program.
int bake(const Recipe& recipe, FT_Face face, const std::filesystem::path& stem)
{
    const int m = recipe.style.outlineWidth;
    // FreeType gives these metrics in 1/64 pixel, so 2880 becomes 45.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int capHeight = ascender;
    // The top of "H" stands for the height of capitals; a font that cannot load it falls back to
    // the ascender.
    if (FT_Load_Char(face, 'H', FT_LOAD_RENDER) == 0) capHeight = face->glyph->bitmap_top;

    std::vector<Baked> glyphs;
    for (uint32_t code : recipe.codePoints) {
        // Index 0 is the font's missing-glyph box; such characters are left out instead of being
        // baked as boxes.
        if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
        // The face has a single slot that the next load overwrites, so everything needed is taken
        // from it in this pass.
        const FT_GlyphSlot slot = face->glyph;
        Baked g;
        g.record.id = code;
        g.record.xadvance = static_cast<int>(slot->advance.x >> 6) + m;
        // A space has no bitmap but is still recorded, because its advance moves the text on.
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
            const int top = slot->bitmap_top;
            // The first number places the glyph's top row against the capitals: with a top of 26
            // and capitals of 35 it is -9, nine rows below their top. The second is its height
            // above the baseline.
            g.image = styleGlyph(coverageOf(slot->bitmap), recipe.style, top - capHeight, top);
            g.record.xoffset = slot->bitmap_left - m;
            // The picture starts m above the glyph and the baseline sits m lower: they cancel.
            g.record.yoffset = ascender - top;
        }
        glyphs.push_back(std::move(g));
    }

    std::vector<Rect> sizes;
    // Blank glyphs are passed on too, so that `placed[i]` belongs to `glyphs[i]`.
    for (const Baked& g : glyphs)
        sizes.push_back({ 0, 0, g.image.width, g.image.height });
    const PackOptions options { 2, 1024, true };
    const auto packed = packRects(sizes, options);
    if (!packed) {
        std::fprintf(stderr, "fontbake: glyphs do not fit into one page\n");
        return 1;
    }
    Image page(packed->width, packed->height);
    std::vector<GlyphRecord> records;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The rectangle must be set before the record is copied into `records`.
        glyphs[i].record.rect = packed->placed[i];
        blit(page, glyphs[i].image, packed->placed[i].x, packed->placed[i].y);
        records.push_back(glyphs[i].record);
    }

    std::vector<Kerning> kernings;
    if (FT_HAS_KERNING(face)) {
        // Kerning depends on order, so each pair is looked up both ways: 95 characters make 9025
        // lookups. Pairs that come to zero whole pixels are not written.
        for (uint32_t a : recipe.codePoints) {
            for (uint32_t b : recipe.codePoints) {
                FT_Vector k {};
                FT_Get_Kerning(
                    face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b), FT_KERNING_DEFAULT, &k);
                if (k.x >> 6) kernings.push_back({ a, b, static_cast<int>(k.x >> 6) });
            }
        }
    }

    FontInfo info;
    info.face
        = std::string(face->family_name) + (face->style_name ? std::string(" ") + face->style_name : "");
    info.size = recipe.size;
    info.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    info.outline = m;
    info.padding = options.padding;
    // Lines move apart by the outline width and the downward shadow: a height of 56 with outline 3
    // and shadow 3 gives 62.
    info.lineHeight = static_cast<int>(face->size->metrics.height >> 6) + m + recipe.style.shadowY;
    // Must agree with `yoffset`. With ascender 45 and outline 3 the base is 48; a glyph 35 high
    // starts at 13, its outline at 10, which is 45 - 35.
    info.base = ascender + m;
    info.pageWidth = page.width;
    info.pageHeight = page.height;
    // Only the file name, because the page lies beside the .fnt file.
    info.pageFile = stem.filename().string() + ".png";
    if (!writePng(stem.string() + ".png", page)
        || !writeText(stem.string() + ".fnt", writeBmfont(info, records, kernings))) {
        std::fprintf(stderr, "fontbake: cannot write %s\n", stem.c_str());
        return 1;
    }
    std::printf("%s: %zu glyphs, %d x %d\n", info.pageFile.c_str(), records.size(), page.width, page.height);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: fontbake RECIPE FONT_FILE OUT_STEM\n");
        return 2;
    }
    const auto recipe = readRecipe(argv[1]);
    if (!recipe) {
        std::fprintf(stderr, "fontbake: bad recipe %s\n", argv[1]);
        return 1;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Each step needs the one before, and `||` stops at the first failure. Width 0 means the same
    // as the height.
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[2], 0, &face) != 0
        || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(recipe->size)) != 0) {
        std::fprintf(stderr, "fontbake: cannot open font %s\n", argv[2]);
        return 1;
    }
    const int result = bake(*recipe, face, argv[3]);
    // The face belongs to the library and is released first.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return result;
}
