#include "ui/dialogs/MessageDialogLayer.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PlatformInfo.h"
#include "ui/dialogs/DialogText.h"

#include <utility>
#include <vector>

namespace {

constexpr float kEnglishLineScale = 0.8f;
constexpr float kLoneLineDrop = 20;
constexpr float kSingleTextFontSize = 30;
constexpr float kGlyphOverhang = 4;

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
    // A lone confirm button moves from its slot beside cancel to the middle of both slots.
    if (confirmButton && cancelButton && buttons == Buttons::ConfirmOnly
        && confirmButton->getParent() == cancelButton->getParent())
        confirmButton->setPositionX((confirmButton->getPositionX() + cancelButton->getPositionX()) / 2);
    return true;
}

void MessageDialogLayer::showLines(const char* text1, const char* text2)
{
    auto* first = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_content1"));
    auto* second = dynamic_cast<sk::BitmapLabel*>(findWidget("BitmapLabel_content2"));
    const auto* area = dynamic_cast<const sk::Label*>(findWidget("Label_content"));
    if (!first || !second || !area) return;
    // As laid out: the centres of a one-line first and second text; a lone first one sits
    // 20 lower, a lone second one where it is.
    const float firstY = first->getPositionY();
    const float secondY = second->getPositionY();
    const float pitch = firstY - secondY;
    float centreY = (firstY + secondY) / 2;
    if (!text2) centreY = firstY - kLoneLineDrop;
    if (!text1) centreY = secondY;

    std::vector<sk::BitmapLabel*> shown;
    for (auto [line, text] : { std::pair { first, text1 }, std::pair { second, text2 } }) {
        line->setVisible(text != nullptr);
        if (!text) continue;
        line->setText(text);
        shown.push_back(line);
    }
    // The texts share the box the one-text variants write in, less the room glyphs may
    // take beyond their advance (the fonts' outline).
    const sk::Size areaSize = area->label().getDimensions();
    const TextBox box { area->getPosition(),
        { areaSize.width - 2 * kGlyphOverhang, areaSize.height - 2 * kGlyphOverhang } };
    const float scale = PlatformInfo::getLanguage() == "en" ? kEnglishLineScale : 1.0f;
    fitParagraphs(shown, scale, pitch, centreY, box);
}

void MessageDialogLayer::showSingleText(const char* text)
{
    auto* label = dynamic_cast<sk::Label*>(findWidget("Label_content"));
    if (!label) return;
    label->setText(text ? text : "");
    fitAreaText(*label, kSingleTextFontSize);
}

void MessageDialogLayer::button_confirm_touchEvent()
{
    closeAndFireOwnerCallback(confirm_, "button_confirm_touchEvent");
}

void MessageDialogLayer::button_cancel_touchEvent()
{
    closeAndFireOwnerCallback(cancel_, "button_cancel_touchEvent");
}
