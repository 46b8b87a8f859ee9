/*
 * Builds a modal code-entry dialog on the two-button base and passes the typed text to a callback.
 * init creates the field and stores the callback, and button_confirm_touchEvent later uses both,
 * so it relies on a successful init.
 */
#include "online/RedemptionCodeDialogLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "persistence/GameManager.h"
#include "ui/widgets/CursorTextField.h"

namespace {

constexpr sk::Vec2 kFieldCentre { 320, 490 };
constexpr sk::Size kFieldArea { 350, 53 };
constexpr float kFieldFontSize = 30;

std::string placeholderText()
{
    const GameManager* profile = GameManager::sharedGameManager();
    return profile ? profile->getString("redemptionCode1") : std::string();
}

} // namespace

sk::RefPtr<RedemptionCodeDialogLayer> RedemptionCodeDialogLayer::create(ConfirmOperation confirmOperation)
{
    return sk::createWithInit<RedemptionCodeDialogLayer>(std::move(confirmOperation));
}

bool RedemptionCodeDialogLayer::init(ConfirmOperation confirmOperation)
{
    if (!Normal2BtnsDialogLayer::init(nullptr, "", "", {}, {})) return false;
    const sk::RefPtr<CursorTextField> field
        = CursorTextField::textFieldWithPlaceHolder(placeholderText(), "arial", kFieldFontSize, kFieldArea);
    // Checked before anything is attached, so a failure here leaves no stray box in the dialog.
    if (!field) return false;
    sk::Node* parent = rootWidget ? static_cast<sk::Node*>(rootWidget) : this;
    const sk::RefPtr<sk::Image> box = sk::Image::create();
    box->loadTexture("ui/text_bg.png");
    box->setPosition(kFieldCentre);
    // Added before the field so that the box lies behind the text.
    parent->addChild(box);
    field->setPosition(kFieldCentre);
    field->setSingleLine(true);
    parent->addChild(field);
    // The parent's reference keeps the field alive once the local one goes.
    codeField_ = field;
    confirm_ = std::move(confirmOperation);
    setDialogTag(kDialogTag);
    return true;
}

void RedemptionCodeDialogLayer::button_confirm_touchEvent()
{
    playClickedEffect();
    const std::string code = codeField_->getText();
    // Returning here leaves the dialog open for typing.
    if (code.empty()) return;
    if (!confirm_) {
        sk::log("button_confirm_touchEvent: m_pOwnerLayer OR m_confirmSelector IS NULL");
        return;
    }
    confirm_(code);
    HideModal();
}
