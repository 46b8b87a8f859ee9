// The game in a real window on an X server: the picture the server shows is read back, a button
// is found where it is drawn, and a click there (through the window host's input) presses it, at
// several window sizes and after resizes — with the GL window renderer and with SDL's.
#include "desktop/WindowInput.h"
#include "engine/render/GlWindowRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "tests/support/GameHarness.h"
#include "tests/window/ScreenCapture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Box {
    int left, top, right, bottom; // window pixels, inclusive
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// A solid magenta picture for the button, so it can be told apart from anything else drawn.
std::string writeButtonPicture(const std::string& dir, int w, int h)
{
    const std::string path = dir + "/magenta.png";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

enum class Backend { Gl, Sdl };

class WindowPicture : public testing::TestWithParam<Backend> {
protected:
    static constexpr sk::Size kFrame { 640, 960 };
    // The button's size and centre in design points: near the bottom right corner, where a
    // picture copied without scaling is cut off first.
    static constexpr sk::Size kButton { 120, 80 };
    static constexpr sk::Vec2 kButtonCentre { 560, 60 };

    void SetUp() override
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            GTEST_SKIP() << "no display: " << SDL_GetError();
        const bool gl = GetParam() == Backend::Gl;
        if (gl) sk::GlWindowRenderer::requestContextAttributes();
        window_ = SDL_CreateWindow("window test", 0, 0, 614, 921,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | (gl ? SDL_WINDOW_OPENGL : 0));
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        if (gl) {
            auto renderer = sk::GlWindowRenderer::create(window_, kFrame);
            ASSERT_NE(renderer, nullptr) << "no OpenGL ES 2.0 context: " << SDL_GetError();
            toFrame_ = [raw = renderer.get()](sk::Vec2 point) { return raw->windowToFrame(point); };
            renderer_ = std::move(renderer);
        } else {
            auto renderer = std::make_unique<sk::WindowRenderer>(window_, kFrame);
            ASSERT_TRUE(renderer->isReady());
            toFrame_ = [raw = renderer.get()](sk::Vec2 point) { return raw->windowToFrame(point); };
            renderer_ = std::move(renderer);
        }
        input_ = std::make_unique<desktop::WindowInput>(window_, toFrame_);
        harness_.setRenderer(renderer_.get());
        harness_.launch();

        const auto group = sk::TouchGroup::create();
        const auto button = sk::Button::create();
        button->loadTextureNormal(writeButtonPicture(
            harness_.dataDir(), static_cast<int>(kButton.width), static_cast<int>(kButton.height)));
        button->setPosition(kButtonCentre);
        button->addTouchEventListener([this](sk::Widget*, sk::TouchEventType type) {
            if (type == sk::TouchEventType::Ended) ++presses_;
        });
        group->addWidget(button);
        harness_.show(group);
    }

    void TearDown() override
    {
        harness_.exitApplication();
        harness_.setRenderer(nullptr);
        input_.reset();
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Resizes as a player's drag would end, lets the window host see the events, and draws.
    void resize(int w, int h)
    {
        SDL_SetWindowSize(window_, w, h);
        for (int i = 0; i < 100; ++i) {
            pumpEvents();
            int now[2] = { 0, 0 };
            SDL_GetWindowSize(window_, &now[0], &now[1]);
            if (now[0] == w && now[1] == h) break;
            SDL_Delay(10);
        }
        harness_.runFrames(3);
    }

    void pumpEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            input_->handle(event);
    }

    // Where the X server shows magenta, if anywhere.
    std::optional<Box> magentaOnScreen() const
    {
        const ShownPicture picture = captureWindow(window_);
        std::optional<Box> box;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const uint32_t pixel = picture.pixels[static_cast<size_t>(y) * picture.width + x];
                const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
                if (r < 200 || g > 60 || b < 200) continue;
                if (!box) box = Box { x, y, x, y };
                box = Box { std::min(box->left, x), std::min(box->top, y), std::max(box->right, x),
                    std::max(box->bottom, y) };
            }
        }
        return box;
    }

    void click(int x, int y)
    {
        for (const Uint32 type : { SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP }) {
            SDL_Event event {};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(window_);
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            input_->handle(event);
            harness_.runFrames(1);
        }
    }

    GameHarness harness_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<sk::Renderer> renderer_;
    std::function<sk::Vec2(sk::Vec2)> toFrame_;
    std::unique_ptr<desktop::WindowInput> input_;
    int presses_ = 0;
};

TEST_P(WindowPicture, AClickWhereTheButtonIsDrawnPressesItAtEverySize)
{
    const struct {
        int width, height;
    } sizes[] = {
        { 614, 921 }, // the default window on a 1024-pixel-high display
        { 800, 960 }, // wider than the frame: bars left and right
        { 460, 691 }, // a 768-pixel-high laptop
        { 900, 600 }, // far wider: the picture follows the height
        { 614, 921 }, // and back
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        resize(size.width, size.height);
        const std::optional<Box> shown = magentaOnScreen();
        ASSERT_TRUE(shown) << "the button is not on screen";
        // The whole frame fits the window, so the whole button shows at the frame's scale.
        const float scale = std::min(size.width / kFrame.width, size.height / kFrame.height);
        EXPECT_NEAR(shown->width(), kButton.width * scale, 3);
        EXPECT_NEAR(shown->height(), kButton.height * scale, 3);

        const int before = presses_;
        click((shown->left + shown->right) / 2, (shown->top + shown->bottom) / 2);
        EXPECT_EQ(presses_, before + 1) << "a click on the button's picture did not press it";
        // Just outside its picture nothing is pressed.
        click(shown->left - 4, (shown->top + shown->bottom) / 2);
        EXPECT_EQ(presses_, before + 1) << "a click beside the button's picture pressed it";
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowPicture, testing::Values(Backend::Gl, Backend::Sdl),
    [](const testing::TestParamInfo<Backend>& info) { return info.param == Backend::Gl ? "Gl" : "Sdl"; });

} // namespace
