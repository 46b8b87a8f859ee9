// The screen's animations: ready-go, curtain, cut-scene, tips, clouds and the
// background swap.

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/ui/Image.h"
#include "game/run/GameLayer.h"
#include "game/run/RunActions.h"
#include "persistence/GameManager.h"
#include "platform/PlatformInfo.h"

#include <cstdio>
#include <string>

namespace {

// Builds short-lived shows on the UI layer and swaps the two scrolling background tiles. Tips and
// curtain halves end their action sequences by removing themselves, so callers start them and keep
// no handle. The level start text is put together first and then passed to showStartTip, while
// showTipContent draws its text with a panel behind it.
constexpr const char* kTipFont = "font/white_48.fnt";
constexpr float kTipWidth = 450;

// English and Japanese tips are fitted to a fixed width.
void fitTipWidth(sk::Node* label)
{
    // Scaling works both ways: a label 900 wide shrinks to 0.5, one 300 wide grows to 1.5. Other
    // languages keep their natural size.
    const std::string language = PlatformInfo::getLanguage();
    const float width = label->getContentSize().width;
    if ((language == "en" || language == "jp") && width > 0) label->setScale(kTipWidth / width);
}

} // namespace

// A half that is not there is skipped, so calling this again after the curtain has gone does
// nothing.
void GameLayer::showOpenAnimation()
{
    if (sk::Node* upper = uiLayer()->getChildByTag(kCurtainUpperTag))
        upper->runAction(run::sequence({ sk::MoveTo::create(0.6f, { 0, 960 }), sk::RemoveSelf::create() }));
    if (sk::Node* lower = uiLayer()->getChildByTag(kCurtainLowerTag))
        lower->runAction(run::sequence({ sk::MoveTo::create(0.6f, { 0, -480 }), sk::RemoveSelf::create() }));
}

void GameLayer::showTipContent(const char* text)
{
    if (!text) return;
    auto panel = sk::Image::create();
    panel->loadTexture("ui/red.png");
    panel->setScale9Enabled(true);
    panel->setContentSize({ 640, 250 });
    panel->setPosition(960, 480);
    panel->runAction(run::sequence(
        { sk::MoveTo::create(0.5f, { 320, 480 }), run::delay(2.5f), sk::RemoveSelf::create() }));
    uiLayer()->addChild(panel);

    // The text comes in from the left as the panel comes from the right. It stays 0.8 + 2.0 = 2.8
    // s against the panel's 3.0 s, so it goes first.
    if (auto label = sk::LabelBMFont::create(text, kTipFont)) {
        label->setPosition(-320, 480);
        fitTipWidth(label);
        label->runAction(
            run::sequence({ run::eased(sk::MoveTo::create(0.8f, { 320, 480 }), sk::Easing::BounceOut),
                run::delay(2.0f), sk::RemoveSelf::create() }));
        uiLayer()->addChild(label);
    }
}

void GameLayer::showLevelStartTipContent()
{
    char key[40];
    // The text depends on the chapter, not the level: chapter 3 reads "levelStartContent_3".
    std::snprintf(key, sizeof key, "levelStartContent_%d", levels::chapterOf(level));
    std::string text = GameManager::sharedGameManager()->getString(key) + "\n";
    if (levels::isBossLevel(level)) {
        text += "Boss Level";
    } else {
        char line[16];
        std::snprintf(line, sizeof line, "Level %d", levels::stepInChapter(level));
        text += line;
    }
    showStartTip(text);
}

void GameLayer::showStartTip(const std::string& text)
{
    auto label = sk::LabelBMFont::create(text, kTipFont);
    if (!label) return;
    label->setPosition(320, 100);
    fitTipWidth(label);
    label->runAction(run::sequence(
        { sk::Spawn::create({ sk::FadeOut::create(4.5f), sk::MoveTo::create(4.0f, { 320, 800 }) }),
            sk::RemoveSelf::create() }));
    uiLayer()->addChild(label);
}

void GameLayer::switchBackground(bool blurred)
{
    unschedule("updateBackground");
    const std::string& file = blurred ? blurBackgroundFile : backgroundFile;
    for (int tag : { kBackgroundTag, kBackgroundTag + 1 }) {
        sk::Node* old = getChildByTag(tag);
        auto tile = sk::Sprite::create(file);
        // If either the old tile or the new sprite is lacking, the old tile stays in place.
        if (!old || !tile) continue;
        tile->setAnchorPoint({ 0, 0 });
        // The position is read before the old tile is removed, and the scroll carries on from
        // there. The tag is reused because updateBackground finds its tiles by it.
        tile->setPosition(old->getPosition());
        removeChild(old);
        addChild(tile, -1, tag);
    }
    schedule([this](float dt) { updateBackground(dt); }, "updateBackground");
}
