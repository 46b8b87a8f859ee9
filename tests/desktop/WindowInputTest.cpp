// Window events as the game sees them: touches at design points, the back key, and the
// application's background and foreground steps. The window is on SDL's dummy video driver.
#include "desktop/WindowInput.h"

#include "engine/loop/Application.h"
#include "tests/support/GameHarness.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::string>;

// Cuts the coordinates to whole numbers, so expected records can be written as plain text like
// "200,560". Fractions are dropped, not rounded.
std::string point(sk::Vec2 p)
{
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// Claims every touch and writes down every key and step it sees.
class Recorder : public sk::TouchDelegate, public sk::KeypadDelegate, public sk::Application {
public:
    // The comma operator records the touch and then returns true; claiming it is what makes the
    // later moved and ended calls arrive here.
    bool onTouchBegan(sk::Touch* t) override { return add("began", t), true; }
    void onTouchMoved(sk::Touch* t) override { add("moved", t); }
    void onTouchEnded(sk::Touch* t) override { add("ended", t); }
    void keyBackClicked() override { records.push_back("back"); }
    bool launch() override { return true; }
    void enterBackground() override { records.push_back("background"); }
    void enterForeground() override { records.push_back("foreground"); }

    // Touches, keys and application steps share one list, so the order between them is checked as
    // well.
    Records records;

private:
    void add(const char* phase, sk::Touch* t)
    {
        // Gives records such as "began 0 200,560": phase, touch id, design point.
        records.push_back(
            std::string(phase) + " " + std::to_string(t->getID()) + " " + point(t->getLocation()));
    }
};

// The default which of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID makes the copy
// that SDL produces from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e {};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0)
{
    SDL_Event e {};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: in the 320 x 560 test window,
// (0.5, 0.25) is the window point (160, 140).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e {};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL sends further key-down events while a key is held and marks them with repeat.
SDL_Event key(SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event windowEvent(Uint8 what)
{
    SDL_Event e {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// One named run: the events fed in and the complete list of records they must produce, where an
// empty list means nothing may get through.
struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Records expected;
};

class WindowInputTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Must be set before the video subsystem starts, as SDL picks its driver then; the dummy
        // driver needs no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 320, 560, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        harness.director().getTouchDispatcher().addTargetedDelegate(&recorder, 0, true);
        harness.director().getKeypadDispatcher().addDelegate(&recorder);
    }
    void TearDown() override
    {
        // The recorder is declared after the harness and so is destroyed before it; removing it
        // here keeps the dispatchers from holding a pointer to a dead object.
        harness.director().getTouchDispatcher().removeDelegate(&recorder);
        harness.director().getKeypadDispatcher().removeDelegate(&recorder);
        // The window goes before the video subsystem that owns it is shut down.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    GameHarness harness; // 640 x 960 frame and design: a frame pixel (x, y) is the point (x, 960 - y)
    Recorder recorder;
    SDL_Window* window = nullptr;
};

TEST_F(WindowInputTest, EventsBecomeTouchesBackKeysAndSteps)
{
    // The mouse press at (100, 240) becomes the frame pixel (200, (240 - 40) x 2 = 400) and so the
    // point (200, 560). A press at y 20 maps to -40, above the frame, so it starts no touch and
    // the motion after it is ignored too. The mouse is touch 0, while fingers 7 and 9 become
    // touches 1 and 2. A held Escape counts once, Backspace is a back key as well, and a repeated
    // minimise or restore adds no second step.
    const Case cases[] = {
        { "mouse drag",
            { mouseButton(SDL_MOUSEBUTTONDOWN, 100, 240), mouseMotion(110, 250),
                mouseButton(SDL_MOUSEBUTTONUP, 110, 250) },
            { "began 0 200,560", "moved 0 220,540", "ended 0 220,540" } },
        { "motion without a button", { mouseMotion(50, 100) }, {} },
        { "right button", { mouseButton(SDL_MOUSEBUTTONDOWN, 100, 240, SDL_BUTTON_RIGHT) }, {} },
        { "mouse copies of fingers",
            { mouseButton(SDL_MOUSEBUTTONDOWN, 100, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                mouseMotion(110, 250, SDL_TOUCH_MOUSEID) },
            {} },
        { "press in the window's bar", { mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), mouseMotion(100, 200) },
            {} },
        { "two fingers",
            { finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 9, 0.25f, 0.5f),
                finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f), finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
                finger(SDL_FINGERUP, 9, 0.25f, 0.5f) },
            { "began 1 320,480", "began 2 160,480", "moved 1 320,760", "ended 1 320,760",
                "ended 2 160,480" } },
        { "keys", { key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_BACKSPACE), key(SDLK_a) },
            { "back", "back" } },
        { "minimise and restore",
            { windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_RESTORED) },
            { "background", "foreground" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window shows the 640 x 960 frame at half size between 40-point bars.
        desktop::WindowInput input(window, [](sk::Vec2 p) { return sk::Vec2(p.x * 2, (p.y - 40) * 2); });
        // The recorder is shared by the cases, while the input object above is new for each, so
        // neither a pressed button nor a minimised state carries over.
        recorder.records.clear();
        for (const SDL_Event& event : c.events) {
            // True means the run goes on, even for events that are ignored.
            EXPECT_TRUE(input.handle(event));
            // A frame after every event keeps the events on separate frames, as in a running game.
            harness.runFrames(1);
        }
        EXPECT_EQ(recorder.records, c.expected);
    }
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheRun)
{
    // The mapping is the identity because a quit event has no position.
    desktop::WindowInput input(window, [](sk::Vec2 p) { return p; });
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    // False is the signal to stop the run.
    EXPECT_FALSE(input.handle(quit));
}

} // namespace
