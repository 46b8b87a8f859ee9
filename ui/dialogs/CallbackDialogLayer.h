#pragma once
// The base of the game's dialogs that hand decisions back to the screen that opened them:
// buttons that act when a touch on them ends, owner callbacks (with their log line when
// missing), label texts, and sounds that respect the profile's sound switch.

#include "ui/base/BaseDialogLayer.h"

#include <functional>
#include <string>

// An operation of the owner screen, bound by that screen when it opens the dialog (the
// screen's "selector"); it may be empty.
using DialogCallback = std::function<void()>;

class CallbackDialogLayer : public BaseDialogLayer {
protected:
    // The widget `name` of the layout, or null.
    sk::Widget* findWidget(const std::string& name) const;
    // The widget `name` with `handler` run when a touch on it ends (other phases are
    // ignored); null, with nothing attached, when the layout lacks it.
    sk::Widget* onReleased(const std::string& name, std::function<void()> handler);
    // Gives the owner back the back-key state saved by DoModal and runs `callback`; without
    // an owner or a callback writes "<handlerName>: m_pOwnerLayer OR m_confirmSelector IS NULL".
    void fireOwnerCallback(const DialogCallback& callback, const char* handlerName);
    // A closing button: click sound, HideModal, then the owner callback as above.
    void closeAndFireOwnerCallback(const DialogCallback& callback, const char* handlerName);

    void setDialogTag(int tag) { dialogTag = tag; }
    // Sets the text of the bitmap-font label `name`, if the layout has one.
    void setLabelText(const std::string& name, const std::string& text);
    // The run's figures of the result dialogs: score "%d", distance "%dm", coins "%d".
    void showRunFigures(int score, int distance, int coins);
    // Plays an effect once when the profile's sound is on.
    static void playEffectIfSoundOn(const std::string& path);
};
