#pragma once
// A container widget with an optional background: a solid colour (with its own
// opacity, untouched by the widget's tint) and/or a picture stretched over the panel. Lower-left anchored. A
// touch-enabled panel claims every touch on its rectangle, which is how a
// dialog's full-screen background blocks the screen below. With clipping on,
// its children are drawn and touchable only inside the panel.

#include "engine/scene/LayerColor.h"
#include "engine/ui/PictureView.h"
#include "engine/ui/Widget.h"

namespace sk {

class Panel : public Widget {
public:
    static RefPtr<Panel> create();
    Panel();

    void setBackGroundColor(const Color3B& color);
    void setBackGroundColorOpacity(uint8_t opacity);
    // Removes the solid colour.
    void clearBackGroundColor();
    bool hasBackGroundColor() const { return colour_ != nullptr; }
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::Local);
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& insets);

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void setContentSize(const Size& size) override;

private:
    LayerColor& colourLayer();
    PictureView& image();

    LayerColor* colour_ = nullptr; // child, made when first asked for
    PictureView* image_ = nullptr; // visual, made when first asked for
    bool clipping_ = false;
};

} // namespace sk
