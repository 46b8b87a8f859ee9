/*
 * Lays out text as one child sprite per visible glyph of a bitmap font. Setters store a changed
 * value and invalidate the layout; updateLayout then breaks the text into lines, sizes the node
 * and places the sprites. Sprites are kept between layouts and reused in order, so changing the
 * text creates new ones only when it needs more than before.
 */
#include "engine/scene/LabelBMFont.h"

#include "engine/base/Utf8.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace sk {

RefPtr<LabelBMFont> LabelBMFont::create(
    const std::string& text, const std::string& fntFile, float width, TextHAlignment alignment)
{
    return createWithInit<LabelBMFont>(text, fntFile, width, alignment);
}

LabelBMFont::LabelBMFont()
{
    setAnchorPoint({ 0.5f, 0.5f });
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool LabelBMFont::init(
    const std::string& text, const std::string& fntFile, float width, TextHAlignment alignment)
{
    // The font comes first, so a label whose font cannot be loaded fails before any text is
    // stored.
    if (!setFntFile(fntFile)) return false;
    text_ = text;
    width_ = width;
    alignment_ = alignment;
    invalidateLayout();
    return true;
}

void LabelBMFont::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    invalidateLayout();
}

void LabelBMFont::setWidth(float width)
{
    if (width == width_) return;
    width_ = width;
    invalidateLayout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment)
{
    if (alignment == alignment_) return;
    alignment_ = alignment;
    invalidateLayout();
}

bool LabelBMFont::setFntFile(const std::string& fntFile)
{
    RefPtr<BMFontConfiguration> font = BMFontConfiguration::load(fntFile);
    // Nothing has been changed yet, so a failed load leaves the old font and pages in use.
    if (!font) return false;
    font_ = font;
    fntFile_ = fntFile;
    pages_.clear();
    // Each page id gets an entry, null when it has no name or no texture, so that a glyph's page
    // number indexes this list directly.
    for (const std::string& page : font->getPages())
        pages_.emplace_back(page.empty() ? nullptr : TextureCache::shared().addImage(page));
    invalidateLayout();
    return true;
}

Sprite* LabelBMFont::glyphSprite(size_t index)
{
    // updateLayout asks for indices in rising order without gaps, so a missing one is always the
    // next to append.
    if (index < glyphs_.size()) return glyphs_[index];
    const RefPtr<Sprite> sprite = Sprite::create();
    sprite->setAnchorPoint({ 0, 0 });
    addChild(sprite);
    glyphs_.push_back(sprite);
    return sprite;
}

void LabelBMFont::updateLayout()
{
    if (!font_) return;
    const BMFontConfiguration& font = *font_;
    // Must add up exactly as the placement loop below does, or alignment and line breaks would
    // drift from the drawn text. Advances of 10 and 8 with a kerning of -1 give 17. A character
    // without a glyph adds nothing but still counts as the previous one.
    auto advance = [&font](std::u32string_view line) {
        float x = 0;
        char32_t previous = 0;
        for (char32_t c : line) {
            if (const BMFontGlyph* g = font.glyph(c)) x += g->xAdvance + font.kerning(previous, c);
            previous = c;
        }
        return x;
    };
    const std::vector<std::u32string> lines = breakLines(decodeUtf8(text_), width_, advance);

    float widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, advance(line));
    // A fixed width is kept even when the lines are shorter, which gives alignment its room.
    const float boxWidth = width_ > 0 ? width_ : widest;
    const float height = font.getLineHeight() * static_cast<float>(lines.size());
    setContentSize(lines.empty() ? Size() : Size(boxWidth, height));

    size_t used = 0;
    for (size_t row = 0; row < lines.size(); ++row) {
        // Rows run down while y points up: three lines of 20 make a height of 60, with tops at 60,
        // 40 and 20.
        const float top = height - font.getLineHeight() * static_cast<float>(row);
        float x = alignOffset(alignment_, boxWidth, advance(lines[row]));
        char32_t previous = 0;
        for (char32_t c : lines[row]) {
            const BMFontGlyph* g = font.glyph(c);
            const float kern = font.kerning(previous, c);
            previous = c;
            if (!g) continue;
            x += kern;
            const bool onPage
                = g->page >= 0 && static_cast<size_t>(g->page) < pages_.size() && pages_[g->page];
            // A space often has an empty rectangle: it needs no sprite, but its advance below
            // still moves the pen.
            if (onPage && g->rect.size.width > 0 && g->rect.size.height > 0) {
                Sprite* sprite = glyphSprite(used++);
                sprite->setDisplayFrame(SpriteFrame::createWithTexture(pages_[g->page], g->rect));
                // The sprite is anchored at its bottom left, so the downward offset is flipped:
                // top 60, yOffset 4 and height 12 give y = 44.
                sprite->setPosition(x + g->xOffset, top - g->yOffset - g->rect.size.height);
                sprite->setVisible(true);
            }
            x += g->xAdvance;
        }
    }
    // Going from five glyphs to three hides the last two sprites and keeps them for longer text.
    for (size_t i = used; i < glyphs_.size(); ++i)
        glyphs_[i]->setVisible(false);
}

float LabelBMFont::getLineHeight() const
{
    return font_ ? font_->getLineHeight() : 0;
}

} // namespace sk
