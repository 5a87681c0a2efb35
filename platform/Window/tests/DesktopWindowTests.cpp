/*
 * Drives a real DesktopWindow on SDL's offscreen driver. One test pushes synthetic events into
 * SDL's queue, lets handleEvents() translate them and compares the recorded calls as strings; the
 * other presents a view tree and reads single pixels back from the window's renderer. The fixture
 * opens a fresh window of 100 by 200 points for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/EnvironmentScope.h"
#include "UIKit/UIView.h"
#include "Window/DesktopWindow.h"
#include "Window/SDLLibrary.h"

namespace platform {
namespace {

// What the tests do with SDL beside the window: send it events and read its pixels back.
struct SDLTestFunctions {
    // The same soname as the window's own library, so both reach one SDL with one event queue and
    // one set of windows.
    LoadedLibrary sdl{detail::sdlSoname};
    ORVELLE_LOADED_FUNCTION(sdl, SDL_PushEvent);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_GetWindowFromID);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_GetRenderer);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_RenderReadPixels);
};

// Writes each call down as a short string, so that one comparison checks the kind, the order and
// the coordinates of all events.
struct RecordedInput : WindowInput {
    std::vector<std::string> events;
    static std::string at(CGPoint point) {
        return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
    }
    void touchDown(CGPoint point) override { events.push_back("down " + at(point)); }
    void touchMove(CGPoint point) override { events.push_back("move " + at(point)); }
    void touchUp(CGPoint point) override { events.push_back("up " + at(point)); }
    // Leaves the point out: it comes from SDL's current mouse state, which the pushed events do
    // not set.
    void scroll(CGPoint, CGPoint movement) override { events.push_back("scroll " + at(movement)); }
    void typeText(const std::string& text) override { events.push_back("type " + text); }
    void deleteBackward() override { events.push_back("delete"); }
};

// SDL's offscreen video driver: a window without a display.
class DesktopWindowTests : public ::testing::Test {
protected:
    // Members are built in order, so the driver is chosen before the window below starts SDL's
    // video.
    test_support::EnvironmentScope driver{"SDL_VIDEODRIVER", "offscreen"};
    const SDLTestFunctions sdl;
    // A failed open is reported here and leaves the window null; the tests assert it before use.
    std::unique_ptr<DesktopWindow> window = [] {
        auto opened = DesktopWindow::open({100, 200}, "Orvelle");
        if (auto* error = std::get_if<Error>(&opened)) ADD_FAILURE() << error->description();
        return std::get_if<std::unique_ptr<DesktopWindow>>(&opened) ? std::move(std::get<0>(opened)) : nullptr;
    }();

    // Taken by value, so that a temporary event has an address to hand to SDL, which copies it
    // into its queue.
    void push(SDL_Event event) const { sdl.SDL_PushEvent(&event); }
    static SDL_Event mouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
};

TEST_F(DesktopWindowTests, theMouseIsTheFingerTheWheelScrollsAndTheKeyboardTypes) {
    ASSERT_TRUE(window);
    RecordedInput input;
    push(motion(5, 5));  // moving without a press touches nothing
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    push(motion(15, 40));
    push(mouseButton(SDL_MOUSEBUTTONUP, 15, 60));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // One notch down, expected below as a movement of -40 points.
    wheel.wheel.y = -1;
    push(wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array; snprintf stays within its size and ends it with a null.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "hé");
    push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);
    // A single call must empty the queue and still report the window as open.
    EXPECT_TRUE(window->handleEvents(input));
    EXPECT_EQ(input.events, (std::vector<std::string>{"down 10,20", "move 15,40", "up 15,60", "scroll 0,-40",
                                                      "type hé", "delete"}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window->handleEvents(input));
}

TEST_F(DesktopWindowTests, presentingShowsTheViewInTheWindow) {
    ASSERT_TRUE(window);
    const auto screen = UIView::make({0, 0, 100, 200});
    screen->setBackgroundColor(UIColor::blue());
    const auto box = UIView::make({0, 100, 100, 100});
    box->setBackgroundColor(UIColor::red());
    screen->addSubview(box);
    window->present(*screen);
    SDL_Renderer* renderer = sdl.SDL_GetRenderer(sdl.SDL_GetWindowFromID(1));
    ASSERT_TRUE(renderer);
    const auto pixelAt = [&](int x, int y) {
        Uint32 pixel = 0;
        const SDL_Rect rect{x, y, 1, 1};
        // One pixel of 4 bytes is read, so the pitch is 4 as well.
        sdl.SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        // Drops the alpha byte and keeps 0xRRGGBB.
        return pixel & 0xFFFFFF;
    };
    EXPECT_EQ(pixelAt(50, 50), 0x0000FFu);
    // The box covers y 100 to 200, so y 150 is red while y 50 above shows the blue behind it.
    EXPECT_EQ(pixelAt(50, 150), 0xFF0000u);
}

}  // namespace
}  // namespace platform
