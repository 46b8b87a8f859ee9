#pragma once
// The input method: the on-screen keyboard on a phone, SDL text input on the
// desktop. At most one text field is attached at a time; it receives what the
// player types until it detaches. The host feeds typed text, Backspace and
// Return (as "\n") here while a field is attached, and opens or closes its
// keyboard when the keyboard listener says so. Runs on the game thread.

#include <functional>
#include <string>

namespace sk {

class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    // Typed UTF-8 text; Return arrives as "\n".
    virtual void insertText(const std::string& text) = 0;
    // Backspace.
    virtual void deleteBackward() = 0;
};

class TextInput {
public:
    // Told true when the keyboard should open, false when it should close.
    using KeyboardListener = std::function<void(bool shown)>;

    static TextInput& shared();

    // `delegate` receives input from now on, in place of any other.
    void attach(TextInputDelegate* delegate);
    // Detaches `delegate` if it is the attached one; the keyboard closes.
    void detach(TextInputDelegate* delegate);
    bool isAttached(const TextInputDelegate* delegate) const { return delegate && delegate == delegate_; }
    bool isKeyboardShown() const { return delegate_ != nullptr; }

    // Input from the host; ignored while nothing is attached.
    void insertText(const std::string& text);
    void deleteBackward();

    void setKeyboardListener(KeyboardListener listener) { listener_ = std::move(listener); }
    // Told of each input that reached a field (a recorder): the text, or null for Backspace.
    using InputObserver = std::function<void(const std::string* text)>;
    void setInputObserver(InputObserver observer) { observer_ = std::move(observer); }

private:
    TextInputDelegate* delegate_ = nullptr; // not owned; detaches before it goes
    KeyboardListener listener_;
    InputObserver observer_;
};

} // namespace sk
