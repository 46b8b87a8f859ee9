/*
 * Opens the redemption dialogs and tracks the one that code has to close, the waiting text.
 */
#include "online/RedemptionCodeDialogUi.h"

#include "online/RedemptionCodeDialogLayer.h"

void RedemptionCodeDialogUi::showCodeDialog()
{
    // The confirm callback captures this reference, so the manager stays alive for it even after a
    // purge.
    const sk::RefPtr<RedemptionCodeManager> manager(RedemptionCodeManager::sharedRedemptionCodeManager());
    const sk::RefPtr<RedemptionCodeDialogLayer> dialog = RedemptionCodeDialogLayer::create(
        [manager](const std::string& code) { manager->requestCheckRedemptionCode(code); });
    if (dialog) dialog->DoModal();
}

void RedemptionCodeDialogUi::showWaiting(const std::string& text)
{
    // Closes an earlier waiting dialog before its reference is overwritten.
    closeWaiting();
    waiting_ = NormalNoBtnTTFDialogLayer::create(nullptr, text.c_str());
    if (waiting_) waiting_->DoModal();
}

void RedemptionCodeDialogUi::closeWaiting()
{
    if (waiting_) waiting_->HideModal();
    waiting_ = nullptr;
}

void RedemptionCodeDialogUi::showResult(const std::string& text, bool /*success*/)
{
    const sk::RefPtr<Normal1BtnTTFDialogLayer> dialog
        = Normal1BtnTTFDialogLayer::create(nullptr, text.c_str(), {});
    if (dialog) dialog->DoModal();
}
