/*
 * Prepares a screen's touch group, back key and click sound, and changes screens by putting the
 * next layer into a new scene.
 */
#include "ui/base/BaseLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/loop/Director.h"
#include "ui/base/BaseScene.h"
#include "ui/base/ClickSound.h"

bool BaseLayer::init()
{
    if (!sk::Layer::init()) return false;
    const sk::RefPtr<sk::TouchGroup> group = sk::TouchGroup::create();
    if (!group) return false;
    touchGroup_ = group;
    addChild(group, 1);
    setTouchEnabled(false);
    setKeypadEnabled(true);
    sk::AudioEngine& audio = sk::AudioEngine::shared();
    // Effects still playing from the screen before are cut off here, as soon as a new screen is
    // initialised.
    audio.stopAllEffects();
    audio.preloadEffect(kClickSound);
    return true;
}

void BaseLayer::transition2Layer(BaseLayer* next, bool lightBars)
{
    if (!next) return;
    const sk::RefPtr<BaseScene> scene = BaseScene::create(lightBars);
    if (!scene) return;
    scene->addChild(next);
    sk::Director::shared().replaceScene(scene);
}

void BaseLayer::playClickedEffect()
{
    playClickSound();
}
