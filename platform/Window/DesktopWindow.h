#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Core/Error.h"
#include "QuartzCore/CGGeometry.h"

class UIView;

namespace platform {

// What a person does in the desktop window, in points of the screen it shows.
class WindowInput {
public:
    virtual ~WindowInput() = default;
    virtual void touchDown(CGPoint point) = 0;
    virtual void touchMove(CGPoint point) = 0;
    virtual void touchUp(CGPoint point) = 0;
    // The wheel moves what lies under the pointer as a finger moving by `movement` would.
    virtual void scroll(CGPoint point, CGPoint movement) = 0;
    virtual void typeText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
};

struct WindowError {
    std::string message;
    std::string description() const { return message; }
};

// A window on the desktop (SDL2) as large as the device's screen in points, showing a view tree drawn by the
// renderer at the window's pixel density. Each frame copies only the areas that changed to the window. The mouse is
// the finger: a press, its moves while pressed and its release are touches; the wheel scrolls; typed text and the
// backspace key go to the input. Main thread only; one window at a time.
class DesktopWindow {
public:
    // An Error when SDL finds no display (or the window cannot be made).
    static std::variant<std::unique_ptr<DesktopWindow>, Error> open(CGSize points, const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hands the events that arrived to the input; false once the person closed the window.
    bool handleEvents(WindowInput& input);
    // Draws what changed of the view (the screen's window) since the last frame and shows it.
    void present(const UIView& view);

private:
    struct State;
    explicit DesktopWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace platform
