#pragma once
// The redemption-code input: a two-button message dialog without texts, holding a
// single-line code field over a white box. Confirm hands the typed code to the
// confirm operation and closes the dialog; with the field empty it does nothing.
// Cancel closes it. It has no owner: it is shown over the running scene.

#include "ui/dialogs/MessageDialogs.h"

#include <functional>
#include <string>

class CursorTextField;

class RedemptionCodeDialogLayer : public Normal2BtnsDialogLayer {
public:
    static constexpr int kDialogTag = 11009;
    // The target's confirm operation, bound by the caller; it receives the code.
    using ConfirmOperation = std::function<void(const std::string& code)>;

    static sk::RefPtr<RedemptionCodeDialogLayer> create(ConfirmOperation confirmOperation);
    using Normal2BtnsDialogLayer::init;
    virtual bool init(ConfirmOperation confirmOperation);

    void button_confirm_touchEvent() override;

    CursorTextField* getCodeField() const { return codeField_; }

private:
    CursorTextField* codeField_ = nullptr; // a child of the root widget
    ConfirmOperation confirm_;
};
