/*
 * Keeps the real text in text_ and derives the label's string from it in display(), so masking and
 * the placeholder never touch the stored text. cursorPosition_ is the bar's top-left corner with y
 * growing upwards; it also tells whether there is room for more text. Input comes through
 * insertText() and deleteBackward(), which update the text, redraw it and then move the cursor.
 * Taps and leaving the scene drive openIME() and closeIME().
 */
#include "ui/widgets/CursorTextField.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loop/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr float kCursorWidth = 3;
constexpr float kBlinkSeconds = 0.25f;

// UTF-8 continuation bytes have 10 as their top two bits, which 0xC0 isolates. In "é" (C3 A9), A9
// gives 0x80 and matches, while the lead byte C3 gives 0xC0 and does not.
bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Bytes of the last UTF-8 character of a non-empty text.
size_t lastCharacterLength(const std::string& text)
{
    size_t length = 1;
    // Steps back from the end to the byte that begins the character: "aé" (61 C3 A9) gives 2. The
    // size test stops the walk at the start of a text made of continuation bytes alone.
    while (length < text.size() && isContinuationByte(text[text.size() - length]))
        ++length;
    return length;
}

} // namespace

sk::RefPtr<CursorTextField> CursorTextField::textFieldWithPlaceHolder(
    const std::string& placeholder, const std::string& fontName, float fontSize, sk::Size dimensions)
{
    return sk::createWithInit<CursorTextField>(placeholder, fontName, fontSize, dimensions);
}

CursorTextField::~CursorTextField()
{
    // The input method was given a bare pointer to this field, so it must let go before the field
    // is gone.
    sk::TextInput::shared().detach(this);
}

bool CursorTextField::init(
    const std::string& placeholder, const std::string& fontName, float fontSize, sk::Size dimensions)
{
    if (!sk::LabelTTF::init(
            "", fontName, fontSize, dimensions, sk::TextHAlignment::Left, sk::TextVAlignment::Top))
        return false;
    placeholder_ = placeholder;
    // Needed before initCursorSprite(), which places the bar by firstLineTop().
    fieldHeight_ = dimensions.height;
    display();
    initCursorSprite();
    // A field without its bar is refused, because moveCursor() and openIME() use cursor_
    // unchecked.
    return cursor_ != nullptr;
}

void CursorTextField::initCursorSprite()
{
    // A sample word gives the line height while there is no text. The result is kept and used for
    // every step up or down a line.
    lineHeight_ = getTextDimension(text_.empty() ? "test" : shown(text_)).height;
    const sk::RefPtr<sk::LayerColor> cursor
        = sk::LayerColor::create({ 0, 0, 0, 255 }, kCursorWidth, lineHeight_);
    if (!cursor) return;
    // Placed by its top-left corner.
    cursor->ignoreAnchorPointForPosition(false);
    cursor->setAnchorPoint({ 0, 1 });
    cursor->setVisible(false);
    cursor->runAction(sk::RepeatForever::create(
        sk::Sequence::create({ sk::FadeOut::create(kBlinkSeconds), sk::FadeIn::create(kBlinkSeconds) })));
    addChild(cursor);
    cursor_ = cursor;
    moveCursor({ 0, firstLineTop() });
}

void CursorTextField::setPasswordEnable(bool enabled)
{
    passwordEnable_ = enabled;
    display();
}

void CursorTextField::setSingleLine(bool singleLine)
{
    // Read before the switch, because firstLineTop() depends on singleLine_. With a field height
    // of 100 and a line height of 20, going to single line moves the top from 100 to 60, and the
    // cursor drops by the same 40.
    const float oldTop = firstLineTop();
    singleLine_ = singleLine;
    setVerticalAlignment(singleLine ? sk::TextVAlignment::Center : sk::TextVAlignment::Top);
    // The cursor stays on its line, which moved with the first one.
    moveCursor({ cursorPosition_.x, cursorPosition_.y + firstLineTop() - oldTop });
}

void CursorTextField::setText(const std::string& text)
{
    text_ = text;
    display();
    moveCursor({ 0, firstLineTop() });
}

void CursorTextField::openIME()
{
    // Repeated taps inside the field stop here, so the listener gets one Attach per opening.
    // During that call getAttachIME() still returns false.
    if (attachIME_) return;
    sk::TextInput::shared().attach(this);
    notify(CursorTextFieldEventType::Attach);
    cursor_->setVisible(true);
    sk::log("%s", "openIME()");
    attachIME_ = true;
}

void CursorTextField::closeIME()
{
    // Makes the call harmless for a field that is not attached, as on a tap elsewhere or on exit,
    // and keeps Detach paired with an earlier Attach.
    if (!attachIME_) return;
    sk::TextInput::shared().detach(this);
    notify(CursorTextFieldEventType::Detach);
    cursor_->setVisible(false);
    sk::log("%s", "closeIME()");
    attachIME_ = false;
}

sk::Rect CursorTextField::getTextFieldRect() const
{
    const sk::Size size = getContentSize();
    const sk::Vec2 anchor = getAnchorPoint();
    // Matches convertToNodeSpaceAR(), whose origin is the anchor point: a 200 by 40 field anchored
    // at its centre starts at (-100, -20).
    return { -size.width * anchor.x, -size.height * anchor.y, size.width, size.height };
}

bool CursorTextField::isInTextField(const sk::Touch* touch) const
{
    return getTextFieldRect().containsPoint(convertToNodeSpaceAR(touch->getLocation()));
}

sk::Size CursorTextField::getTextDimension(const std::string& text) const
{
    return sk::LabelTTF::measure(text, getFontName(), getFontSize());
}

std::string CursorTextField::replacePasswordStyleText(const std::string& text) const
{
    std::string masked;
    for (char byte : text) {
        if (!isContinuationByte(byte)) masked += kMask;
    }
    return masked;
}

void CursorTextField::insertText(const std::string& typed)
{
    if (text_.size() + typed.size() > kMaxLength) return;
    std::string input = typed;
    bool wrapped = false;
    // Text that would be too wide is measured before anything is stored. In a multi-line field the
    // input then becomes a bare line break, and the typed text follows on the new line further
    // down.
    if (getTextDimension(shown(text_ + typed)).width > getContentSize().width) {
        if (singleLine_) return;
        input = "\n";
        wrapped = true;
    }
    const size_t lineBreak = input.find('\n');
    // Without a line break this takes the whole input; with one, the part before it is still
    // inserted.
    const std::string head = input.substr(0, lineBreak);
    if (!head.empty()) insertAtCursor(head);
    if (lineBreak == std::string::npos) return;
    if (!singleLine_ && insertAtCursor("\n")) {
        if (wrapped) insertAtCursor(typed);
        return;
    }
    // Reached by a line break in a single-line field, or by one that no longer finds room.
    closeIME();
}

bool CursorTextField::insertAtCursor(const std::string& text)
{
    sk::Vec2 position = cursorPosition_;
    // The cursor's y is the top of its line. With a field height of 100 and a line height of 20,
    // lines with tops at 100, 80, 60 and 40 take input, and at 20 it is refused. A single-line
    // field takes text only if it is higher than one line.
    if (position.y <= lineHeight_) return false;
    text_ += text;
    display();
    if (text == "\n") {
        position = { 0, position.y - lineHeight_ };
    } else {
        position.x = lastLineWidth();
    }
    moveCursor(position);
    return true;
}

float CursorTextField::lastLineWidth() const
{
    const size_t lineBreak = text_.rfind('\n');
    const std::string lastLine = lineBreak == std::string::npos ? text_ : text_.substr(lineBreak + 1);
    // Text that ends in a line break has an empty last line, which puts the cursor at x 0.
    return lastLine.empty() ? 0 : getTextDimension(shown(lastLine)).width;
}

void CursorTextField::deleteBackward()
{
    if (text_.empty()) return;
    // Must be read before the text is shortened.
    const bool lineBreakDeleted = text_.back() == '\n';
    text_.resize(text_.size() - lastCharacterLength(text_));
    display();
    // Measured from the whole line, so the cursor does not drift from the text by the
    // kerning between the characters typed and deleted one at a time.
    sk::Vec2 position { lastLineWidth(), cursorPosition_.y };
    // The limit matters after setText(), which leaves the cursor on the first line even if the
    // text has breaks; deleting those must not lift it out of the field.
    if (lineBreakDeleted && position.y < firstLineTop()) position.y += lineHeight_;
    moveCursor(position);
}

bool CursorTextField::onTouchBegan(sk::Touch* /*touch*/)
{
    // Claims touches outside the field too, since onTouchEnded() needs them to close the keyboard.
    return true;
}

void CursorTextField::onTouchEnded(sk::Touch* touch)
{
    if (isInTextField(touch)) {
        openIME();
    } else {
        closeIME();
    }
}

void CursorTextField::onEnter()
{
    sk::LabelTTF::onEnter();
    // Registered only while the field is in a scene; onExit() removes it again.
    sk::Director::shared().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

void CursorTextField::onExit()
{
    sk::Director::shared().getTouchDispatcher().removeDelegate(this);
    // A field that leaves the scene takes the keyboard with it.
    closeIME();
    sk::LabelTTF::onExit();
}

std::string CursorTextField::shown(const std::string& text) const
{
    return passwordEnable_ ? replacePasswordStyleText(text) : text;
}

void CursorTextField::display()
{
    // Has to run after each change of text_ or of the password mode, as the label keeps its own
    // string.
    setString(text_.empty() ? placeholder_ : shown(text_));
    setColor(text_.empty() ? kPlaceHolderColor : kTextColor);
}

void CursorTextField::moveCursor(sk::Vec2 position)
{
    cursorPosition_ = position;
    cursor_->setPosition(position);
}

float CursorTextField::firstLineTop() const
{
    // Centres a bar one line high: a field height of 60 and a line height of 20 give a top of 40,
    // leaving 20 free above and below.
    return singleLine_ ? (fieldHeight_ + lineHeight_) / 2 : fieldHeight_;
}

void CursorTextField::notify(CursorTextFieldEventType type)
{
    if (listener_) listener_(this, type);
}
