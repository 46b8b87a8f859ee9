#pragma once
// The game's text entry: a vector-font field that attaches to the input method
// (the keyboard opens) when tapped and detaches when the player taps elsewhere,
// draws a blinking bar cursor (a colour layer) after the last character, can mask its text as a
// password and can be limited to one line.
//
// Typed text that would make the line wider than the field is refused in
// single-line mode and starts a new line otherwise; a line break closes the
// keyboard in single-line mode. Text is taken while the cursor is above the
// field's last line, so the field height sets the number of lines. A single-line
// field shows its line in the middle of its height, a multi-line field from the top.

#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"

#include <functional>
#include <string>

enum class CursorTextFieldEventType { Attach = 0, Detach = 1 };

class CursorTextField : public sk::LabelTTF, public sk::TextInputDelegate, public sk::TouchDelegate {
public:
    using Listener = std::function<void(CursorTextField* sender, CursorTextFieldEventType type)>;

    static constexpr int kTouchPriority = -129;
    static constexpr size_t kMaxLength = 10000; // bytes of text
    static constexpr const char* kMask = "*"; // one per character in password mode
    static constexpr sk::Color3B kTextColor { 100, 100, 100 };
    static constexpr sk::Color3B kPlaceHolderColor { 184, 184, 184 };

    // An empty field; `placeholder` shows while it is empty ("" for none).
    // `dimensions` is the text area. Null when the label cannot be set up.
    static sk::RefPtr<CursorTextField> textFieldWithPlaceHolder(
        const std::string& placeholder, const std::string& fontName, float fontSize, sk::Size dimensions);

    ~CursorTextField() override;
    using sk::LabelTTF::init;
    bool init(
        const std::string& placeholder, const std::string& fontName, float fontSize, sk::Size dimensions);

    bool getSingleLine() const { return singleLine_; }
    // Also centres the line vertically (single line) or puts the text at the top.
    void setSingleLine(bool singleLine);
    bool getPasswordEnable() const { return passwordEnable_; }
    void setPasswordEnable(bool enabled);
    bool getAttachIME() const { return attachIME_; }
    // Told when the keyboard opens (Attach) and closes (Detach) for this field.
    void addEventListenerCursorTextField(Listener listener) { listener_ = std::move(listener); }

    // The real (unmasked) text.
    const std::string& getText() const { return text_; }
    // Replaces the text; the cursor goes back to the start of the first line.
    void setText(const std::string& text);

    void openIME();
    void closeIME();

    // The content rectangle relative to the anchor point.
    sk::Rect getTextFieldRect() const;
    bool isInTextField(const sk::Touch* touch) const;
    // The size of `text` in the field's font.
    sk::Size getTextDimension(const std::string& text) const;
    // One mask per UTF-8 character of `text`.
    std::string replacePasswordStyleText(const std::string& text) const;

    // Top-left corner of the cursor bar, in the field's space.
    sk::Vec2 getCursorPosition() const { return cursorPosition_; }
    const sk::Node* getCursor() const { return cursor_; }

    // From the input method.
    void insertText(const std::string& text) override;
    void deleteBackward() override;

    bool onTouchBegan(sk::Touch* touch) override;
    void onTouchEnded(sk::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

private:
    void initCursorSprite();
    // Appends `text` at the cursor while there is room below it; false when full.
    bool insertAtCursor(const std::string& text);
    // `text` as displayed: masked in password mode.
    std::string shown(const std::string& text) const;
    // Shows the text, or the placeholder while it is empty.
    void display();
    void moveCursor(sk::Vec2 position);
    // Width of the text after the last line break, as displayed.
    float lastLineWidth() const;
    // The y of the first line's top: the field's top, or half a line above the middle for a
    // single-line field.
    float firstLineTop() const;
    void notify(CursorTextFieldEventType type);

    bool singleLine_ = false;
    bool passwordEnable_ = false;
    bool attachIME_ = false;
    Listener listener_;
    sk::Node* cursor_ = nullptr; // a black bar, a child
    sk::Vec2 cursorPosition_;
    std::string placeholder_;
    std::string text_;
    float fieldHeight_ = 0;
    float lineHeight_ = 0;
};
