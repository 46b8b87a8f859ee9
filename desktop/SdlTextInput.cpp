#include "desktop/SdlTextInput.h"

#include "engine/input/TextInput.h"

#include <SDL.h>

namespace desktop {

void installSdlTextInput()
{
    // SDL starts with text input on; the game opens it only for a field.
    SDL_StopTextInput();
    sk::TextInput::shared().setKeyboardListener([](bool shown) {
        if (shown) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
}

bool feedSdlTextInput(const SDL_Event& event)
{
    sk::TextInput& input = sk::TextInput::shared();
    if (!input.isKeyboardShown()) return false;
    if (event.type == SDL_TEXTINPUT) {
        input.insertText(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    // Both edges of these keys are taken, so neither reaches the back key.
    const bool down = event.type == SDL_KEYDOWN;
    switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
        if (down) input.deleteBackward();
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (down) input.insertText("\n");
        return true;
    default:
        return false;
    }
}

} // namespace desktop
