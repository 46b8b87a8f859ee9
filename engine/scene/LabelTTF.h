#pragma once
// Text in a vector font (see TtfFont for font names). Measured by the font rasteriser,
// so sizes are right without a renderer.
//
// Without dimensions the label is as wide as its widest line and as high as
// its lines. With a dimension width the text wraps to it; a dimension height
// fixes the height too and the text block sits at the top, centre or bottom.
// Centred on its position by default. Drawn in its colour and opacity.

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextLayout.h"

#include <string>
#include <vector>

namespace sk {

class LabelTTF : public Node {
public:
    // One laid-out line, in the label's space.
    struct Line {
        std::string text; // UTF-8
        Vec2 origin; // lower left of the line's box
        float width = 0;
    };

    static RefPtr<LabelTTF> create(const std::string& text, const std::string& fontName, float fontSize,
        Size dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
        TextVAlignment vAlignment = TextVAlignment::Top);
    // The size a label without dimensions would have.
    static Size measure(const std::string& text, const std::string& fontName, float fontSize);

    LabelTTF();
    using Node::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
        TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    const std::vector<Line>& getLines() const
    {
        settleLayout();
        return lines_;
    }
    float getLineHeight() const
    {
        settleLayout();
        return lineHeight_;
    }

    // The text is rendered into a texture on the first draw after a change,
    // so headless runs without a renderer never rasterise text.
    void draw(Renderer& renderer, const AffineTransform& nodeToFrame) override;

protected:
    // Breaks and places the lines; setters leave it to the next measure or draw.
    void updateLayout() override;

private:
    void renderTexture();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    std::vector<Line> lines_;
    float lineHeight_ = 0;
    RefPtr<Texture2D> texture_; // white text; the node colour tints it
    bool textureStale_ = true;
};

} // namespace sk
