#pragma once
// A text line (or lines) drawn with a bitmap font: one glyph sprite per visible
// character, cut from the font's page texture. The size comes from the font
// metrics alone, so a label measures the same with or without a renderer:
// width = the widest line's advance (or the wrap width when one is set),
// height = lines × line height. Centred on its position by default; the
// label's colour and opacity tint its glyphs.

#include "engine/scene/BMFontConfiguration.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLayout.h"

#include <string>
#include <vector>

namespace sk {

class LabelBMFont : public Node {
public:
    // Null (and one log line) when the font cannot be read.
    static RefPtr<LabelBMFont> create(const std::string& text, const std::string& fntFile, float width = 0,
        TextHAlignment alignment = TextHAlignment::Left);
    LabelBMFont();
    using Node::init;
    bool init(const std::string& text, const std::string& fntFile, float width, TextHAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Wrap width; 0 keeps lines as the text breaks them.
    void setWidth(float width);
    void setAlignment(TextHAlignment alignment);
    // The font's distance from one line to the next (0 without a font).
    float getLineHeight() const;
    // Switches fonts; false (label unchanged) when the font cannot be read.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }

protected:
    // Measures the lines and places the glyph sprites; setters leave it to the
    // next measure or draw.
    void updateLayout() override;

private:
    Sprite* glyphSprite(size_t index);

    RefPtr<BMFontConfiguration> font_;
    std::vector<RefPtr<Texture2D>> pages_; // by page id; null for a page that cannot be read
    std::string fntFile_;
    std::string text_;
    float width_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
    std::vector<Sprite*> glyphs_; // children, reused between texts; the unused ones hidden
};

} // namespace sk
