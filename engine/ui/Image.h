#pragma once
// A widget showing one picture. It takes the picture's size unless a size was
// set, in which case the picture is stretched to it (nine-sliced when
// scale-9 is on).

#include "engine/ui/PictureView.h"
#include "engine/ui/Widget.h"

namespace sk {

class Image : public Widget {
public:
    static RefPtr<Image> create();
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    void setScale9Enabled(bool enabled) { picture_->setScale9Enabled(enabled); }
    void setCapInsets(const Rect& insets) { picture_->setCapInsets(insets); }
    void setContentSize(const Size& size) override;

private:
    PictureView* picture_ = nullptr; // a visual
    bool sizeSet_ = false;
};

} // namespace sk
