/*
 * Connects the widgets of a loaded layout to handlers and passes the player's decision to the
 * owner. Lookups search rootWidget, so a subclass can bind and fill widgets only after
 * BaseDialogLayer::init has loaded the layout. A closing button hides the dialog first and runs
 * the owner's callback after that, while the closing animation is still to play.
 */
#include "ui/dialogs/CallbackDialogLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/BitmapLabel.h"
#include "persistence/GameManager.h"
#include "ui/base/BaseLayer.h"

sk::Widget* CallbackDialogLayer::findWidget(const std::string& name) const
{
    return sk::findWidget(rootWidget, name);
}

sk::Widget* CallbackDialogLayer::onReleased(const std::string& name, std::function<void()> handler)
{
    sk::Widget* widget = findWidget(name);
    sk::onTouchEnded(widget, std::move(handler));
    return widget;
}

void CallbackDialogLayer::fireOwnerCallback(const DialogCallback& callback, const char* handlerName)
{
    if (!ownerLayer || !callback) {
        sk::log("%s: m_pOwnerLayer OR m_confirmSelector IS NULL", handlerName);
        return;
    }
    // After HideModal this only sets the same value again; it matters when a subclass fires a
    // callback without closing the dialog.
    ownerLayer->setKeypadEnabled(ownerKeypadWasEnabled);
    callback();
}

void CallbackDialogLayer::closeAndFireOwnerCallback(const DialogCallback& callback, const char* handlerName)
{
    playClickedEffect();
    HideModal();
    fireOwnerCallback(callback, handlerName);
}

void CallbackDialogLayer::setLabelText(const std::string& name, const std::string& text)
{
    // The cast gives null both for a missing widget and for one of another type, and the text is
    // then dropped.
    if (auto* label = dynamic_cast<sk::BitmapLabel*>(findWidget(name))) label->setText(text);
}

void CallbackDialogLayer::showRunFigures(int score, int distance, int coins)
{
    setLabelText("BitmapLabel_score", std::to_string(score));
    setLabelText("BitmapLabel_distance", std::to_string(distance) + "m");
    setLabelText("BitmapLabel_coin", std::to_string(coins));
}

void CallbackDialogLayer::playEffectIfSoundOn(const std::string& path)
{
    GameManager* profile = GameManager::sharedGameManager();
    if (profile && profile->getSoundEnable()) sk::AudioEngine::shared().playEffect(path);
}
