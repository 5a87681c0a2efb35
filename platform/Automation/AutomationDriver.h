#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Automation/ElementQuery.h"
#include "PhotosUI/PHPickerViewController.h"
#include "UIKit/UIKit.h"

namespace platform {

// A failed driver command; its message says what the command looked for and what the screen shows instead. A standard
// exception, so that a test framework meeting one it did not expect prints that message.
struct AutomationError : std::runtime_error {
    explicit AutomationError(const std::string& message) : std::runtime_error(message) {}
    std::string description() const { return what(); }
};

enum class SwipeDirection { left, right, up, down };

// One row (or item) of a table or collection view that is on screen, as a person reads it.
struct VisibleRow {
    IndexPath indexPath;
    std::vector<std::string> texts;   // in screen order
    std::vector<std::string> images;  // image names, in screen order
};

// Stands in for the finger on the screen and the user's answers to system prompts. Elements are found with an
// ElementQuery (an identifier or a shown text, scoped to a row of a list or to another element). Taps and drags go
// through hit testing from the window, so only a visible, interactive, uncovered view can be touched, and reach the
// gesture recognisers, controls, cells and responders a finger reaches. Every command first lets the app settle: it
// runs the main queue's pending work and lays the windows out. A command that cannot be done throws
// AutomationError. The script commands (AutomationCommands) call exactly these methods. Main thread only.
//
// Time: with the manual clock (setting "clock" = "manual") the driver moves the clock itself: `advance` and `wait`
// move it, a drag takes its duration on it, and every clock follower moves along. With the real clock, `advance` is
// refused and waits take real time.
class AutomationDriver {
public:
    // Finding (AutomationDriver.cpp)
    void settle();
    // What the query finds: the topmost visible match, else a hidden one; none when nothing matches (or no window
    // is shown).
    std::shared_ptr<UIView> find(const ElementQuery& query);
    // The text the element shows (a label's, a text view's, a button's title); fails when it shows none.
    std::string text(const ElementQuery& query);

    // Gestures (DriverGestures.cpp); points are in the element's own coordinates.
    void tap(const ElementQuery& query, std::optional<CGPoint> point = std::nullopt);
    // Drags from one point to another in `moves` even moves spread over `seconds` of the clock: through the pan
    // gesture recogniser under the finger, else the scroll view under it (which, when it pages, then settles on a
    // page).
    void drag(const ElementQuery& query, CGPoint from, CGPoint to, double seconds = 0.3, int moves = 10);
    // A quick drag across most of the element, through its centre.
    void swipe(const ElementQuery& query, SwipeDirection direction);
    // The interactive pop of the innermost visible navigation controller that has something to pop.
    void swipeBack();

    // A finger at points of the key window, as a touch screen reports it (DriverTouches.cpp): a press released
    // where it began is a tap; a press that moves drags what lies under its start (a pan gesture recogniser, else a
    // scroll view) move by move; one that starts at the left edge and goes a third of the way across swipes back.
    void touchDown(CGPoint point);
    void touchMove(CGPoint point);
    void touchUp(CGPoint point);
    // Scrolls the scroll view under the point (window coordinates) as a finger moving by `movement` would.
    void scrollAt(CGPoint point, CGPoint movement);
    // Drags a scroll view until the element is on screen, forward and then back: the list whose row the query names
    // ("ordersTable@30 > title"), else the scroll view around the element, else the one the query starts at
    // ("ordersTable > Pack 30", for a row that is not made yet).
    void scrollTo(const ElementQuery& query);

    // Keyboard and the system (DriverSystem.cpp)
    // Taps the text view (which begins editing) and types the text one character at a time.
    void type(const ElementQuery& query, const std::string& text);
    // Types into the text view that is editing now.
    void typeFocused(const std::string& text);
    // Deletes characters before the cursor of the text view that is editing now.
    void backspace(int count = 1);
    void tapAlertAction(const std::string& title);
    void answerPrompt(const std::string& kind, const std::string& choice);
    // Picks files by name in the photo picker on top of the screen, or cancels it.
    void pick(const std::vector<std::string>& files);
    void cancelPicker();

    // Time (DriverTime.cpp)
    // Moves the manual clock, and every follower with it. Intervals here and in waits and drags are 0 to 1e9 seconds.
    void advance(double seconds);
    // Waits until the element is on screen, for at most `seconds` of the clock. With the manual clock it lets the
    // app finish what it does in real time (replies on their way) and then moves the clock to the next timer, again
    // and again, up to the deadline.
    void waitFor(const ElementQuery& query, double seconds = 10);
    // The same, until nothing the query finds is on screen.
    void waitUntilGone(const ElementQuery& query, double seconds = 10);
    // The same, until `condition` holds (checked on the main thread with the windows laid out); fails with the text
    // `failure` gives.
    void waitUntil(const std::function<bool()>& condition, double seconds, const std::function<std::string()>& failure);
    // Runs the main queue until the app has finished what it does in real time (replies on their way, decodes), the
    // requests a server holds on purpose aside; gives up after a generous allowance of real time, for work that
    // itself waits for the clock; then lets the screen settle. False when the app was still busy. The clock is not
    // moved.
    bool letWorkFinish();
    // Tells the driver which requests a server holds unanswered on purpose now (a test's stand-in), by the client
    // ports of their connections: waits do not wait for those in real time, they move the clock to the timeout that
    // ends them.
    void setHeldRequests(std::function<std::vector<int>()> clientPorts);
    // Called with every move of the manual clock, e.g. to move a server's own clock along with the app's.
    void addClockFollower(std::function<void(double seconds)> follower);

    // Dumps (DriverDumps.cpp): of the key window (presented controllers last, on top, and the waiting system
    // prompts after them), or of the element the query finds.
    std::string dumpText(const std::optional<ElementQuery>& subtree = std::nullopt);
    std::string dumpJSON(const std::optional<ElementQuery>& subtree = std::nullopt);
    std::vector<VisibleRow> visibleRows(const ElementQuery& list);
    // Writes what the key window shows, or the element the query finds (in its bounds), as a PNG file at the
    // screen's scale.
    void screenshot(const std::filesystem::path& file, const std::optional<ElementQuery>& element = std::nullopt);
    // visibleRows as text: a head line, then one line a row ("2 \"Pack 1\" \"done\" image=pack1").
    std::string dumpRows(const ElementQuery& list);

private:
    std::shared_ptr<UIWindow> window();
    // The main queue is empty and nothing is in flight but the app's requests that a server holds.
    bool isIdle() const;
    // The element the query finds, visible; fails saying what was looked for and what is there instead.
    std::shared_ptr<UIView> require(const ElementQuery& query);
    std::shared_ptr<UIView> requireList(const ElementQuery& query);
    void deliverTap(const std::shared_ptr<UIView>& hit, CGPoint point);
    // Points in window coordinates.
    void dragView(const std::shared_ptr<UIView>& view, const std::string& query, CGPoint start, CGPoint end,
                  double seconds, int moves = 10);
    // Moves the manual clock (and its followers), or lets the real one pass while the main queue runs.
    void passTime(double seconds);
    // Refuses an interval the clocks cannot count: not finite, negative, or beyond 1e9 seconds.
    static void checkInterval(double seconds);
    std::shared_ptr<PHPickerViewController> picker();
    std::shared_ptr<UITextView> focusedTextView();

    std::vector<std::function<void(double)>> clockFollowers_;
    std::function<std::vector<int>()> heldRequestPorts_;

    // A finger on the window; once it moved, what it moves: a pan recogniser or a scroll view (or neither).
    struct Touch {
        CGPoint start;
        CGPoint last;
        bool moved = false;
        bool fromLeftEdge = false;
        std::shared_ptr<UIGestureRecognizer> pan;
        std::shared_ptr<UIScrollView> scrollView;
    };
    std::optional<Touch> touch_;
};

}  // namespace platform
