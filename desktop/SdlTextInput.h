#pragma once
// SDL text input as the desktop's input method (engine/input/TextInput.h).

union SDL_Event;

namespace desktop {

// SDL text input runs exactly while a text field is attached.
void installSdlTextInput();

// Hands one event to the attached text field: typed text, Backspace and Return
// (or keypad Enter, as "\n"). True when the event was taken; Backspace taken here
// is then not the back key. Nothing is taken while no field is attached.
bool feedSdlTextInput(const SDL_Event& event);

} // namespace desktop
