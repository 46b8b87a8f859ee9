/*
 * Runs two groups of radio buttons and three closing buttons. init binds the buttons and then
 * paints both groups from the profile; later a release goes through the handler made by bindRadio
 * to speedChosen, soundOn or soundOff, which repaint the group and store the setting. A radio
 * button's tag is its index in its group.
 */
#include "ui/dialogs/ConfigDialogLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/ui/Button.h"
#include "persistence/GameManager.h"

namespace {

constexpr const char* kSelected = "ui/radio_sel.png";
constexpr const char* kUnselected = "ui/radio_unsel.png";
// The index is also the touch speed stored in the profile, 0 for "Button_slow" up to 2 for
// "Button_fast", so a new order would change what saved speeds mean.
constexpr const char* kSpeedNames[] = { "Button_slow", "Button_normal", "Button_fast" };
constexpr int kSoundOnTag = 0;
constexpr int kSoundOffTag = 1;

} // namespace

sk::RefPtr<ConfigDialogLayer> ConfigDialogLayer::create(BaseLayer* owner, DialogCallback menuSelector,
    DialogCallback restartSelector, DialogCallback resumeSelector)
{
    return sk::createWithInit<ConfigDialogLayer>(
        owner, std::move(menuSelector), std::move(restartSelector), std::move(resumeSelector));
}

bool ConfigDialogLayer::init(BaseLayer* owner, DialogCallback menuSelector, DialogCallback restartSelector,
    DialogCallback resumeSelector)
{
    if (!BaseDialogLayer::init(kLayoutFile, owner)) return false;
    for (int speed = 0; speed < static_cast<int>(speedButtons_.size()); ++speed)
        speedButtons_[speed] = bindRadio(kSpeedNames[speed], speed, [this](int tag) { speedChosen(tag); });
    soundButtons_[kSoundOnTag] = bindRadio("Button_on", kSoundOnTag, [this](int) { soundOn(); });
    soundButtons_[kSoundOffTag] = bindRadio("Button_off", kSoundOffTag, [this](int) { soundOff(); });
    onReleased(
        "Button_menu", [this] { closeAndFireOwnerCallback(menuSelector_, "button_confirm_touchEvent"); });
    onReleased("Button_restart",
        [this] { closeAndFireOwnerCallback(restartSelector_, "button_confirm_touchEvent"); });
    onReleased(
        "Button_resume", [this] { closeAndFireOwnerCallback(resumeSelector_, "button_confirm_touchEvent"); });
    // The handlers above capture the dialog and read these members only on a release, so filling
    // them after the binding is early enough.
    menuSelector_ = std::move(menuSelector);
    restartSelector_ = std::move(restartSelector);
    resumeSelector_ = std::move(resumeSelector);

    if (GameManager* profile = GameManager::sharedGameManager()) {
        // A stored speed outside 0 to 2 repaints no button, and the layout's own pictures stay.
        selectRadio(speedButtons_, profile->getTouchSpeed());
        selectRadio(soundButtons_, profile->getSoundEnable() ? kSoundOnTag : kSoundOffTag);
    }
    return true;
}

sk::Button* ConfigDialogLayer::bindRadio(const char* name, int tag, std::function<void(int)> chosen)
{
    auto* button = dynamic_cast<sk::Button*>(onReleased(name, [this, tag, chosen = std::move(chosen)] {
        // The click comes before the change of setting: "Button_on" is silent when the sound was
        // off, and the click of "Button_off" starts but is cut short by soundOff.
        playClickedEffect();
        chosen(tag);
    }));
    // Null when the layout lacks the widget or it is not a button; selectRadio skips such entries.
    if (button) button->setTag(tag);
    return button;
}

template <size_t N> void ConfigDialogLayer::selectRadio(const std::array<sk::Button*, N>& group, int selected)
{
    if (selected < 0 || selected >= static_cast<int>(N)) return;
    for (int index = 0; index < static_cast<int>(N); ++index)
        if (group[index]) group[index]->loadTextureNormal(index == selected ? kSelected : kUnselected);
}

void ConfigDialogLayer::speedChosen(int speed)
{
    selectRadio(speedButtons_, speed);
    if (GameManager* profile = GameManager::sharedGameManager()) profile->setTouchSpeed(speed);
}

void ConfigDialogLayer::soundOn()
{
    selectRadio(soundButtons_, kSoundOnTag);
    GameManager* profile = GameManager::sharedGameManager();
    // With the sound already on, going further would start the music again.
    if (!profile || profile->getSoundEnable()) return;
    profile->setSoundEnable(true);
    sk::AudioEngine::shared().playBackgroundMusic("music/bg_game.mp3", true);
}

void ConfigDialogLayer::soundOff()
{
    selectRadio(soundButtons_, kSoundOffTag);
    if (GameManager* profile = GameManager::sharedGameManager()) profile->setSoundEnable(false);
    sk::AudioEngine& audio = sk::AudioEngine::shared();
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
}
