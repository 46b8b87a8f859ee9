#pragma once
// The redemption flow's dialogs over the running scene: the code input, the waiting
// text without buttons, and the results in one-button text dialogs.

#include "online/RedemptionCodeManager.h"
#include "ui/dialogs/MessageDialogs.h"

class RedemptionCodeDialogUi final : public RedemptionCodeUi {
public:
    void showCodeDialog() override;
    void showWaiting(const std::string& text) override;
    void closeWaiting() override;
    void showResult(const std::string& text, bool success) override;

private:
    // Held until closed, even if its scene goes first.
    sk::RefPtr<NormalNoBtnTTFDialogLayer> waiting_;
};
