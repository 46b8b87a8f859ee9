/*
 * Routes typed input to the one attached field, and tells the host when the keyboard must open or
 * close.
 */
#include "engine/input/TextInput.h"

namespace sk {

TextInput& TextInput::shared()
{
    static TextInput input;
    return input;
}

void TextInput::attach(TextInputDelegate* delegate)
{
    const bool wasShown = isKeyboardShown();
    delegate_ = delegate;
    // Moving straight from one field to another keeps the keyboard shown, so the listener is not
    // called.
    if (listener_ && wasShown != isKeyboardShown()) listener_(isKeyboardShown());
}

void TextInput::detach(TextInputDelegate* delegate)
{
    if (isAttached(delegate)) attach(nullptr);
}

void TextInput::insertText(const std::string& text)
{
    if (!delegate_ || text.empty()) return;
    if (observer_) observer_(&text);
    delegate_->insertText(text);
}

void TextInput::deleteBackward()
{
    if (!delegate_) return;
    if (observer_) observer_(nullptr);
    delegate_->deleteBackward();
}

} // namespace sk
