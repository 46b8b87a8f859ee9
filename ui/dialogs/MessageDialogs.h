/*
 * Declares the message dialogs as two parallel families: three classes that differ in their
 * buttons, and a TTF class derived from each that swaps the two short lines for one long text.
 * Each class has its own create, which forwards its arguments to the init with the same
 * parameters.
 */
#pragma once
// The message dialogs: two buttons, one button or none, each with one or two bitmap-font
// lines, and their variants showing one long text in a vector font. Create, then DoModal.

#include "ui/dialogs/MessageDialogLayer.h"

class Normal2BtnsDialogLayer : public MessageDialogLayer {
public:
    // Read by name in each init, so the value depends on the class whose code runs, not on the
    // object's dynamic type.
    static constexpr int kDialogTag = 11006;

    static sk::RefPtr<Normal2BtnsDialogLayer> create(BaseLayer* owner, const char* text1, const char* text2,
        DialogCallback confirmSelector, DialogCallback cancelSelector);
    virtual bool init(BaseLayer* owner, const char* text1, const char* text2, DialogCallback confirmSelector,
        DialogCallback cancelSelector);
    // Replaces the confirm button's normal picture.
    void loadConfirmBtnNormalTexture(const std::string& picture);
};

class Normal1BtnDialogLayer : public MessageDialogLayer {
public:
    static sk::RefPtr<Normal1BtnDialogLayer> create(
        BaseLayer* owner, const char* text1, const char* text2, DialogCallback confirmSelector);
    // This class declares no tag, unlike the TTF class derived from it.
    virtual bool init(BaseLayer* owner, const char* text1, const char* text2, DialogCallback confirmSelector);
};

class NormalNoBtnDialogLayer : public MessageDialogLayer {
public:
    static sk::RefPtr<NormalNoBtnDialogLayer> create(BaseLayer* owner, const char* text1, const char* text2);
    virtual bool init(BaseLayer* owner, const char* text1, const char* text2);
};

// create and init take one text instead of two, so they hide the inherited versions rather than
// override them. loadConfirmBtnNormalTexture is still inherited and works on this dialog too.
class Normal2BtnTTFDialogLayer : public Normal2BtnsDialogLayer {
public:
    static constexpr int kDialogTag = 11005;

    static sk::RefPtr<Normal2BtnTTFDialogLayer> create(
        BaseLayer* owner, const char* text, DialogCallback confirmSelector, DialogCallback cancelSelector);
    virtual bool init(
        BaseLayer* owner, const char* text, DialogCallback confirmSelector, DialogCallback cancelSelector);
};

class Normal1BtnTTFDialogLayer : public Normal1BtnDialogLayer {
public:
    static constexpr int kDialogTag = 11011;

    static sk::RefPtr<Normal1BtnTTFDialogLayer> create(
        BaseLayer* owner, const char* text, DialogCallback confirmSelector);
    virtual bool init(BaseLayer* owner, const char* text, DialogCallback confirmSelector);
};

class NormalNoBtnTTFDialogLayer : public NormalNoBtnDialogLayer {
public:
    static constexpr int kDialogTag = 11010;

    static sk::RefPtr<NormalNoBtnTTFDialogLayer> create(BaseLayer* owner, const char* text);
    // `text` may be null, which shows an empty label.
    virtual bool init(BaseLayer* owner, const char* text);
};
