#include "Automation/AutomationDriver.h"

#include <chrono>
#include <cmath>
#include <sstream>

#include "Automation/ScreenDump.h"
#include "Dispatch/MainRunLoop.h"
#include "Dispatch/ManualClock.h"

namespace platform {

using platform::detail::describe;
using platform::detail::isConcealed;
using platform::detail::visibleText;

namespace {
[[noreturn]] void fail(std::string message) { throw AutomationError{std::move(message)}; }

// The clocks count nanoseconds in 64 bits (about 292 years): an interval is finite, not negative and at most about
// 31 years, so that converting it and adding it to the present stay well inside them.
void checkInterval(double seconds) {
    constexpr double maximumSeconds = 1e9;
    if (seconds >= 0 && seconds <= maximumSeconds) return;
    std::ostringstream text;
    text << seconds << " s is not an interval from 0 to " << maximumSeconds << " s";
    fail(text.str());
}

void collectMatches(const std::shared_ptr<UIView>& view, const std::string& query,
                    std::vector<std::shared_ptr<UIView>>& matches) {
    if (view->accessibilityIdentifier() == query || visibleText(*view) == query) matches.push_back(view);
    for (const auto& subview : view->subviews()) collectMatches(subview, query, matches);
}

// The controller on top: the window's root, or what it (and what that) presents.
std::shared_ptr<UIViewController> topPresented(const std::shared_ptr<UIWindow>& window) {
    auto top = window->rootViewController();
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return top;
}
}  // namespace

void AutomationDriver::settle() {
    MainRunLoop::drain();
    for (const auto& window : UIWindow::allWindows()) window->layoutIfNeeded();
    MainRunLoop::drain();
}

std::shared_ptr<UIWindow> AutomationDriver::window() {
    auto window = UIWindow::keyWindow();
    if (!window) fail("No window is shown");
    return window;
}

std::shared_ptr<UIView> AutomationDriver::find(const std::string& query) {
    std::vector<std::shared_ptr<UIView>> matches;
    collectMatches(window(), query, matches);
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        if (!isConcealed(**it)) return *it;
    }
    return matches.empty() ? nullptr : matches.front();
}

void AutomationDriver::tap(const std::string& query) {
    settle();
    const auto view = find(query);
    if (!view) fail("No view matches '" + query + "'");
    if (isConcealed(*view)) fail("'" + query + "' (" + describe(*view) + ") is hidden");
    const CGPoint point = view->convert(view->bounds().center(), nullptr);
    const auto hit = window()->hitTest(point);
    if (!hit) fail("'" + query + "' (" + describe(*view) + ") takes no touches");
    // A touch on a view that takes none (a label) goes to what lies under it, an ancestor; anything else covers it.
    if (!hit->isDescendantOf(*view) && !view->isDescendantOf(*hit)) {
        fail("'" + query + "' (" + describe(*view) + ") is covered by " + describe(*hit));
    }
    deliverTap(hit, point);
}

void AutomationDriver::deliverTap(const std::shared_ptr<UIView>& hit, CGPoint point) {
    for (auto view = hit; view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer) && recognizer->isEnabled()) {
                recognizer->deliver(UIGestureRecognizerState::ended, point);
                settle();
                return;
            }
        }
        if (view->handleTap(point)) {
            settle();
            return;
        }
    }
    const UITouches touches{std::make_shared<UITouch>(hit, point)};
    hit->touchesBegan(touches, nullptr);
    hit->touchesEnded(touches, nullptr);
    settle();
}

void AutomationDriver::type(const std::string& query, const std::string& text) {
    settle();
    const auto textView = std::dynamic_pointer_cast<UITextView>(find(query));
    if (!textView) fail("'" + query + "' is not a text view");
    tap(query);
    if (!textView->isFirstResponder()) fail("'" + query + "' does not take text");
    for (std::size_t start = 0; start < text.size();) {
        std::size_t length = 1;
        while (start + length < text.size() && (static_cast<unsigned char>(text[start + length]) & 0xC0) == 0x80) {
            ++length;
        }
        textView->insertText(text.substr(start, length));
        start += length;
    }
    settle();
}

void AutomationDriver::drag(const std::string& query, CGPoint from, CGPoint to, int steps) {
    settle();
    const auto view = find(query);
    if (!view) fail("No view matches '" + query + "'");
    if (isConcealed(*view)) fail("'" + query + "' (" + describe(*view) + ") is hidden");
    steps = std::max(1, steps);
    const CGPoint start = view->convert(from, nullptr);
    const CGPoint end = view->convert(to, nullptr);
    const auto hit = window()->hitTest(start);
    if (!hit || (!hit->isDescendantOf(*view) && !view->isDescendantOf(*hit))) {
        fail("'" + query + "' (" + describe(*view) + ") is covered at the drag's start by " +
             (hit ? describe(*hit) : std::string("nothing that takes touches")));
    }
    const auto at = [&](int step) {
        const double t = static_cast<double>(step) / steps;
        return CGPoint{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
    };
    for (auto current = hit; current; current = current->superview()) {
        for (const auto& recognizer : current->gestureRecognizers()) {
            if (!std::dynamic_pointer_cast<UIPanGestureRecognizer>(recognizer) || !recognizer->isEnabled()) continue;
            recognizer->deliver(UIGestureRecognizerState::began, start);
            for (int step = 1; step <= steps; ++step) recognizer->deliver(UIGestureRecognizerState::changed, at(step));
            recognizer->deliver(UIGestureRecognizerState::ended, end);
            settle();
            return;
        }
        if (const auto scrollView = std::dynamic_pointer_cast<UIScrollView>(current);
            scrollView && scrollView->isScrollEnabled()) {
            for (int step = 1; step <= steps; ++step) {
                scrollView->scrollBy(at(step) - at(step - 1));
                settle();
            }
            return;
        }
    }
    fail("Nothing under '" + query + "' responds to a drag");
}

void AutomationDriver::swipeBack() {
    settle();
    std::shared_ptr<UINavigationController> innermost;
    for (auto controller = topPresented(window()); controller;) {
        if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller);
            navigation && navigation->viewControllers().size() > 1) {
            innermost = navigation;
        }
        std::shared_ptr<UIViewController> next;
        for (const auto& child : controller->children()) {
            if (child->isViewLoaded() && !isConcealed(*child->view())) next = child;
        }
        controller = next;
    }
    if (!innermost) fail("Nothing on screen can be swiped back");
    innermost->performInteractivePop();
    settle();
}

void AutomationDriver::tapAlertAction(const std::string& title) {
    settle();
    std::shared_ptr<UIAlertController> alert;
    for (auto controller = window()->rootViewController(); controller; controller = controller->presentedViewController()) {
        if (auto shown = std::dynamic_pointer_cast<UIAlertController>(controller)) alert = shown;
    }
    if (!alert) fail("No alert is shown");
    std::string offered;
    for (const auto& action : alert->actionsInDisplayOrder()) {
        if (action->title() == title) {
            alert->performAction(action);
            settle();
            return;
        }
        offered += (offered.empty() ? "" : ", ") + action->title().value_or("");
    }
    fail("The alert has no action '" + title + "' (it has: " + offered + ")");
}

void AutomationDriver::answerPrompt(const std::string& kind, const std::string& choice) {
    settle();
    if (!SystemPrompts::answer(kind, choice)) fail("No " + kind + " prompt with the choice '" + choice + "' is waiting");
    settle();
}

std::shared_ptr<PHPickerViewController> AutomationDriver::picker() {
    auto shown = std::dynamic_pointer_cast<PHPickerViewController>(topPresented(window()));
    if (!shown) fail("No photo picker is shown");
    return shown;
}

void AutomationDriver::pick(const std::vector<std::string>& files) {
    settle();
    if (const auto refusal = picker()->pick(files)) fail("The photo picker refused: " + *refusal);
    settle();
}

void AutomationDriver::cancelPicker() {
    settle();
    picker()->cancel();
    settle();
}

void AutomationDriver::advance(double seconds) {
    const auto clock = std::dynamic_pointer_cast<ManualClock>(Clock::current());
    if (!clock) fail("Moving the clock needs the manual clock (setting \"clock\" = \"manual\")");
    checkInterval(seconds);
    settle();
    clock->advance(seconds);
    settle();
}

void AutomationDriver::waitFor(const std::string& query, double seconds) {
    checkInterval(seconds);
    const auto appeared = MainRunLoop::runUntil(
        [&] {
            for (const auto& window : UIWindow::allWindows()) window->layoutIfNeeded();
            const auto view = find(query);
            return view && !isConcealed(*view);
        },
        std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000))));
    if (!appeared) fail("'" + query + "' did not appear within " + std::to_string(seconds) + " s");
    settle();
}

std::string AutomationDriver::dumpText() {
    settle();
    return platform::detail::dumpText(window());
}

std::string AutomationDriver::dumpJSON() {
    settle();
    return platform::detail::dumpJSON(window()).dump(2);
}

}  // namespace platform
