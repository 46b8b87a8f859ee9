/*
 * Draws the reward calendar for one login day. init rejects a day outside the calendar, then hands
 * each tile found in the layout to showDay, which styles it as past, current or coming. Confirming
 * closes the dialog and calls the stored callback; no coins are paid here.
 */
#include "ui/dialogs/LoginRewardDialogLayer.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Image.h"

namespace {

constexpr sk::Color3B kPastDay { 166, 166, 166 };
// Below the tile's labels, above its picture.
constexpr int kShineZOrder = -1;

} // namespace

sk::RefPtr<LoginRewardDialogLayer> LoginRewardDialogLayer::create(
    BaseLayer* owner, int day, DialogCallback confirmSelector)
{
    return sk::createWithInit<LoginRewardDialogLayer>(owner, day, std::move(confirmSelector));
}

bool LoginRewardDialogLayer::init(BaseLayer* owner, int day, DialogCallback confirmSelector)
{
    // Checked before the layout is loaded, so a bad day fails without building anything.
    if (day < 1 || day > kDays) return false;
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    onReleased("Button_confirm",
        [this] { closeAndFireOwnerCallback(confirmSelector_, "button_confirm_touchEvent"); });
    // With day 3, tiles 1 and 2 turn grey, tile 3 gets the shine and tiles 4 to 8 lose their
    // selection mark. A tile missing from the layout is skipped.
    for (int tileDay = 1; tileDay <= kDays; ++tileDay)
        if (sk::Widget* tile = findWidget("Image_reward" + std::to_string(tileDay)))
            showDay(*tile, tileDay, day);
    confirmSelector_ = std::move(confirmSelector);
    return true;
}

void LoginRewardDialogLayer::showDay(sk::Widget& tile, int tileDay, int today)
{
    sk::Widget* selected = tile.seekWidgetByName("Image_selected");
    if (tileDay < today) {
        tile.setColor(kPastDay);
        if (selected) selected->setColor(kPastDay);
        if (sk::Widget* coins = tile.seekWidgetByName("BitmapLabel_coin")) coins->setColor(kPastDay);
    } else if (tileDay == today) {
        // The tile itself is the picture, so its background is swapped in place and its child
        // labels stay.
        if (auto* picture = dynamic_cast<sk::Image*>(&tile))
            picture->loadTexture("ui/dailyreward_receive.png");
        sk::RefPtr<sk::Image> shine = sk::Image::create();
        shine->loadTexture("ui/shine.png");
        // A child's position counts from the tile's own corner, so half the tile's size is its
        // middle.
        shine->setPosition({ tile.getContentSize().width / 2, tile.getContentSize().height / 2 });
        // 180 degrees a second, repeated without end: one full turn takes two seconds.
        shine->runAction(sk::RepeatForever::create(sk::RotateBy::create(1.0f, 180)));
        tile.addChild(shine, kShineZOrder);
    } else if (selected) {
        selected->setVisible(false);
    }
}
