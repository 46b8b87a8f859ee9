#pragma once
// A button: normal, pressed and disabled pictures and an optional title. It
// shows the pressed picture while a finger that began on it is over it, and
// the disabled one while it is not bright; a missing picture falls back to the
// normal one. Touch-enabled from the start. Like Image, it takes the normal
// picture's size unless a size was set.

#include "engine/scene/LabelTTF.h"
#include "engine/ui/PictureView.h"
#include "engine/ui/Widget.h"

namespace sk {

class Button : public Widget {
public:
    static RefPtr<Button> create();
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
        TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& insets);

    void setTitleText(const std::string& text);
    std::string getTitleText() const { return title_ ? title_->getString() : std::string(); }
    void setTitleFontName(const std::string& fontName);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);

    void setContentSize(const Size& size) override;

    // The picture on show (for tests and effects): normal, pressed or disabled.
    const PictureView* shownPicture() const;

protected:
    void onStateChanged() override;

private:
    LabelTTF& title();
    void layoutVisuals();

    PictureView* normal_ = nullptr; // visuals
    PictureView* pressed_ = nullptr;
    PictureView* disabled_ = nullptr;
    LabelTTF* title_ = nullptr;
    bool sizeSet_ = false;
};

} // namespace sk
