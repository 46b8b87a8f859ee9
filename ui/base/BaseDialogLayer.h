#pragma once
// The base of every pop-up: a widget container loaded from a layout file and shown
// modally over the screen that owns it. While shown it sees touches before the
// screen (priority -129, one above the engine's menus, swallowing what it claims)
// and the owner's back key is off. HideModal plays a short scale animation and
// removes the dialog, which frees it.

#include "engine/base/Ref.h"
#include "engine/ui/TouchGroup.h"

#include <string>

class BaseLayer;

class BaseDialogLayer : public sk::TouchGroup {
public:
    static constexpr int kDefaultDialogTag = 11004;
    static constexpr int kDialogZOrder = 999;
    static constexpr int kTouchPriority = -129;

    // Attaches the dialog with tag dialogTag to the owner's parent (the screen's
    // scene) and turns the owner's back key off; without an owner, attaches it
    // to the running scene. A dialog that is already attached stays as it is.
    virtual void DoModal();
    // Takes no more touches from now on, gives the owner its back key back, then
    // scales 1.0 (0.08 s), 0.95 (0.08 s), 1.05 (0.06 s), 0 and removes itself.
    virtual void HideModal();
    // Loads `layoutFile` into the dialog; `owner` (may be null) is not owned.
    // False only when the touch group cannot be set up.
    virtual bool init(const std::string& layoutFile, BaseLayer* owner);
    virtual void playClickedEffect();

protected:
    using sk::TouchGroup::init;

    int dialogTag = kDefaultDialogTag;
    sk::WeakRef<BaseLayer> ownerLayer; // the screen that opened the dialog
    bool ownerKeypadWasEnabled = false;
    sk::Widget* rootWidget = nullptr; // the loaded tree; a child of the dialog, which owns it
};
