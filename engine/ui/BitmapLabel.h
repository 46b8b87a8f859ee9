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

private:
    void refresh();

    LabelBMFont* label_ = nullptr; // visual, once a font is set
    std::string text_;
};

} // namespace sk
