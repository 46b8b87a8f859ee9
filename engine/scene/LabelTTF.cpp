/*
 * Lays out text with a vector font and draws it as one textured quad, in two lazy stages. Setters
 * store a value and mark the layout as pending; the next read of the size or lines, or the next
 * draw, breaks the text and places the lines. Each layout also marks the texture stale, and only
 * drawing rebuilds it, so measuring creates no texture. The font is looked up by name and size in
 * both stages rather than held.
 */
#include "engine/scene/LabelTTF.h"

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/detail/TtfFont.h"

#include <algorithm>
#include <cmath>

namespace sk {

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
    Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createWithInit<LabelTTF>(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

Size LabelTTF::measure(const std::string& text, const std::string& fontName, float fontSize)
{
    // Reading the size runs the temporary label's layout; the result is copied out before the
    // label is released.
    const RefPtr<LabelTTF> label = create(text, fontName, fontSize);
    return label->getContentSize();
}

LabelTTF::LabelTTF()
{
    setAnchorPoint({ 0.5f, 0.5f });
}

bool LabelTTF::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
    TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    invalidateLayout();
    return true;
}

void LabelTTF::setString(const std::string& text)
{
    // Unchanged text keeps the current layout and texture; the other setters invalidate even when
    // the value is the same.
    if (text == text_) return;
    text_ = text;
    invalidateLayout();
}

void LabelTTF::setFontName(const std::string& fontName)
{
    fontName_ = fontName;
    invalidateLayout();
}

void LabelTTF::setFontSize(float fontSize)
{
    fontSize_ = fontSize;
    invalidateLayout();
}

void LabelTTF::setDimensions(Size dimensions)
{
    dimensions_ = dimensions;
    invalidateLayout();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment)
{
    hAlignment_ = alignment;
    invalidateLayout();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment)
{
    vAlignment_ = alignment;
    invalidateLayout();
}

void LabelTTF::updateLayout()
{
    textureStale_ = true;
    lines_.clear();
    const TtfFont* font = TtfFont::get(fontName_, fontSize_);
    lineHeight_ = font ? font->lineHeight() : 0;
    std::vector<std::u32string> wrapped;
    // Without a font there are no lines and the line height is 0, so the size comes from the
    // dimensions alone.
    if (font) {
        auto measureLine = [font](std::u32string_view line) { return font->width(encodeUtf8(line)); };
        wrapped = breakLines(decodeUtf8(text_), dimensions_.width, measureLine);
    }

    float widest = 0;
    for (const auto& line : wrapped) {
        Line laid;
        laid.text = encodeUtf8(line);
        laid.width = font->width(laid.text);
        widest = std::max(widest, laid.width);
        lines_.push_back(std::move(laid));
    }
    const float textHeight = lineHeight_ * static_cast<float>(lines_.size());
    // Each axis falls back on its own: dimensions of 200 × 0 with three lines of height 20 give a
    // box of 200 × 60.
    const Size box(dimensions_.width > 0 ? dimensions_.width : widest,
        dimensions_.height > 0 ? dimensions_.height : textHeight);
    setContentSize(lines_.empty() && dimensions_ == Size() ? Size() : box);

    // y grows upwards, and top is the upper edge of the text block. In a box 100 high, two lines
    // of height 20 get origins 80 and 60 at the top, 50 and 30 centred, 20 and 0 at the bottom.
    float top = box.height;
    if (vAlignment_ == TextVAlignment::Center) top = box.height - (box.height - textHeight) * 0.5f;
    if (vAlignment_ == TextVAlignment::Bottom) top = textHeight;
    for (Line& line : lines_) {
        top -= lineHeight_;
        line.origin = Vec2(alignOffset(hAlignment_, box.width, line.width), top);
    }
}

void LabelTTF::renderTexture()
{
    // Cleared before the early return, so a missing font or empty size is not tried again on every
    // draw, only after the next layout.
    textureStale_ = false;
    texture_ = nullptr;
    const TtfFont* font = TtfFont::get(fontName_, fontSize_);
    const Size size = getContentSize();
    // Rounded up so a fractional size loses no pixels: 100.2 becomes 101.
    const int w = static_cast<int>(std::ceil(size.width));
    const int h = static_cast<int>(std::ceil(size.height));
    if (!font || w <= 0 || h <= 0) return;
    // White, fully transparent: the colour shows where glyph edges blend.
    RgbaCanvas canvas { w, h, {} };
    canvas.pixels.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < canvas.pixels.size(); i += 4)
        std::fill_n(canvas.pixels.begin() + i, 3, 255);
    // Canvas rows count down from the top while line origins count up from the bottom. With height
    // 100, line height 20 and origin 50, the line's box starts at row 30.
    for (const Line& line : lines_) {
        font->drawLine(line.text, canvas, static_cast<int>(std::lround(line.origin.x)),
            static_cast<int>(std::lround(size.height - line.origin.y - lineHeight_)));
    }
    texture_ = Texture2D::createWithPixels(w, h, std::move(canvas.pixels));
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& nodeToFrame)
{
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    // Must come before the stale test, because a pending layout is what sets that flag.
    settleLayout();
    if (textureStale_) renderTexture();
    if (!texture_) return;
    const Color4B color = vertexColor(getDisplayedColor(), opacity);
    // The quad takes the texture's whole-pixel size, not the content size, so texels are not
    // stretched; any rounding excess hangs below or to the right.
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    // The texture's top row is the label's top edge.
    const float top = getContentSize().height;
    renderer.drawQuad(texture_,
        { frameVertex(nodeToFrame, { 0, top - h }, color, { 0, 1 }),
            frameVertex(nodeToFrame, { w, top - h }, color, { 1, 1 }),
            frameVertex(nodeToFrame, { w, top }, color, { 1, 0 }),
            frameVertex(nodeToFrame, { 0, top }, color, { 0, 0 }) },
        BlendMode::Alpha);
}

} // namespace sk
