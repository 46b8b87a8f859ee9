/*
 * Gives the shared message dialog its concrete forms. The bitmap-font classes pass their texts,
 * callbacks and button choice to initMessage. The TTF classes first run their base class's init
 * with two null texts, which hides both bitmap lines, then set their own tag and write the one
 * text with showSingleText. That order matters, because the text needs the loaded layout.
 */
#include "ui/dialogs/MessageDialogs.h"

#include "engine/ui/Button.h"

sk::RefPtr<Normal2BtnsDialogLayer> Normal2BtnsDialogLayer::create(BaseLayer* owner, const char* text1,
    const char* text2, DialogCallback confirmSelector, DialogCallback cancelSelector)
{
    return sk::createWithInit<Normal2BtnsDialogLayer>(
        owner, text1, text2, std::move(confirmSelector), std::move(cancelSelector));
}

bool Normal2BtnsDialogLayer::init(BaseLayer* owner, const char* text1, const char* text2,
    DialogCallback confirmSelector, DialogCallback cancelSelector)
{
    // Set first, so that a derived class can replace it once this init has returned.
    setDialogTag(kDialogTag);
    return initMessage(
        owner, text1, text2, std::move(confirmSelector), std::move(cancelSelector), Buttons::Both);
}

void Normal2BtnsDialogLayer::loadConfirmBtnNormalTexture(const std::string& picture)
{
    // The button is known only after initMessage found "Button_ok" in the layout; without it the
    // call does nothing.
    if (confirmButton) confirmButton->loadTextureNormal(picture);
}

sk::RefPtr<Normal1BtnDialogLayer> Normal1BtnDialogLayer::create(
    BaseLayer* owner, const char* text1, const char* text2, DialogCallback confirmSelector)
{
    return sk::createWithInit<Normal1BtnDialogLayer>(owner, text1, text2, std::move(confirmSelector));
}

bool Normal1BtnDialogLayer::init(
    BaseLayer* owner, const char* text1, const char* text2, DialogCallback confirmSelector)
{
    // The empty callback stands for cancel, whose button is disabled by ConfirmOnly.
    return initMessage(owner, text1, text2, std::move(confirmSelector), {}, Buttons::ConfirmOnly);
}

sk::RefPtr<NormalNoBtnDialogLayer> NormalNoBtnDialogLayer::create(
    BaseLayer* owner, const char* text1, const char* text2)
{
    return sk::createWithInit<NormalNoBtnDialogLayer>(owner, text1, text2);
}

bool NormalNoBtnDialogLayer::init(BaseLayer* owner, const char* text1, const char* text2)
{
    // With both buttons disabled neither callback can be reached by touch, so both are empty.
    return initMessage(owner, text1, text2, {}, {}, Buttons::None);
}

sk::RefPtr<Normal2BtnTTFDialogLayer> Normal2BtnTTFDialogLayer::create(
    BaseLayer* owner, const char* text, DialogCallback confirmSelector, DialogCallback cancelSelector)
{
    return sk::createWithInit<Normal2BtnTTFDialogLayer>(
        owner, text, std::move(confirmSelector), std::move(cancelSelector));
}

bool Normal2BtnTTFDialogLayer::init(
    BaseLayer* owner, const char* text, DialogCallback confirmSelector, DialogCallback cancelSelector)
{
    if (!Normal2BtnsDialogLayer::init(
            owner, nullptr, nullptr, std::move(confirmSelector), std::move(cancelSelector)))
        return false;
    // Must follow the base init, which has just set 11006; here kDialogTag is this class's own
    // 11005, and the later call wins.
    setDialogTag(kDialogTag);
    showSingleText(text);
    return true;
}

sk::RefPtr<Normal1BtnTTFDialogLayer> Normal1BtnTTFDialogLayer::create(
    BaseLayer* owner, const char* text, DialogCallback confirmSelector)
{
    return sk::createWithInit<Normal1BtnTTFDialogLayer>(owner, text, std::move(confirmSelector));
}

bool Normal1BtnTTFDialogLayer::init(BaseLayer* owner, const char* text, DialogCallback confirmSelector)
{
    if (!Normal1BtnDialogLayer::init(owner, nullptr, nullptr, std::move(confirmSelector))) return false;
    // The base init sets no tag of its own, so 11011 is the first one given to this dialog.
    setDialogTag(kDialogTag);
    showSingleText(text);
    return true;
}

sk::RefPtr<NormalNoBtnTTFDialogLayer> NormalNoBtnTTFDialogLayer::create(BaseLayer* owner, const char* text)
{
    return sk::createWithInit<NormalNoBtnTTFDialogLayer>(owner, text);
}

bool NormalNoBtnTTFDialogLayer::init(BaseLayer* owner, const char* text)
{
    // A failed base init ends creation before the text is written.
    if (!NormalNoBtnDialogLayer::init(owner, nullptr, nullptr)) return false;
    setDialogTag(kDialogTag);
    showSingleText(text);
    return true;
}
