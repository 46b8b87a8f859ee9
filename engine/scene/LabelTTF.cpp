#include "engine/scene/LabelTTF.h"

#include "engine/base/Utf8.h"
#include "engine/scene/TtfFont.h"

#include <algorithm>

namespace sk {

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
    Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createWithInit<LabelTTF>(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

Size LabelTTF::measure(const std::string& text, const std::string& fontName, float fontSize)
{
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
    relayout();
    return true;
}

void LabelTTF::setString(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelTTF::setFontName(const std::string& fontName)
{
    fontName_ = fontName;
    relayout();
}

void LabelTTF::setFontSize(float fontSize)
{
    fontSize_ = fontSize;
    relayout();
}

void LabelTTF::setDimensions(Size dimensions)
{
    dimensions_ = dimensions;
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment)
{
    hAlignment_ = alignment;
    relayout();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment)
{
    vAlignment_ = alignment;
    relayout();
}

void LabelTTF::relayout()
{
    lines_.clear();
    const TtfFont* font = TtfFont::get(fontName_, fontSize_);
    lineHeight_ = font ? font->lineHeight() : 0;
    std::vector<std::u32string> wrapped;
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
    const Size box(dimensions_.width > 0 ? dimensions_.width : widest,
        dimensions_.height > 0 ? dimensions_.height : textHeight);
    setContentSize(lines_.empty() && dimensions_ == Size() ? Size() : box);

    float top = box.height;
    if (vAlignment_ == TextVAlignment::Center) top = box.height - (box.height - textHeight) * 0.5f;
    if (vAlignment_ == TextVAlignment::Bottom) top = textHeight;
    for (Line& line : lines_) {
        top -= lineHeight_;
        line.origin = Vec2(alignOffset(hAlignment_, box.width, line.width), top);
    }
}

} // namespace sk
