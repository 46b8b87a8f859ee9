#include "ui/dialogs/MessageDialogLayer.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PlatformInfo.h"

namespace {

constexpr float kEnglishLineScale = 0.8f;
constexpr float kLoneLineDrop = 20;
constexpr float kSingleTextFontSize = 30;

} // namespace

bool MessageDialogLayer::initMessage(BaseLayer* owner, const char* text1, const char* text2,
    DialogCallback confirm, DialogCallback cancel, Buttons buttons)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    confirm_ = std::move(confirm);
    cancel_ = std::move(cancel);
    showLines(text1, text2);
    confirmButton
        = dynamic_cast<sk::Button*>(onReleased("Button_ok", [this] { button_confirm_touchEvent(); }));
    sk::Widget* cancelButton = onReleased("Button_cancel", [this] { button_cancel_touchEvent(); });
    if (confirmButton && buttons == Buttons::None) confirmButton->setEnabled(false);
    if (cancelButton && buttons != Buttons::Both) cancelButton->setEnabled(false);
    return true;
}

void MessageDialogLayer::showLines(const char* text1, const char* text2)
{
    const bool english = PlatformInfo::getLanguage() == "en";
    auto* first = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_content1"));
    auto* second = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_content2"));
    auto show = [english](sk::BitmapLabel* line, const char* text) {
        if (!line) return;
        if (!text) {
            line->setVisible(false);
            return;
        }
        line->setText(text);
        if (english) line->setScale(kEnglishLineScale);
    };
    show(first, text1);
    show(second, text2);
    if (!text2 && first) first->setPositionY(first->getPositionY() - kLoneLineDrop);
}

void MessageDialogLayer::showSingleText(const char* text)
{
    auto* label = dynamic_cast<sk::Label*>(findWidget("Label_content"));
    if (!label) return;
    label->setFontSize(kSingleTextFontSize);
    label->setText(text ? text : "");
}

void MessageDialogLayer::button_confirm_touchEvent()
{
    closeAndFireOwnerCallback(confirm_, "button_confirm_touchEvent");
}

void MessageDialogLayer::button_cancel_touchEvent()
{
    closeAndFireOwnerCallback(cancel_, "button_cancel_touchEvent");
}
