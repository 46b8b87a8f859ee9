#pragma once
// A bar picture shown up to a percentage of its width, filling from the left
// edge (direction Left) or from the right edge (Right). Sized like Image. The
// cut is made in the frame's texture rectangle, so the picture should be
// untrimmed and unrotated (image files always are).

#include "engine/scene/Sprite.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace sk {

enum class ProgressBarDirection { Left, Right };

class ProgressBar : public Widget {
public:
    static RefPtr<ProgressBar> create();
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    // Clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setDirection(ProgressBarDirection direction);
    ProgressBarDirection getDirection() const { return direction_; }

    void setContentSize(const Size& size) override;

private:
    void refresh();

    Sprite* bar_ = nullptr; // visual
    RefPtr<SpriteFrame> frame_;
    int percent_ = 100;
    ProgressBarDirection direction_ = ProgressBarDirection::Left;
    bool sizeSet_ = false;
};

} // namespace sk
