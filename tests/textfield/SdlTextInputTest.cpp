/*
 * Feeds hand-built SDL events to the desktop text input and checks three things: whether each
 * event was taken, what the field then holds, and whether SDL's own text input is running. Events
 * count only once openIME has attached the field.
 */
#include "tests/textfield/TextFieldFixture.h"

#include "desktop/SdlTextInput.h"
#include "engine/input/TextInput.h"

#include <SDL.h>

#include <cstring>

namespace {

SDL_Event typed(const char* text)
{
    SDL_Event event {};
    event.type = SDL_TEXTINPUT;
    // strncpy fills the room after a shorter text with zeros, so these short strings arrive
    // terminated.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

SDL_Event key(SDL_EventType type, SDL_Keycode code)
{
    SDL_Event event {};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

TEST_F(TextFieldTest, SdlEventsReachOnlyAnAttachedField)
{
    EXPECT_FALSE(desktop::feedSdlTextInput(typed("a")));
    EXPECT_FALSE(desktop::feedSdlTextInput(key(SDL_KEYDOWN, SDLK_BACKSPACE)));

    field_->openIME();
    EXPECT_TRUE(desktop::feedSdlTextInput(typed("é")));
    EXPECT_TRUE(desktop::feedSdlTextInput(key(SDL_KEYDOWN, SDLK_RETURN)));
    EXPECT_TRUE(desktop::feedSdlTextInput(typed("b")));
    EXPECT_EQ(field_->getText(), "é\nb");
    // Backspace deletes instead of going back; its release is taken too.
    EXPECT_TRUE(desktop::feedSdlTextInput(key(SDL_KEYDOWN, SDLK_BACKSPACE)));
    EXPECT_TRUE(desktop::feedSdlTextInput(key(SDL_KEYUP, SDLK_BACKSPACE)));
    EXPECT_EQ(field_->getText(), "é\n");
    // Escape is not taken even while the field is attached.
    EXPECT_FALSE(desktop::feedSdlTextInput(key(SDL_KEYDOWN, SDLK_ESCAPE)));
}

TEST_F(TextFieldTest, SdlTextInputRunsWhileAFieldIsAttached)
{
    desktop::installSdlTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
    field_->openIME();
    EXPECT_TRUE(SDL_IsTextInputActive());
    field_->closeIME();
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The listener sits on a shared object, so an empty one replaces it before the test ends.
    sk::TextInput::shared().setKeyboardListener({});
}

} // namespace
