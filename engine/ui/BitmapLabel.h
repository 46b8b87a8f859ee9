#pragma once
// A widget showing bitmap-font text (LabelBMFont); its size is the text's.

#include "engine/scene/LabelBMFont.h"
#include "engine/ui/Widget.h"

namespace sk {

class BitmapLabel : public Widget {
public:
    static RefPtr<BitmapLabel> create();

    // Keeps the text; without a readable font nothing shows and the size is 0.
    void setFntFile(const std::string& fntFile);
    void setText(const std::string& text);
    const std::string& getStringValue() const { return text_; }
    // Wraps the text at `width` (0: only at line feeds), lines aligned in that width.
    void setWrapWidth(float width, TextHAlignment alignment = TextHAlignment::Center);
    // The font's distance from one line to the next (0 without a font).
    float getLineHeight() const { return label_ ? label_->getLineHeight() : 0; }

protected:
    // Passes the text and wrapping to the label and takes its size; setters leave
    // it to the next measure or draw.
    void updateLayout() override;

private:
    LabelBMFont* label_ = nullptr; // visual, once a font is set
    std::string text_;
    float wrapWidth_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
};

} // namespace sk
