/*
 * Takes a dialog through init, DoModal and HideModal, in that order. DoModal saves the owner's
 * back-key state before switching the key off, and HideModal writes the saved state back. Without
 * a DoModal before it, HideModal would write the initial false and leave the owner's back key off.
 */
#include "ui/base/BaseDialogLayer.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "ui/base/BaseLayer.h"
#include "ui/base/ClickSound.h"

bool BaseDialogLayer::init(const std::string& layoutFile, BaseLayer* owner)
{
    if (!sk::TouchGroup::init()) return false;
    ownerLayer = owner;
    const sk::RefPtr<sk::Widget> root = sk::LayoutReader::shared().widgetFromJsonFile(layoutFile);
    // Stays null when the layout does not load, and init still succeeds, so users of rootWidget
    // must allow for null.
    rootWidget = root;
    if (root) addWidget(root);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeypadEnabled(false);
    sk::AudioEngine::shared().preloadEffect(kClickSound);
    return true;
}

void BaseDialogLayer::DoModal()
{
    // Shown twice, the second call would save the owner's back key as "off".
    if (getParent()) return;
    if (ownerLayer) {
        ownerKeypadWasEnabled = ownerLayer->isKeypadEnabled();
        ownerLayer->setKeypadEnabled(false);
        if (sk::Node* screen = ownerLayer->getParent()) screen->addChild(this, kDialogZOrder, dialogTag);
        return;
    }
    if (sk::Scene* scene = sk::Director::shared().getRunningScene()) scene->addChild(this, kDialogZOrder);
}

void BaseDialogLayer::HideModal()
{
    setTouchEnabled(false);
    if (ownerLayer) ownerLayer->setKeypadEnabled(ownerKeypadWasEnabled);
    // The dialog stays attached for 0.08 + 0.08 + 0.06 = 0.22 s; RemoveSelf must come last, after
    // the scaling has been seen.
    runAction(sk::Sequence::create({
        sk::ScaleTo::create(0.08f, 1.0f),
        sk::ScaleTo::create(0.08f, 0.95f),
        sk::ScaleTo::create(0.06f, 1.05f),
        sk::ScaleTo::create(0, 0),
        sk::RemoveSelf::create(),
    }));
}

void BaseDialogLayer::playClickedEffect()
{
    playClickSound();
}
