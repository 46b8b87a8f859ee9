#pragma once
// The settings and pause dialog of a run: drag speed (slow, normal, fast), sound on or off,
// and back to the map, restart or resume, each handed back to the owner. Settings take
// effect at once through the profile.

#include "ui/dialogs/CallbackDialogLayer.h"

#include <array>
#include <functional>

namespace sk {
class Button;
}

class ConfigDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "ConfigUi.json";

    static sk::RefPtr<ConfigDialogLayer> create(BaseLayer* owner, DialogCallback menuSelector,
        DialogCallback restartSelector, DialogCallback resumeSelector);
    bool init(BaseLayer* owner, DialogCallback menuSelector, DialogCallback restartSelector,
        DialogCallback resumeSelector);

private:
    // Selects the radio button with index `selected` of `group` and unselects the others;
    // an index outside the group leaves every picture as it is.
    template <size_t N> static void selectRadio(const std::array<sk::Button*, N>& group, int selected);
    // The radio button `name`, tagged `tag`; on release: click sound, then `chosen(tag)`.
    sk::Button* bindRadio(const char* name, int tag, std::function<void(int)> chosen);
    void speedChosen(int speed);
    void soundOn();
    void soundOff();

    std::array<sk::Button*, 3> speedButtons_ {}; // "Button_slow", "Button_normal", "Button_fast"
    std::array<sk::Button*, 2> soundButtons_ {}; // "Button_on", "Button_off"
    DialogCallback menuSelector_;
    DialogCallback restartSelector_;
    DialogCallback resumeSelector_;
};
