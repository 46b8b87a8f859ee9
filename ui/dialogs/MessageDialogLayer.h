#pragma once
// The message dialogs' common part: the layout "Normal2BtnsDialogUi.json" with one or two
// bitmap-font lines (or one long vector-font text), a confirm and a cancel button. Each
// button closes the dialog and then calls its owner callback; a dialog without a button
// stays until the code that opened it closes it.

#include "ui/dialogs/CallbackDialogLayer.h"

namespace sk {
class Button;
}

class MessageDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "Normal2BtnsDialogUi.json";

    virtual void button_cancel_touchEvent();
    virtual void button_confirm_touchEvent();

protected:
    enum class Buttons { Both, ConfirmOnly, None };

    // Texts may be null: a null text hides its line, and a missing second line moves the
    // first down by 20. Lines are scaled 0.8 for the language "en"; a long text wraps
    // inside the text box ("Label_content"'s area) and a block too tall for it is drawn
    // smaller. Buttons left out are disabled (neither drawn nor touchable).
    bool initMessage(BaseLayer* owner, const char* text1, const char* text2, DialogCallback confirm,
        DialogCallback cancel, Buttons buttons);
    // The one-text variants: `text` (may be null) in "Label_content" at font size 30, smaller
    // when its lines would not fit the label's area.
    void showSingleText(const char* text);

    sk::Button* confirmButton = nullptr; // "Button_ok", part of the layout

private:
    void showLines(const char* text1, const char* text2);

    DialogCallback confirm_;
    DialogCallback cancel_;
};
