#pragma once
// A widget showing vector-font text (LabelTTF); its size is the label's (the
// text area when one is set).

#include "engine/scene/LabelTTF.h"
#include "engine/ui/Widget.h"

namespace sk {

class Label : public Widget {
public:
    static RefPtr<Label> create();
    bool init() override;

    void setText(const std::string& text);
    const std::string& getStringValue() const { return label_->getString(); }
    void setFontName(const std::string& fontName);
    void setFontSize(float size);
    void setTextAreaSize(Size size);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    const LabelTTF& label() const { return *label_; }

protected:
    // Takes the label's size; setters leave it to the next measure or draw.
    void updateLayout() override;

private:
    LabelTTF* label_ = nullptr; // visual
};

} // namespace sk
