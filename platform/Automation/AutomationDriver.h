#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PhotosUI/PHPickerViewController.h"
#include "UIKit/UIKit.h"

namespace platform {

// A failed driver command; its message says what was wrong in the user's terms.
struct AutomationError {
    std::string message;
    std::string description() const { return message; }
};

// Stands in for the finger on the screen and the user's answers to system prompts. Views are found by accessibility
// identifier or by the text they show; taps go through hit testing from the window, so only a visible, interactive,
// uncovered view can be tapped, and reach the gesture recognisers, controls, cells and responders a finger reaches.
// Every command first lets the app settle: it runs the main queue's pending work and lays the windows out. A command
// that cannot be done throws AutomationError. Main thread only.
class AutomationDriver {
public:
    void settle();

    // The topmost visible view whose identifier or text is `query`; when only hidden ones match, the first of them;
    // none when nothing matches.
    std::shared_ptr<UIView> find(const std::string& query);

    void tap(const std::string& query);
    // Taps the text view (which begins editing) and types the text one character at a time.
    void type(const std::string& query, const std::string& text);
    // Drags from one point to another (in the view's coordinates) in `steps` moves: through the pan gesture
    // recogniser under the finger, else the scroll view under it.
    void drag(const std::string& query, CGPoint from, CGPoint to, int steps = 10);
    // The interactive pop of the innermost visible navigation controller that has something to pop.
    void swipeBack();
    void tapAlertAction(const std::string& title);
    void answerPrompt(const std::string& kind, const std::string& choice);
    // Picks files by name in the photo picker on top of the screen, or cancels it.
    void pick(const std::vector<std::string>& files);
    void cancelPicker();
    // Moves the manual clock (the setting "clock" = "manual" installs it). Both take 0 to 1e9 seconds.
    void advance(double seconds);
    // Runs the main queue until a visible view matches, for at most `seconds` of real time.
    void waitFor(const std::string& query, double seconds = 10);

    // The visible screen of the key window, one view a line, indented by depth; presented controllers come last,
    // on top, and waiting system prompts after them.
    std::string dumpText();
    std::string dumpJSON();

private:
    std::shared_ptr<UIWindow> window();
    void deliverTap(const std::shared_ptr<UIView>& hit, CGPoint point);
    std::shared_ptr<PHPickerViewController> picker();
};

}  // namespace platform
